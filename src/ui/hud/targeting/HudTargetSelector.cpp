/*
 * Passes clicks on the object's own `Selectable` on to the HUD screen, with one HUD method for the
 * left button and another for the right; without a HUD a click does nothing.
 */
#include "ui/hud/targeting/HudTargetSelector.h"

#include "game/util/scene/VarnObjectHelper.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Selectable.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(HudTargetSelector);

void HudTargetSelector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Hud", Hud, Optional);
}

void HudTargetSelector::OnPointerClick(MouseButton button) {
    if (!Hud)
        return;
    if (button == MouseButton::Left)
        Hud->TargetSelectLeftButton();
    else if (button == MouseButton::Right)
        Hud->TargetSelectRightButton();
}

void HudTargetSelector::Awake() {
    // A HUD already set through the fields is kept; the search from this object up through its
    // parents only fills a gap.
    if (!Hud)
        Hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (const Ref<Selectable> catcher = GetComponent<Selectable>())
        catcher->Clicked.Subscribe(*this, [this](MouseButton button) { OnPointerClick(button); });
}

} // namespace gatewake
