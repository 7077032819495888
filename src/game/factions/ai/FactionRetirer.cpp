/*
 * Decides when a faction has nothing left to play for and removes it. ShouldRetireFaction only
 * answers the question; RetireFaction does not repeat that check and carries out the removal in a
 * fixed order: news, undocking, cargo, kills, then the faction itself. A static set of instance
 * ids marks the factions being removed, so a nested call made during the kills returns at once.
 */
#include "game/factions/ai/FactionRetirer.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"

#include <array>
#include <memory>

namespace gatewake {

namespace {

/// The factions inside `RetireFaction`: each unit it kills reports a loss, and a one-ship faction's loss retires it.
OrderedSet<int> retiringFactions;

// An id left behind in the set would make RetireFaction ignore whichever faction carries it, so a
// reset has to empty the set.
const StaticReset reset{[] { retiringFactions = {}; }};

constexpr std::array<const char*, 4> retireSubjects{"Resigns", "Retires", "Folds", "Collapses"};
constexpr float newsMinDelay = 2;
constexpr float newsRandomDelay = 10;
constexpr int verboseLogLevel = 1;

/// Also tells apart factions without an id yet.
int keyOf(const Faction& faction) {
    return faction.GetInstanceId();
}

} // namespace

// Requires no ships and no stations, then a minimum age, so that a newly spawned faction still
// waiting for its first unit is spared.
bool FactionRetirer::ShouldRetireFaction(const Faction& faction) {
    if (faction.GetCountOfUnitType(UnitType::Ship) + faction.GetCountOfUnitType(UnitType::Station) != 0)
        return false;
    if (!IsFactionOldEnoughToRetire(faction))
        return false;
    // Bandits go as soon as they are old enough, while others must also have gone without building
    // for a while. The comparison is exact, so a faction combining Bandit with another kind takes
    // the longer path.
    return faction.factionType == FactionType::Bandit || EnoughTimeSinceNoBuiltUnits(faction);
}

bool FactionRetirer::IsFactionOldEnoughToRetire(const Faction& faction) {
    return FactionExtensions::GetTimeSinceSpawn(faction) > Faction::GetFactionSettings().FactionRetireMinFactionAge;
}

bool FactionRetirer::EnoughTimeSinceNoBuiltUnits(const Faction& faction) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    // Falls back to the global engine when the faction has none of its own.
    const Ref<EngineWQD> engine = faction.GetEngine() ? faction.GetEngine() : EngineWQD::GetInstance();
    // Without an AI or an engine the time cannot be measured, and the faction is kept.
    if (!ai || !engine)
        return false;
    return engine->ScenarioElapsedTime - ai->GetLastBuiltUnitTime() >
           Faction::GetFactionSettings().FactionRetireMaxTimeWithNoUnitsBuilt;
}

bool FactionRetirer::IsRetiring(const Faction& faction) {
    return retiringFactions.Contains(keyOf(faction));
}

void FactionRetirer::RetireFaction(Faction& faction) {
    if (IsRetiring(faction))
        return;
    // Kept in a local so that the mark can be cleared at the end without touching the destroyed
    // faction.
    const int key = keyOf(faction);
    retiringFactions.Add(key);
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("Faction {0} retiring..", faction), &faction.GetGameObject(), verboseLogLevel);
    // Comes before anything is taken apart, because the message needs the faction's names, AI and
    // settings.
    if (ShouldShowFactionRetireMessage(faction))
        CreateFactionRetireMessage(faction);
    FactionExtensions::UndockAllUnits(faction);
    FactionExtensions::LoseOwnershipOfAllCargo(faction);
    // A copy, because killing units can change the faction's own list during the loop; the
    // references also keep the units alive until it ends.
    const std::vector<Ref<Unit>> units = faction.GetUnits();
    for (const Ref<Unit>& unit : units)
        if (const Ref<DestructableUnit> destructable = unit ? unit->GetDestructable() : nullptr)
            destructable->Kill();
    faction.SafeDestroy();
    // The mark stays until the faction is destroyed, so it also covers loss reports raised by that
    // last step.
    retiringFactions.Remove(key);
}

bool FactionRetirer::ShouldShowFactionRetireMessage(const Faction& faction) {
    // Masks out the StationBuilder bit, so a faction with no kind beyond it makes no news.
    const int otherFlags = static_cast<int>(faction.factionType) & ~static_cast<int>(FactionType::StationBuilder);
    if (otherFlags == 0 || !faction.GetFactionAI())
        return false;
    // Single-ship factions end with their one ship, too small an event to report.
    if (faction.AISettings && faction.AISettings->PreferSingleShip)
        return false;
    // Uses the highest worth ever reached, since a faction that has lost everything is worth
    // little by now.
    return faction.GetHighestEverNetWorth() >=
           Faction::GetFactionSettings().FactionRetireNotificationMinHighestNetWorth;
}

void FactionRetirer::CreateFactionRetireMessage(Faction& faction) {
    const Ref<EngineWQD> engine = faction.GetEngine() ? faction.GetEngine() : EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (!player)
        return;
    auto message = std::make_shared<PlayerActiveMessage>();
    message->SubjectText = Format("News: {0} {1}", faction.ShortName, GetFactionRetiresSubject());
    message->MessageText = Format("The {0} resigned today", faction.Name);
    // Spreads the news over time: a draw of 0.5 gives 2 + 10 * 0.5 = 7 as the delay.
    player->AddMessageDelayed(message, newsMinDelay + newsRandomDelay * Random::Shared().Value());
}

std::string FactionRetirer::GetFactionRetiresSubject() {
    return retireSubjects[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(retireSubjects.size())))];
}

} // namespace gatewake
