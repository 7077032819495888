/*
 * Runs a job in which the player hands over a ship of a given class at a station. Both the check
 * and the completion work on the unit that the local player's person is in. Completion moves the
 * person out, prices the ship, pays the player's faction, destroys the ship, finishes the mission
 * and then refreshes the interface. The price has to be worked out while the ship still exists.
 */
#include "game/economy/missions/delivery/DeliverShipMission.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionText.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DeliverShipMission);

namespace {

// Gives null both when there is no local player and when that player has no person, so callers
// need a single test.
Ref<Person> playerPerson(const EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    return player ? player->GetPerson() : nullptr;
}

} // namespace

void DeliverShipMission::Describe(Fields& fields) {
    Mission::Describe(fields);
    fields("DeliverShipObjective", DeliverShipObjective, Optional);
    fields("Destination", Destination, Optional);
    fields("UnitClass", unitClass, Optional);
}

void DeliverShipMission::OnInit() {
    const Ref<Faction> owner = GetOwnerFaction();
    if (!owner || !Destination)
        return;
    owner->FindOrCreateDiscoveryIfNull();
    if (const Ref<FactionDiscovery> discovery = owner->GetDiscovery())
        discovery->DiscoverUnit(Destination.Get(), false);
}

bool DeliverShipMission::CanPlayerManualComplete() const {
    const Ref<EngineWQD> engine = FindEngine();
    const Ref<Person> person = engine ? playerPerson(*engine) : nullptr;
    const Ref<Unit> ship = person ? person->GetCurrentUnit() : nullptr;
    // The class is compared by identity: another class does not count, whatever the ship is worth.
    if (!ship || !unitClass || !Destination || ship->GetUnitClass() != unitClass)
        return false;
    // A docked ship has the station as its root unit, which is how being at the destination is
    // recognised.
    return ship->GetRootUnit() == Destination;
}

int DeliverShipMission::CalculateShipPrice(const Unit& ship, EngineWQD& engine) {
    const EngineEconomySettings defaults;
    const EngineEconomySettings* economy = engine.EconomySettings ? engine.EconomySettings.Get() : &defaults;
    // A ship valued at 10000 with an upper markup of 0.25 comes to 12500 before the rounding.
    const float value =
        static_cast<float>(ship.CalculateCurrentMoneyValue(true, true)) * (1 + economy->TraderMarkupUpper);
    return Maths::RoundUpToInt(value, economy->ShipSaleRounding);
}

void DeliverShipMission::ManualComplete() {
    if (IsFinished())
        return;
    const Ref<EngineWQD> engine = FindEngine();
    const Ref<Person> person = engine ? playerPerson(*engine) : nullptr;
    const Ref<Unit> ship = person ? person->GetCurrentUnit() : nullptr;
    // With no ship to hand over, nothing is sold and no ship price is paid, but the mission still
    // ends as a success.
    if (!ship) {
        Finish(true);
        return;
    }
    const Ref<UnitComponentHolder> holder = ship->GetComponents();
    const Ref<Unit> dock = holder ? holder->GetDockUnit() : nullptr;
    // The person moves to the unit the ship is docked in before the ship is destroyed, or they
    // would be left in a unit that is gone. Having a ship implies an engine and a person, so
    // neither is tested again here.
    person->SetCurrentUnit(dock.Get());
    const int price = CalculateShipPrice(*ship, *engine);
    const Ref<Faction> buyer = Destination ? Destination->GetFaction() : nullptr;
    // This pays for the ship itself, booked as a ship purchase; the reward of the mission offer is
    // a separate sum.
    engine->AddCreditsToPlayerFactionWithMsg(price, FactionTransactionType::ShipPurchase, buyer.Get(),
                                             Destination.Get(), nullptr);
    ship->DestroyGameObject();
    Finish(true);
    // The player's current unit has changed above, so the interface is set anew once the ship is
    // gone and the mission finished.
    engine->SetUIFromPlayerStatus();
}

std::string DeliverShipMission::CalculateTitle() const {
    std::string title = missionData ? missionData->Title : std::string();
    if (!unitClass)
        return title;
    // The title "Bring us a #UnitClass#" with a class named "Hauler" becomes "Bring us a Hauler";
    // a title without the marker stays as it is.
    return ReplaceAll(title, UnitClassEnvVar, unitClass->GetClassAndSeriesName(false));
}

std::string DeliverShipMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    // The tests for the class and the destination also guard the dereferences below.
    if (&objective != DeliverShipObjective.Get() || !unitClass || !Destination)
        return Mission::GetMissionObjectiveText(objective);
    return Format("Deliver a {0} to {1} in the {2} sector",
                  MissionText::Colored(unitClass->GetClassAndSeriesName(false), MissionText::Kind::UnitName),
                  MissionText::Colored(UnitExtensions::GetFriendlyName(*Destination, false), MissionText::Kind::Scene),
                  MissionText::SectorName(*Destination));
}

bool DeliverShipMission::IsValid() const {
    // Only the station counts. The mission records a class and no particular ship, so losing a
    // ship leaves it valid and another of the class will do.
    return Destination && Destination->IsValidAndNotDestroyed();
}

void DeliverShipMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    if (Destination && Destination->IsValidAndNotDestroyed())
        waypoints.push_back(PlayerWaypoint::FromUnit(*Destination));
}

} // namespace gatewake
