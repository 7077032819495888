/*
 * Prices, words and starts a job to destroy a group of one faction's ships. The reward and the
 * warning in the brief both rest on the summed combat rating of the classes listed in
 * TargetGroupParams, so an offer can be judged before any ship exists. Only createMission spawns
 * the group, from those same parameters, and it then hands the units, faction, group and sector to
 * a DestroyUnitsMission. Tuning values come from the engine's game settings, with built-in
 * defaults where none are set.
 */
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionSpecSettings.h"
#include "game/economy/missions/MissionText.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpecSettings.h"
#include "game/economy/missions/destroy/DestroyUnitsMission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UnitClassListFormatter.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/worldgen/seeding/ModdedUnitSeeder.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(DestroyGroupMissionSpec);

namespace {

// The fallback is a function-level static, so the returned reference outlives the call in both
// cases. Callers therefore never have to test for missing settings, only for a missing engine.
const DestroyGroupMissionSpecSettings& findSettings(const EngineWQD& engine) {
    static const DestroyGroupMissionSpecSettings defaults;
    const MissionSpecSettings* settings = engine.GetGameSettings().missionSpecSettings.Get();
    return settings && settings->destroyGroupMissionSpecSettings ? *settings->destroyGroupMissionSpecSettings
                                                                 : defaults;
}

} // namespace

void DestroyGroupMissionSpec::Describe(Fields& fields) {
    MissionSpec::Describe(fields);
}

bool DestroyGroupMissionSpec::IsValid() const {
    const Ref<Faction> target = TargetGroupParams.faction;
    return !TargetGroupParams.Ships.empty() && target && target->IsValidInGame();
}

// Sums over the planned ships, not spawned ones. An entry without a class adds nothing, so the
// result can be 0 even when the list has entries, and the reward then comes from MinReward alone.
float DestroyGroupMissionSpec::GetCombatRatingOfTargetShips() const {
    float rating = 0;
    for (const AIGroupSpawnShipParams& ship : TargetGroupParams.Ships)
        if (ship.unitClass)
            rating += ship.unitClass->CombatRating;
    return rating;
}

int DestroyGroupMissionSpec::CalculateRewardCredits(float profitability) const {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    if (!engine)
        return 0;
    const DestroyGroupMissionSpecSettings& settings = findSettings(*engine);
    // Profitability slides the factor from 1 towards the configured maximum. With a maximum of
    // 1.5, a profitability of 0 gives 1 and 0.5 gives 1.25.
    const float randomFactor = Lerp(1.0f, engine->GetGameSettings().MissionsMaxRewardRandomness, profitability);
    // With the default settings, targets rated 2 in total give 500 + 2 * 1900 = 4300, and a factor
    // of 1.25 raises that to 5375.
    const double reward =
        (settings.MinReward + GetCombatRatingOfTargetShips() * settings.RewardCombatRatingMultiplier) * randomFactor;
    // Rounds up, so a fraction of a credit goes to the player.
    return static_cast<int>(std::ceil(reward));
}

// The job has no outlay to subtract, so the profit is the whole reward.
int DestroyGroupMissionSpec::CalculateProfitCredits(float profitability) const {
    return CalculateRewardCredits(profitability);
}

std::string DestroyGroupMissionSpec::CalculateMissionSpecTitle() const {
    const Ref<Faction> target = TargetGroupParams.faction;
    if (!GetEngine() || !target)
        return {};
    return Format("Destroy {0} ships",
                  MissionText::Colored(target->GetShortNameElseLong(), MissionText::Kind::Faction));
}

std::string DestroyGroupMissionSpec::CalculateBrief() const {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    const Ref<Faction> target = TargetGroupParams.faction;
    if (!engine || !target)
        return {};
    const Ref<Sector> sector = TargetGroupParams.TargetScene;
    std::string brief = Format(
        "We have discovered the location of a group of {0} ships that need eliminating. Head to {1} and destroy the "
        "following ships:",
        MissionText::Colored(target->GetShortNameElseLong(), MissionText::Kind::Faction),
        sector ? MissionText::Colored(sector->Name, MissionText::Kind::Scene) : std::string());
    brief += "\n\n";
    std::vector<Ref<UnitClass>> classes;
    classes.reserve(TargetGroupParams.Ships.size());
    // One entry per ship, so a class that appears three times in the group is passed three times.
    for (const AIGroupSpawnShipParams& ship : TargetGroupParams.Ships)
        classes.push_back(ship.unitClass);
    UnitClassListFormatter::FormatList(brief, classes, 0, false, true);
    const Ref<Unit> current = engine->GetPlayerUnit();
    const Ref<UnitClass> currentClass = current ? current->GetUnitClass() : nullptr;
    // The warning needs a ship the player owns and is flying now. It weighs that one ship against
    // the whole group: a rating of 3 against three ships of 1.5 each is 3 < 4.5 and warns, while
    // equal ratings do not.
    if (current && current->IsOwnedByPlayer() && current->GetUnitType() == UnitType::Ship && currentClass &&
        currentClass->CombatRating < GetCombatRatingOfTargetShips())
        brief +=
            "\n" + TextFormattingHelper::WarningColor(
                       "We suggest that your current vessel is not powerful enough alone for this mission", *engine);
    return brief;
}

// The mission object is made and its type checked before the group is spawned, so a bad prefab
// returns null without leaving enemy ships in the world.
Ref<Mission> DestroyGroupMissionSpec::createMission() {
    if (!MissionDataPrefab || !MissionDataPrefab->MissionPrefab)
        return nullptr;
    const Ref<Mission> made = Instantiate(MissionDataPrefab->MissionPrefab);
    const Ref<DestroyUnitsMission> mission = made ? made.As<DestroyUnitsMission>() : nullptr;
    // A prefab that holds some other kind of mission still produced an instance. Its whole game
    // object is destroyed here, or it would stay in the scene with nobody using it.
    if (!mission) {
        if (made)
            Destroy(Ref<GameObject>(&made->GetGameObject()));
        return nullptr;
    }
    const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(TargetGroupParams);
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    const DestroyGroupMissionSpecSettings* settings = engine ? &findSettings(*engine) : nullptr;
    if (group) {
        for (const Ref<AIUnitController>& controller : group->GetControllers()) {
            const Ref<Unit> unit = controller ? controller->GetPilottedUnit() : nullptr;
            // The unit is recorded whether or not it gets modded below. A controller without a
            // unit leaves a null entry, which the mission's own loops skip.
            mission->TargetUnits.push_back(unit);
            if (unit && settings && settings->moddedUnitSettings &&
                ModdedUnitSeeder::ShouldModUnitRandomly(unit.Get(), *settings->moddedUnitSettings))
                ModdedUnitSeeder::ModUnitAndChangeEquipment(*settings->moddedUnitSettings, *unit, 1);
        }
        // Keeps the faction's AI from claiming these ships for its own plans while the job runs.
        // DestroyUnitsMission::OnAbortedMission clears the flag again.
        group->ExcludeFromFactionAI = true;
    }
    mission->SetTargetFaction(TargetGroupParams.faction.Get());
    mission->SetTargetGroup(group.Get());
    mission->SetTargetSector(TargetGroupParams.TargetScene.Get());
    return mission;
}

} // namespace gatewake
