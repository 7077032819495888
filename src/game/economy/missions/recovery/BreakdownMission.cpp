/*
 * Runs a recovery job in two steps: the player reaches the broken-down ship, then the ship reaches
 * the station. update drives both, fails the mission once the ship is lost and looks at the second
 * step only when the first is complete. Title, waypoints and objective texts are derived on each
 * call from the same unit and objective references, so they follow the state that update leaves.
 * The ship exists only for the job and is removed when the mission finishes.
 */
#include "game/economy/missions/recovery/BreakdownMission.h"

#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionSettings.h"
#include "game/economy/missions/MissionText.h"
#include "game/economy/missions/recovery/BreakdownMissionSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(BreakdownMission);

namespace {

// Returns a reference either to the game's settings or to the static defaults. The defaults are
// static so that the reference stays valid after the return.
const BreakdownMissionSettings& findSettings(const EngineWQD* engine) {
    static const BreakdownMissionSettings defaults;
    const MissionSettings* settings = engine ? engine->GetGameSettings().missionSettings.Get() : nullptr;
    return settings && settings->breakdownMissionSettings ? *settings->breakdownMissionSettings : defaults;
}

} // namespace

void BreakdownMission::Describe(Fields& fields) {
    Mission::Describe(fields);
    fields("FlyToShipObjective", FlyToShipObjective, Optional);
    fields("ReturnToBaseObjective", ReturnToBaseObjective, Optional);
    fields("BreakdownUnit", BreakdownUnit, Optional);
    fields("BaseUnit", BaseUnit, Optional);
}

void BreakdownMission::OnInit() {
    const Ref<Faction> owner = GetOwnerFaction();
    if (!owner)
        return;
    // Has to come before the discovery is read, so that a faction without one gets it first.
    owner->FindOrCreateDiscoveryIfNull();
    const Ref<FactionDiscovery> discovery = owner->GetDiscovery();
    if (!discovery)
        return;
    if (BreakdownUnit)
        discovery->DiscoverUnit(BreakdownUnit.Get(), false);
    if (BaseUnit)
        discovery->DiscoverUnit(BaseUnit.Get(), false);
}

// The reference can already be empty here, since update also finishes the mission when the ship is
// lost.
void BreakdownMission::OnFinishing(bool) {
    if (const Ref<Unit> ship = BreakdownUnit)
        ship->DestroyGameObject();
}

std::string BreakdownMission::CalculateTitle() const {
    // "Mission Failed" asks for the title exactly when the ship has gone.
    if (!BreakdownUnit)
        return Mission::CalculateTitle();
    return Format("Recover the {0}", BreakdownUnit->GetClassAndSeriesName(false));
}

// Until the ship is reached it is the only waypoint. After that the station is added and the ship
// stays listed, so both show during the tow.
void BreakdownMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    if (BreakdownUnit && BreakdownUnit->IsValidAndNotDestroyed())
        waypoints.push_back(PlayerWaypoint::FromUnit(*BreakdownUnit));
    if (FlyToShipObjective && FlyToShipObjective->IsComplete && BaseUnit && BaseUnit->IsValidAndNotDestroyed())
        waypoints.push_back(PlayerWaypoint::FromUnit(*BaseUnit));
}

// The objective is recognised by its address, not its type. The sector is read from the unit at
// each call, so the text follows a ship that has changed sector.
std::string BreakdownMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    if (&objective == FlyToShipObjective.Get() && BreakdownUnit && BreakdownUnit->GetSector())
        return Format("Fly to the ship in the {0} sector",
                      TextFormattingHelper::GetColouredSceneName(*BreakdownUnit->GetSector()));
    if (&objective == ReturnToBaseObjective.Get() && BaseUnit && BaseUnit->GetSector())
        return Format("Return to {0} in the {1} sector", MissionText::StationAndFaction(*BaseUnit),
                      TextFormattingHelper::GetColouredSceneName(*BaseUnit->GetSector()));
    return Mission::GetMissionObjectiveText(objective);
}

// Completes at most one objective per call: the first step returns even when it has just been
// completed, and the return step is looked at from the next call on. Without a FlyToShipObjective
// the return step is checked at once.
void BreakdownMission::update() {
    const Ref<Unit> ship = BreakdownUnit;
    if (!ship || !ship->IsValidAndNotDestroyed()) {
        Finish(false);
        return;
    }
    const Ref<EngineWQD> engine = GetEngine();
    const BreakdownMissionSettings& settings = findSettings(engine.Get());
    if (FlyToShipObjective && !FlyToShipObjective->IsComplete) {
        const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
        // The player must be piloting the unit and be in the ship's sector. With the default
        // distance of 75, a gap of 60 completes the objective and one of 90 does not.
        if (player && UnitExtensions::IsPilottedByPlayer(*player) && player->GetSector() == ship->GetSector() &&
            UnitExtensions::IsWithinDistanceOf(*player, *ship, settings.RequiredDistanceFromBreakdownUnit))
            FlyToShipObjective->Complete(true);
        return;
    }
    if (!ReturnToBaseObjective || ReturnToBaseObjective->IsComplete || !BaseUnit)
        return;
    // Only the ship's own place counts here; the player's position is not looked at.
    if (ship->GetSector() == BaseUnit->GetSector() &&
        UnitExtensions::IsWithinDistanceOf(*ship, *BaseUnit, settings.RequiredDistanceFromBase))
        ReturnToBaseObjective->Complete(true);
}

// Looks at the station alone, because the loss of the ship is handled by update, which finishes
// the mission as failed.
bool BreakdownMission::IsValid() const {
    return BaseUnit && BaseUnit->IsValidAndNotDestroyed();
}

} // namespace gatewake
