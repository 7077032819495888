/*
 * Shows the ammunition icon of the list entry's missile and targets the missile's unit when the
 * entry is turned on. Both overrides run the base class first and then add their own part, reading
 * the missile from the inherited Item.
 */
#include "ui/hud/missiles/MissileLockItem.h"

#include "game/combat/projectiles/Missile.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "ui/hud/missiles/MissileLockOrder.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissileLockItem);

void MissileLockItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("MissileSprite", MissileSprite, Optional);
}

void MissileLockItem::Refresh() {
    ItemListItemU::Refresh();
    const Ref<CargoClass> ammo = MissileLockOrder::GetAmmoClass(Item.Get());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    // When the ammunition, the resources or the image is missing, the current texture stays as it
    // is.
    if (ammo && resources && MissileSprite)
        MissileSprite->texture = resources->GetCargoSpriteOrDefault(ammo.Get());
}

void MissileLockItem::OnToggleValueOn() {
    ItemListItemU::OnToggleValueOn();
    const Ref<Unit> target = MissileLockOrder::GetTargetableUnit(Item.Get());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<HudScreen> hud = engine ? engine->GetHud() : nullptr;
    // The target changes only if the missile still yields a targetable unit, so turning on an
    // entry whose missile has gone leaves the HUD's target alone.
    if (target && hud)
        hud->SetCurrentTarget(target.Get());
}

} // namespace gatewake
