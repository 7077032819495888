/*
 * Carries out and announces the player's dealings: credits and cargo that change hands, passengers
 * delivered, cargo picked up by tractor. Credits are booked with the local faction and shown
 * through RaiseExchangedCreditsMessage, while cargo overloads funnel into one transfer that
 * measures what moved and passes it to ShowPlayerCargoTfrMsg. Messages are optional throughout:
 * without a HUD the bookings and transfers still take place. Tractored cargo and ship scans also
 * reach the factions concerned, whoever the collecting or scanning unit belongs to.
 */
#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scalar.h"

#include <cstdlib>
#include <optional>

namespace gatewake {

namespace {

// Gives null while there is no UI controller, so each caller tests the result before showing
// anything.
Ref<HudQuickMsg> getQuickMsg() {
    const Ref<UIController> ui = UIController::GetInstance();
    return ui ? ui->GetQuickMsg() : nullptr;
}

} // namespace

// The message shows the value converted to whole credits, while the faction receives the
// unconverted float. A value that converts to 0 shows nothing but is still booked.
void EngineWQD::RegisterPlayerTrade(Unit& tradeStation, float tradeValue, FactionTransactionType transactionType,
                                    const CargoClass* relatedCargoClass, const UnitClass* relatedUnitClass) {
    RaiseExchangedCreditsMessage(ToInt(tradeValue));
    if (const Ref<Faction> playerFaction = GetLocalFaction())
        playerFaction->RegisterNormalTradeWithFaction(&tradeStation, tradeStation.GetFaction().Get(), tradeValue,
                                                      transactionType, relatedCargoClass, relatedUnitClass);
}

// Takes the same steps as RegisterPlayerTrade but books through the faction's taxed path. The
// message shows the value as passed in.
void EngineWQD::RegisterTaxedPlayerTrade(Unit& tradeStation, float tradeValue, FactionTransactionType transactionType,
                                         const CargoClass* relatedCargoClass, const UnitClass* relatedUnitClass) {
    RaiseExchangedCreditsMessage(ToInt(tradeValue));
    if (const Ref<Faction> playerFaction = GetLocalFaction())
        playerFaction->RegisterTaxedTradeWithFaction(&tradeStation, tradeStation.GetFaction().Get(), tradeValue,
                                                     transactionType, relatedCargoClass, relatedUnitClass);
}

void EngineWQD::AddCreditsToPlayerFactionWithMsg(int credits, FactionTransactionType transactionType,
                                                 Faction* otherFaction, Unit* location,
                                                 const CargoClass* relatedCargoClass) {
    // Zero credits are dropped before booking, so they leave no transaction either, unlike in the
    // two trade methods above.
    if (credits == 0 || !localPlayer)
        return;
    if (const Ref<Faction> playerFaction = GetLocalFaction())
        playerFaction->ApplyTransaction(credits, transactionType, otherFaction, location, relatedCargoClass, nullptr);
    RaiseExchangedCreditsMessage(credits);
}

// The sign is passed on, so one path serves both gains and payments. Zero is silent, which lets
// callers pass a result without testing it.
void EngineWQD::RaiseExchangedCreditsMessage(int credits) {
    if (credits == 0 || !localPlayer)
        return;
    if (const Ref<HudQuickMsg> quickMsg = getQuickMsg())
        quickMsg->AddChangeInCreditsMessage(credits);
}

// A negative quantity removes cargo. The result is the signed change in the bay, which can be
// smaller than what was asked for, so callers should settle by it and not by the request.
int EngineWQD::TransferToPlayerCargoWithMsg(Unit& targetUnit, CargoClass& cargoClass, int quantity,
                                            bool ignoreCapacity) {
    if (quantity == 0)
        return 0;
    const Ref<CargoBayComponent> cargoBay = targetUnit.GetCargoBayComponent();
    if (!cargoBay)
        return 0;
    // The bay may refuse an addition or hold less than a removal asks for: only what really moved is announced.
    const int before = cargoBay->GetCountOf(cargoClass);
    cargoBay->AddToCargo(cargoClass, quantity, ignoreCapacity);
    // If the bay held 5, a removal of 8 was asked for and 0 are left, the change is -5 and the
    // message speaks of 5. A change of 0 shows nothing.
    const int change = cargoBay->GetCountOf(cargoClass) - before;
    ShowPlayerCargoTfrMsg(cargoClass, change);
    return change;
}

int EngineWQD::TransferToPlayerCargoWithMsg(CargoClass& cargoClass, int quantity, bool ignoreCapacity) {
    const Ref<Unit> unit = GetLocalUnit();
    return unit ? TransferToPlayerCargoWithMsg(*unit, cargoClass, quantity, ignoreCapacity) : 0;
}

// Both overloads without a unit aim at the local unit and return 0 when there is none, as nothing
// moved.
int EngineWQD::TransferToPlayerCargoWithMsg(const CargoBayItem& item, bool ignoreCapacity) {
    const Ref<Unit> unit = GetLocalUnit();
    return unit ? TransferToPlayerCargoWithMsg(*unit, item, ignoreCapacity) : 0;
}

// An item without a class has nothing to transfer and counts as 0. The item itself is left as it
// was, so a caller that empties it must subtract the result.
int EngineWQD::TransferToPlayerCargoWithMsg(Unit& targetUnit, const CargoBayItem& item, bool ignoreCapacity) {
    if (!item.cargoClass)
        return 0;
    return TransferToPlayerCargoWithMsg(targetUnit, *item.cargoClass, item.Quantity, ignoreCapacity);
}

void EngineWQD::ShowPlayerCargoTfrMsg(const CargoClass& cargoClass, int quantity) {
    const Ref<HudQuickMsg> quickMsg = getQuickMsg();
    if (quantity == 0 || !quickMsg)
        return;
    // The sign picks the verb and the number is shown without it: for a class named Ore, 1 gives
    // "Ore Added" and -3 gives "3x Ore Removed".
    const char* verb = quantity > 0 ? "Added" : "Removed";
    const int count = std::abs(quantity);
    quickMsg->AddMessage(count == 1 ? Format("{0} {1}", cargoClass.ClassName, verb)
                                    : Format("{0}x {1} {2}", count, cargoClass.ClassName, verb));
}

// Deals with the consequences of a pickup whose transfer has already been made: it moves no cargo
// itself. `transferredUnits` is what arrived and `desiredQuantity` what was wanted.
void EngineWQD::HandleCargoTractoredByUnit(Faction* cargoOwnerFaction, const CargoClass& cargoClass,
                                           Unit& collectingUnit, int desiredQuantity, int transferredUnits) {
    const Ref<Faction> collectorFaction = collectingUnit.GetFaction();
    // Theft needs cargo that moved and two known, different factions; cargo without an owner is
    // free to take.
    const bool isStolen =
        transferredUnits != 0 && collectorFaction && cargoOwnerFaction && cargoOwnerFaction != collectorFaction.Get();
    if (isStolen && cargoOwnerFaction->GetEngine()) {
        // Multiplied in 64 bits, since 3,000 units at a base price of 1,000,000 come to
        // 3,000,000,000, more than an int holds.
        const int value = SaturateToInt(static_cast<std::int64_t>(transferredUnits) * cargoClass.BasePrice);
        cargoOwnerFaction->HandleCargoStolen(collectorFaction.Get(), &collectingUnit, value);
    }
    const Ref<UnitComponentHolder> holder = collectingUnit.GetComponents();
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    const Ref<HudQuickMsg> quickMsg = getQuickMsg();
    // Only a collector flown by the local player gets messages; the theft report above and the
    // sound below do not depend on that.
    if (pilot && pilot->IsLocalPlayer() && hud && quickMsg) {
        if (transferredUnits > 0) {
            if (isStolen)
                quickMsg->AddMessage(Format("Cargo Stolen from {0}", cargoOwnerFaction->GetShortNameElseLong()));
            ShowPlayerCargoTfrMsg(cargoClass, transferredUnits);
        }
        const Ref<CargoBayComponent> cargoBay = collectingUnit.GetCargoBayComponent();
        // Shown when something was left behind, such as 6 of 10 units, and also when everything
        // fitted but filled the bay. It can thus follow an "Added" message.
        if (transferredUnits < desiredQuantity || (cargoBay && cargoBay->IsFull()))
            quickMsg->AddMessage("Cargo Bay Full");
    }
    if (transferredUnits != 0 && collectingUnit.IsActiveInEngine() && CargoCollectAudioSource)
        PlayPooledAudioSource(*CargoCollectAudioSource, collectingUnit.GetTransform().GetPosition());
}

void EngineWQD::UnloadPassengers(Unit& playerUnit, Unit& dock) {
    const Ref<UnitComponentHolder> holder = playerUnit.GetComponents();
    if (!holder)
        return;
    // A copy of the list, so that delivering a group may change the holder's own list during the
    // loop.
    const std::vector<Ref<PassengerGroup>> groups = holder->GetPassengerGroups();
    int passengerCount = 0;
    int fareSum = 0;
    for (const Ref<PassengerGroup>& group : groups) {
        if (!group || group->GetDestination() != &dock)
            continue;
        passengerCount += group->GetPassengerCount();
        // The fare is read before the group is delivered. A group without a fare still counts its
        // passengers: groups of 4 with a fare of 200 and of 3 with none make 7 passengers and 200
        // credits.
        if (const std::optional<int> fare = group->GetCachedRevenueOrCalculate())
            fareSum += *fare;
        group->DeliverPassengers();
    }
    if (passengerCount < 1)
        return;
    if (const Ref<HudQuickMsg> quickMsg = getQuickMsg())
        quickMsg->AddMessage(Format("{0} passengers removed", passengerCount));
    // One booking covers all groups, with the dock as trade partner. It also announces the
    // credits, after the passenger message.
    RegisterTaxedPlayerTrade(dock, static_cast<float>(fareSum), FactionTransactionType::PassengerFare, nullptr,
                             nullptr);
}

// The scanned ship's faction decides how to react; a ship without one lets the scan pass
// unnoticed.
void EngineWQD::OnShipScanned(Unit& scannedShip, Unit& scanningShip) {
    if (const Ref<Faction> faction = scannedShip.GetFaction())
        faction->OnShipScanned(scannedShip, scanningShip);
}

} // namespace gatewake
