/*
 * Gives a faction its starting bounties on pilots of factions it thinks badly of. Seed filters the
 * pilots, draws once for each that is left, prices the bounty from the pilot's current ship and
 * passes it to BountyHelper, which records it without taking credits from the faction.
 * RefreshLastKnownPlaces is a separate later step that updates only the places.
 */
#include "game/factions/bounties/FactionBountySeeder.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"

#include <optional>

namespace gatewake {

namespace {

// The result may refer into the caller's `fallback`, so that object must outlive every use of the
// settings.
const GameSettings& settings(std::optional<GameSettings>& fallback) {
    const Ref<GameController> controller = GameController::GetInstance();
    if (controller && controller->gameSettings)
        return *controller->gameSettings;
    return fallback.emplace();
}

/// Fewer bounties on the pilot than the seeder lets pile up.
bool canHoldAnotherBounty(const Person& person, int maxItems) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine && engine->GetBountyCountOnPilot(person) < maxItems;
}

} // namespace

void FactionBountySeeder::Seed(Faction& faction, float probabilityMultiplier) {
    std::optional<GameSettings> fallback;
    const GameSettings& game = settings(fallback);
    // Taken once, so each bounty is held against the same limit however many are added.
    const double netWorth = static_cast<double>(faction.CalculateNetWorth());
    const double probability = static_cast<double>(game.BountyProbabilityForEachPilot) * probabilityMultiplier;
    // Copies: adding a bounty may create attitudes, and a target's people must not change under the walk.
    for (const Ref<FactionAttitude>& attitude : std::vector<Ref<FactionAttitude>>(faction.GetAttitudes())) {
        // Only targets strictly below the unfriendly threshold are considered.
        if (!attitude || !attitude->TargetFaction || attitude->GetOpinion() >= Faction::UnfriendlyOpinion)
            continue;
        for (const Ref<Person>& person : std::vector<Ref<Person>>(attitude->TargetFaction->GetPeople())) {
            if (!person || !person->IsPilot() || !canHoldAnotherBounty(*person, maxBountyItemsOnPilot))
                continue;
            // With a setting of 0.1 and a multiplier of 2, a draw below 0.2 places a bounty.
            if (Random::Shared().Double() >= probability)
                continue;
            const Ref<Unit> ship = person->GetCurrentUnit();
            const Ref<UnitClass> shipClass = ship ? ship->GetUnitClass() : nullptr;
            // A pilot without a ship or ship class is priced at 0, which never becomes a bounty
            // because AddBounty refuses it.
            const int value = GetBountyValue(faction, shipClass ? shipClass->SaleCost : 0);
            // Each bounty must stay under a quarter of net worth: at 100,000, a value of 24,900
            // passes and is then cut to 24,500, while 25,000 is dropped. The limit applies to each
            // bounty, not to their sum.
            if (static_cast<double>(value) < 0.25 * netWorth)
                BountyHelper::AddBountyWithRounding(faction, *person, static_cast<float>(value));
        }
    }
}

int FactionBountySeeder::GetBountyValue(const Faction& faction, int bountyRefVBalue) {
    (void)faction;
    std::optional<GameSettings> fallback;
    const GameSettings& game = settings(fallback);
    // A random share between the two multipliers: a reference of 20,000 and a share of 0.25 give
    // 5,000.
    const float share =
        Lerp(game.BountyGroupMinRewardMultiplier, game.BountyGroupMaxRewardMultiplier, Random::Shared().Value());
    return RoundToInt(static_cast<double>(bountyRefVBalue) * share);
}

void FactionBountySeeder::RefreshLastKnownPlaces(Faction& faction) {
    const Ref<FactionBountyBoard> board = faction.GetBountyBoard();
    if (!board)
        return;
    for (const std::unique_ptr<FactionBountyItem>& item : board->GetBountyItems())
        if (item && item->person)
            item->UpdateLastKnownPilottedShip(item->person->GetCurrentUnit().Get());
}

} // namespace gatewake
