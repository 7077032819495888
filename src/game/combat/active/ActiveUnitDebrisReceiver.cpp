/*
 * Turns towed debris into credits and cargo when it touches this trigger. The towing unit is found
 * by walking up from the beam that holds the debris, and the collision counts only if that is the
 * player's unit. Payment then goes to the player's faction and the metal to the hold of the unit
 * this receiver sits on, after which the debris is destroyed.
 */
#include "game/combat/active/ActiveUnitDebrisReceiver.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitDebris.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitDebrisReceiver);

namespace {

/// The unit whose in-sector form holds the beam that tows the debris.
Ref<Unit> getTowingUnit(const Unit& debris) {
    // The turret sits on the in-sector form below its unit.
    const Component* tractor = debris.GetTractorer().Get();
    // None when nothing tows the debris, so pieces that merely drift in are ignored by the caller.
    return tractor ? tractor->GetComponentInParent<Unit>() : nullptr;
}

} // namespace

void ActiveUnitDebrisReceiver::Awake() {
    activeUnit = GetComponentInParent<ActiveUnit>();
    if (!activeUnit)
        Log::Error("Debris receiver needs ActiveUnit");
}

void ActiveUnitDebrisReceiver::OnTriggerEnter(Collider& other) {
    // The unit has to be on the collider's own object, and a unit without a debris component, such
    // as a ship, is passed over.
    const Ref<Unit> debrisUnit = other.GetGameObject().GetComponent<Unit>();
    if (!debrisUnit || !debrisUnit->DebrisComponent)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> towingUnit = getTowingUnit(*debrisUnit);
    if (!engine || !towingUnit || towingUnit != engine->GetPlayerUnit())
        return;
    // Scrapping comes before the destruction because the credit transaction names the debris unit.
    // The debris is removed even when scrap returns without paying.
    scrap(*debrisUnit, debrisUnit->DebrisComponent->ScrapQuantity, *engine);
    debrisUnit->DestroyGameObject();
}

void ActiveUnitDebrisReceiver::scrap(Unit& debrisUnit, int scrapQuantity, EngineWQD& engine) {
    const Ref<Unit> receiver = activeUnit ? activeUnit->GetUnit() : nullptr;
    const Ref<CargoBayComponent> cargoBay = receiver ? receiver->GetCargoBayComponent() : nullptr;
    // Tested before anything is shown or paid, so the message, the credits and the cargo are
    // either all attempted or all left out.
    if (scrapQuantity <= 0 || !cargoBay || !engine.ScrapMetalCargoClass)
        return;
    // The message is optional: without an interface the payment still goes through.
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<HudQuickMsg> messages = ui->GetQuickMsg())
            messages->AddMessage("Ship Debris Removed");
    CargoClass& scrapMetal = *engine.ScrapMetalCargoClass;
    // The scrap counts twice, as money and as goods: a quantity of 5 at a base price of 20 pays
    // 100 credits and also sends 5 units to the hold.
    engine.AddCreditsToPlayerFactionWithMsg(scrapQuantity * scrapMetal.BasePrice, FactionTransactionType::Salvage,
                                            nullptr, &debrisUnit, nullptr);
    cargoBay->AddToCargo(scrapMetal, scrapQuantity);
}

} // namespace gatewake
