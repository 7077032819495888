/*
 * Offers one cargo pod at a time through the tractor button and fires the beam at it on a left
 * click. Each finished scan picks the nearest pod that qualifies and stores it in the button,
 * which is the only place the offer is kept. Between scans, every frame checks that stored offer
 * again and shows or hides the button, so a pod that becomes unavailable disappears without
 * waiting for the next scan. A press reads the same stored offer and passes its unit to the
 * turret.
 */
#include "ui/hud/QuickTractorController.h"

#include "game/economy/cargo/Cargo.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/QuickTractorButton.h"
#include "ui/hud/targeting/HudAutoScanner.h"

namespace gatewake {

GATEWAKE_COMPONENT(QuickTractorController);

namespace {

bool isTractorable(const Unit& unit, const Faction* localFaction, const TractorTurretComponent& turret) {
    if (!unit.IsValidAndNotDestroyed() || !unit.CargoComponent)
        return false;
    // A pod without a faction passes. With no local faction to compare against, a pod that has any
    // faction is refused.
    if (unit.GetFaction() && unit.GetFaction() != localFaction)
        return false;
    return turret.IsReadyToFire(const_cast<Unit*>(&unit), false);
}

Ref<Faction> localFaction() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetLocalFaction() : nullptr;
}

} // namespace

void QuickTractorController::Describe(Fields& fields) {
    fields("HudScreen", HudScreen);
    fields("TractorButton", TractorButton);
}

void QuickTractorController::Awake() {
    if (!TractorButton)
        return;
    if (TractorButton->Button)
        TractorButton->Button->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                TractorLoot();
        });
    // The button starts hidden, as no scan has made an offer yet; the frame update shows it once
    // there is one.
    TractorButton->GetGameObject().SetActive(false);
}

void QuickTractorController::Start() {
    // The scanner wakes with the HUD's scene; by the first frame it is there to listen to.
    if (HudScreen && HudScreen->AutoScanner && !subscribed) {
        // The flag set after this keeps a second call from subscribing again, which would run the
        // search twice for each scan.
        HudScreen->AutoScanner->ScanComplete.Subscribe(*this, [this](HudAutoScanner&) { onScanComplete(); });
        subscribed = true;
    }
}

void QuickTractorController::onScanComplete() {
    if (!TractorButton || !HudScreen)
        return;
    const Ref<TractorTurretComponent> turret = HudScreen->GetPlayerTractorTurret();
    // Without a turret or a fitting pod the offer is cleared, so a pod from an earlier scan cannot
    // linger as the target of a press.
    TractorButton->SetCargoComponent(turret ? GetNearestTractorableCargo(turret.Get()).Get() : nullptr);
}

Ref<Cargo> QuickTractorController::GetNearestTractorableCargo(const TractorTurretComponent* tractorComponent) const {
    if (!tractorComponent || !HudScreen || !HudScreen->AutoScanner)
        return nullptr;
    const Ref<Faction> faction = localFaction();
    const Vec3 origin = tractorComponent->GetTransform().GetPosition();
    Ref<Unit> nearest;
    double nearestDistance = 0;
    for (const Ref<Unit>& unit : HudScreen->AutoScanner->GetScannedUnitCache()) {
        if (!unit || !isTractorable(*unit, faction.Get(), *tractorComponent))
            continue;
        const double distance = (unit->GetTransform().GetPosition() - origin).Length();
        // Only a strictly nearer pod replaces the first found.
        if (!nearest || distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    return nearest ? nearest->CargoComponent : nullptr;
}

Ref<Unit> QuickTractorController::offeredUnit() const {
    const Ref<Cargo> cargo = TractorButton ? TractorButton->GetCargoComponent() : nullptr;
    const Ref<Unit> unit = cargo ? cargo->GetUnit() : nullptr;
    // The offer can be older than the unit's end, as it is renewed only by a scan, so its unit is
    // checked at each use.
    return unit && unit->IsValidAndNotDestroyed() ? unit : nullptr;
}

bool QuickTractorController::ShouldShowButton() const {
    const Ref<TractorTurretComponent> turret = HudScreen ? HudScreen->GetPlayerTractorTurret() : nullptr;
    const Ref<Unit> unit = offeredUnit();
    // A pod already held by a beam hides the button but stays the offer, so the button can return
    // if the beam lets go before the next scan.
    return turret && unit && !unit->GetTractorer() && turret->IsReadyToFire(unit.Get(), false);
}

void QuickTractorController::Update() {
    if (TractorButton)
        TractorButton->GetGameObject().SetActive(ShouldShowButton());
}

void QuickTractorController::TractorLoot() {
    const Ref<TractorTurretComponent> turret = HudScreen ? HudScreen->GetPlayerTractorTurret() : nullptr;
    if (const Ref<Unit> unit = offeredUnit(); turret && unit)
        turret->Fire(unit.Get());
}

} // namespace gatewake
