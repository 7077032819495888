/*
 * Runs a courier job in two legs, split by a flag that is set when the cargo is loaded. The
 * waypoint and the pickup option follow that flag: before it the pickup station counts, after it
 * the destination. The option names an operation that loads the cargo, sets the flag and completes
 * the pickup objective. At the destination, manual completion takes the cargo from the player,
 * completes the delivery objective and finishes the mission.
 */
#include "game/economy/missions/courier/CourierMission.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionOption.h"
#include "game/economy/missions/MissionText.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CourierMission);

namespace {

// The discovery record is created first when the faction has none, and only then asked for. An
// empty station reference is skipped, so one missing station does not keep the other from being
// discovered.
void discover(Faction& faction, const Ref<Unit>& unit) {
    if (!unit)
        return;
    faction.FindOrCreateDiscoveryIfNull();
    if (const Ref<FactionDiscovery> discovery = faction.GetDiscovery())
        discovery->DiscoverUnit(unit.Get(), false);
}

} // namespace

void CourierMission::Describe(Fields& fields) {
    Mission::Describe(fields);
    fields("CargoItem", CargoItem);
    fields("DeliverObjective", DeliverObjective, Optional);
    fields("DestinationUnit", DestinationUnit, Optional);
    fields("HasPlayerPickedUpCargo", hasPlayerPickedUpCargo);
    fields("PickupObjective", PickupObjective, Optional);
    fields("PickupUnit", PickupUnit, Optional);
    // Binds the name carried by the pickup option to the method; both places must use the same
    // constant, or choosing the option would not reach the pickup.
    fields.Operation(PickupOptionMethod, [this] { MsgPickupCargo(); });
}

void CourierMission::OnInit() {
    const Ref<Faction> owner = GetOwnerFaction();
    if (!owner)
        return;
    discover(*owner, PickupUnit);
    discover(*owner, DestinationUnit);
}

bool CourierMission::CanPlayerManualComplete() const {
    const Ref<EngineWQD> engine = FindEngine();
    if (!engine || !DestinationUnit || !CargoItem.cargoClass || engine->GetPlayerRootUnit() != DestinationUnit)
        return false;
    // The bay asked is that of the unit the player is in now, so cargo left in another ship does
    // not count.
    const Ref<Unit> current = engine->GetPlayerUnit();
    const Ref<CargoBayComponent> bay = current ? current->GetCargoBayComponent() : nullptr;
    return bay && bay->HasCargo(*CargoItem.cargoClass, CargoItem.Quantity);
}

void CourierMission::ManualComplete() {
    // A repeated call on a finished mission must not take the cargo a second time.
    if (IsFinished())
        return;
    const Ref<EngineWQD> engine = FindEngine();
    if (engine && CargoItem.cargoClass)
        engine->TransferToPlayerCargoWithMsg(*CargoItem.cargoClass, -CargoItem.Quantity, true);
    if (DeliverObjective)
        DeliverObjective->Complete(true);
    Finish(true);
}

std::string CourierMission::CalculateTitle() const {
    std::string title = missionData ? missionData->Title : std::string();
    if (!CargoItem.cargoClass)
        return title;
    // With the title "Supply run" and 5 units of a class named "Ore" this gives "Supply run - 5x
    // Ore".
    return Format("{0} - {1}x {2}", title, CargoItem.Quantity, CargoItem.cargoClass->ClassName);
}

void CourierMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    const Ref<Unit> target = hasPlayerPickedUpCargo ? DestinationUnit : PickupUnit;
    if (target && target->IsValidAndNotDestroyed())
        waypoints.push_back(PlayerWaypoint::FromUnit(*target));
}

void CourierMission::GetMissionOptions(std::vector<MissionOption>& options) const {
    if (hasPlayerPickedUpCargo || !PickupUnit)
        return;
    const Ref<EngineWQD> engine = FindEngine();
    // The root unit must be the pickup station while the player's own unit is something else, such
    // as a ship docked there; a player who is in the station unit itself has no ship to load and
    // gets no option.
    if (!engine || engine->GetPlayerRootUnit() != PickupUnit || engine->GetPlayerUnit() == PickupUnit)
        return;
    options.push_back(MissionOption{PickupOptionTitle, PickupOptionMethod});
}

std::string CourierMission::stationText(const char* format, const Unit& station) const {
    // The cargo class is dereferenced without a test, so the caller must check it first. The
    // format's {0} to {3} are the amount, the class name, the station and the sector.
    const CargoClass& cargoClass = *CargoItem.cargoClass;
    return Format(format, TextFormattingHelper::FormatCargoAmount(CargoItem.Quantity),
                  cargoClass.GetShortNameElseLong(), MissionText::StationAndFaction(station),
                  MissionText::SectorName(station));
}

std::string CourierMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    // The station may be gone while the mission runs on (the pickup station after the pickup): then the base text.
    if (CargoItem.cargoClass) {
        // Objectives are told apart by address, so the argument has to be the mission's own
        // objective and not a copy.
        if (&objective == PickupObjective.Get() && PickupUnit)
            return stationText("Pickup {0}x {1} at {2} in the {3} sector", *PickupUnit);
        if (&objective == DeliverObjective.Get() && DestinationUnit)
            return stationText("Deliver {0}x {1} to {2} in the {3} sector", *DestinationUnit);
    }
    return Mission::GetMissionObjectiveText(objective);
}

bool CourierMission::IsValid() const {
    // When there is a pickup objective, its state decides and the flag is not looked at. Once the
    // pickup is done, losing the pickup station no longer makes the mission invalid.
    const bool pickedUp = PickupObjective ? PickupObjective->IsComplete : hasPlayerPickedUpCargo;
    if (!pickedUp && (!PickupUnit || !PickupUnit->IsValidAndNotDestroyed()))
        return false;
    return DestinationUnit && DestinationUnit->IsValidAndNotDestroyed();
}

void CourierMission::MsgPickupCargo() {
    const Ref<EngineWQD> engine = FindEngine();
    if (!engine || !CargoItem.cargoClass || hasPlayerPickedUpCargo)
        return;
    const Ref<Unit> current = engine->GetPlayerUnit();
    const Ref<CargoBayComponent> bay = current ? current->GetCargoBayComponent() : nullptr;
    // No current unit or no cargo bay counts as no room.
    const int room = bay ? bay->GetFreeSpaceFor(*CargoItem.cargoClass) : 0;
    // The load goes aboard whole or not at all: with room for 9 and 10 to load nothing moves,
    // while room for exactly 10 is enough.
    if (room < CargoItem.Quantity) {
        if (const Ref<UIController> ui = UIController::GetInstance())
            ui->ShowMessageBox("Insufficient cargo space", MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Warning, "");
        return;
    }
    // Set ahead of the transfer, so that whatever reads the mission during it already sees the
    // delivery leg. It also makes a second call return early instead of loading the cargo twice.
    hasPlayerPickedUpCargo = true;
    engine->TransferToPlayerCargoWithMsg(CargoItem, true);
    if (PickupObjective)
        PickupObjective->Complete(true);
    RegisterStateChange();
}

} // namespace gatewake
