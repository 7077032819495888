/*
 * Ties one button to one missile: SetMissile stores it and picks the icon of its ammunition, and a
 * click makes its unit the HUD's current target. Ammunition and target both come from
 * MissileLockOrder.
 */
#include "ui/hud/missiles/MissileLockButton.h"

#include "game/combat/projectiles/Missile.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/hud/missiles/MissileLockOrder.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissileLockButton);

void MissileLockButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ProjectileTypeImage", ProjectileTypeImage, Optional);
}

void MissileLockButton::SetMissile(Missile* value) {
    // The row's controller calls this on every refresh, so an unchanged missile must cost nothing;
    // the icon is looked up only when the missile changes.
    if (Ref<Missile>(value) == missile)
        return;
    missile = value;
    // Null clears the missile but leaves the old picture in place; the controller hides the button
    // in that case.
    if (!value || !ProjectileTypeImage)
        return;
    const Ref<CargoClass> ammo = MissileLockOrder::GetAmmoClass(value);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (ammo && resources)
        ProjectileTypeImage->texture = resources->GetCargoSpriteOrDefault(ammo.Get());
}

void MissileLockButton::ButtonClick() {
    const Ref<Unit> target = MissileLockOrder::GetTargetableUnit(missile.Get());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<HudScreen> hud = engine ? engine->GetHud() : nullptr;
    // With no targetable unit the click does nothing, and the HUD keeps the target it has.
    if (target && hud)
        hud->SetCurrentTarget(target.Get());
}

void MissileLockButton::Awake() {
    button = GetComponent<Button>();
    // Takes a click of any mouse button, as the handler ignores which one it was.
    if (button)
        button->Clicked.Subscribe(*this, [this](MouseButton) { ButtonClick(); });
}

} // namespace gatewake
