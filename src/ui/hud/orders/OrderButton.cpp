/*
 * Turns presses into orders for one ship and keeps the button's state current. Update asks
 * ShouldBeInteractable each frame; ButtonClick asks it again, runs StartOrder and then raises
 * Ordered, so listeners hear of the order after StartOrder has returned. Subclasses override the
 * check and StartOrder, building on the lookups here. The ship comes from outside through
 * SetOrderedUnit, and the base check fails until it has been set.
 */
#include "ui/hud/orders/OrderButton.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"

namespace gatewake {

GATEWAKE_COMPONENT(OrderButton);

void OrderButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Operation("ButtonClick", [this] { ButtonClick(); });
}

void OrderButton::Awake() {
    button = GetComponent<Button>();
    // Without a Button on the same object there is nothing to subscribe to, but ButtonClick can
    // still be run through the described operation.
    if (button)
        button->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            if (pressed == MouseButton::Left)
                ButtonClick();
        });
}

void OrderButton::Start() {
    OnStarted();
}

void OrderButton::Update() {
    if (button)
        button->Interactable = ShouldBeInteractable();
}

void OrderButton::SetOrderedUnit(Unit* unit) {
    if (orderedUnit.Get() == unit)
        return;
    const Ref<Unit> old = orderedUnit;
    orderedUnit = unit;
    // The field already holds the new unit when the hook runs, so the former one is available only
    // through the first argument.
    OnOrderUnitChanged(old.Get(), unit);
}

bool OrderButton::ShouldBeInteractable() const {
    return static_cast<bool>(orderedUnit);
}

bool OrderButton::MayOrderedUnitDock() const {
    if (!orderedUnit)
        return false;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Without an engine, or for a ship that is not the player's, docking is allowed here. For the
    // player's ship both switches must be on: the setting on and the engine's flag off gives
    // false.
    if (!engine || orderedUnit != engine->GetPlayerUnit())
        return true;
    return engine->GetGameSettings().AllowPlayerDock && engine->AllowPlayerDock;
}

void OrderButton::ButtonClick() {
    if (!orderedUnit)
        return;
    // The button shows last frame's state: the target, the dock or the ship itself may have gone since.
    if (!ShouldBeInteractable())
        return;
    StartOrder();
    Ordered.Raise(*this);
}

Ref<Unit> OrderButton::GetHudTarget() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<HudScreen> hud = engine ? engine->GetHud() : nullptr;
    return hud ? hud->GetCurrentTarget() : nullptr;
}

Ref<Faction> OrderButton::GetOrderedUnitFaction() const {
    return orderedUnit ? orderedUnit->GetFaction() : nullptr;
}

bool OrderButton::GetOrderedUnitIsMobile() const {
    return orderedUnit && orderedUnit->GetUnitType() == UnitType::Ship;
}

Ref<Unit> OrderButton::GetWaypointTargetUnit() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (!player || !player->HasCustomWaypoint())
        return nullptr;
    return player->GetCustomUnitWaypoint();
}

Ref<Unit> OrderButton::GetPlayerShip() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetPlayerUnit() : nullptr;
}

Ref<Unit> OrderButton::GetPlayerDock() {
    const Ref<Unit> player = GetPlayerShip();
    return player ? UnitExtensions::GetDockUnit(*player) : nullptr;
}

bool OrderButton::IsOtherGroupTarget(const Unit* target) const {
    // The ship itself is ruled out by identity, so that answer does not depend on how groups are
    // compared.
    if (!orderedUnit || !target || target == orderedUnit.Get())
        return false;
    return !UnitExtensions::IsInSameGroupAs(*target, *orderedUnit);
}

} // namespace gatewake
