/*
 * Builds the rows of player statistics and rebuilds them at an interval. Start launches a routine
 * that calls Refresh, waits and repeats while the component is active; the log screen also sets
 * Item and calls Refresh itself. Each refresh reads the player, world and faction afresh and adds
 * rows from the general to the specific, stopping at the first thing missing that the remaining
 * rows depend on.
 */
#include "ui/menus/log/PlayerStatGenerator.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/FactionStats.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(PlayerStatGenerator);

namespace {

int countUnitsOfType(const Faction& faction, UnitType type) {
    // Null entries in the unit list are skipped. A list of two ships, a null and a station gives 2
    // for Ship and 1 for Station. The whole list is walked on each call, so every further unit
    // type shown costs another pass per refresh.
    return static_cast<int>(std::ranges::count_if(
        faction.GetUnits(), [type](const Ref<Unit>& unit) { return unit && unit->GetUnitType() == type; }));
}

std::string formatCount(int count) {
    // Groups thousands, and the final 0 in the pattern keeps a zero visible: 12345 becomes
    // "12,345" and 0 becomes "0".
    return Format("{0:#,#0}", count);
}

} // namespace

void PlayerStatGenerator::Describe(Fields& fields) {
    StatGeneratorUI::Describe(fields);
    fields("DateFormat", DateFormat);
}

void PlayerStatGenerator::Start() {
    StartRoutine(refreshPeriodically());
}

Routine PlayerStatGenerator::refreshPeriodically() {
    refreshRoutineRunning = true;
    while (IsActiveAndEnabled()) {
        // Skips this turn if a refresh is already under way, so that two do not add rows at once.
        // The first pass comes before any wait, so the rows do not take an interval to appear.
        if (!IsRefreshing())
            Refresh();
        co_await WaitSeconds(RefreshIntervalSeconds);
    }
    // Ends once hidden, and is not started again while the generator lives.
    refreshRoutineRunning = false;
}

void PlayerStatGenerator::refresh() {
    StatGeneratorUI::refresh();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Item is null until the log screen sets it, and the routine may run before that.
    if (!Item || !engine)
        return;
    const GamePlayer& player = *Item;
    if (const Ref<WorldBase> world = engine->world)
        AddStat("Date",
                Format("{0} (Day {1})", world->GetGameWorldDateTime().ToString(DateFormat), world->GetGameWorldDay()));

    const Ref<Faction> faction = player.GetFaction();
    std::string credits = TextFormattingHelper::FormatCredits(player.GetCredits(), true);
    // The wealth description is added only when there is a faction and it has one; otherwise the
    // credits stand alone, without empty brackets.
    if (const std::optional<std::string> wealth =
            faction ? FactionExtensions::GetWealthLevelDescription(*faction) : std::nullopt)
        credits = Format("{0} ({1})", credits, *wealth);
    AddStat("Credits", credits);
    // The date and credits need no faction and are already added; all the rows below do.
    if (!faction)
        return;
    AddStat("Net Worth", TextFormattingHelper::FormatCredits(faction->GetCachedNetWorth(), true));
    const Ref<FactionDiscovery> discovery = faction->GetDiscovery();
    // A faction without discovery data shows 0 out of the number of sectors the engine holds.
    AddStat("Sectors Discovered", Format("{0} / {1}", discovery ? discovery->GetDiscoveredScenesCount() : 0,
                                         static_cast<int>(engine->GetSectors().size())));
    AddStat("Ships Owned", formatCount(countUnitsOfType(*faction, UnitType::Ship)));
    AddStat("Stations Owned", formatCount(countUnitsOfType(*faction, UnitType::Station)));
    const Ref<Person> person = player.GetPerson();
    // A player without a person shows a bounty of 0, so the row is still there.
    AddStat("Current Bounty", TextFormattingHelper::FormatCredits(person ? person->GetTotalBounty() : 0, false));
    addFactionStats(*faction);
}

void PlayerStatGenerator::addFactionStats(const Faction& faction) {
    const Ref<FactionStats> stats = faction.Stats;
    // Without statistics these rows are left out altogether, not shown as zeros.
    if (!stats)
        return;
    AddStat("Ships Claimed", formatCount(stats->GetTotalShipsClaimed()));
    AddStat("Ships Lost", formatCount(stats->GetUnitsLostCountByType(UnitType::Ship)));
    AddStat("Stations Lost", formatCount(stats->GetUnitsLostCountByType(UnitType::Station)));
    AddStat("Ships Killed", formatCount(stats->GetUnitsKilledCountByType(UnitType::Ship)));
    AddStat("Stations Killed", formatCount(stats->GetUnitsKilledCountByType(UnitType::Station)));
    AddStat("Scratchcards Scratched", formatCount(stats->GetScratchcardsScratched()));
    AddStat("Highest Scratchcard Win", formatCount(stats->GetHighestScratchcardWin()));
}

} // namespace gatewake
