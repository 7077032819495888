/*
 * Draws the bracket on the HUD's current target and fades it in. One alpha value is shared by the
 * whole class: the resets put it to 0, Update raises it frame by frame, and the colour methods
 * write it into the corner image. Raising it changes nothing on screen until UpdateColor runs,
 * which Refresh does last, so Refresh has to be called repeatedly for the fade to be seen.
 */
#include "ui/hud/targeting/HudCurrentTargetUI.h"

#include "game/ai/groups/PlayerFleetController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HudTargetController.h"

namespace gatewake {

GATEWAKE_COMPONENT(HudCurrentTargetUI);

void HudCurrentTargetUI::Describe(Fields& fields) {
    HudTargetUIBase::Describe(fields);
    fields("CloakedObject", CloakedObject, Optional);
    fields("InCombatObject", InCombatObject, Optional);
    fields("CornerImage", CornerImage, Optional);
    fields("RectTransform", RectTransform, Optional);
    fields("AlphaChangeRate", AlphaChangeRate);
    fields("CurrentFleetText", CurrentFleetText, Optional);
}

void HudCurrentTargetUI::UpdateColor() {
    if (!CornerImage)
        return;
    // Without a unit there is no colour to work out, so the image keeps its hue and takes over
    // just the alpha.
    if (!unit) {
        GraphicExtensions::SetAlpha(*CornerImage, currentAlpha);
        return;
    }
    SetCornerImageColor(GetWidgetColor(*unit).WithAlpha(currentAlpha));
}

void HudCurrentTargetUI::SetTransparentAndUpdateColor() {
    currentAlpha = 0;
    UpdateColor();
}

Color HudCurrentTargetUI::GetWidgetColor(const Unit& target) const {
    return CalculateBracketsColor(target);
}

void HudCurrentTargetUI::SetCornerImageColor(const Color& color) {
    if (CornerImage)
        GraphicExtensions::SetColor(*CornerImage, color);
}

void HudCurrentTargetUI::RefreshCurrentFleetIndex() {
    if (!CurrentFleetText)
        return;
    std::optional<int> fleet;
    // The number stays empty without a unit, an engine or a fleet controller, and an empty number
    // hides the label. Index 0 is a real fleet and shows as "1", which is why an optional is
    // tested and not the value.
    if (unit && engine && engine->FleetController)
        fleet = engine->FleetController->GetUnitFleetIndex(*unit);
    CurrentFleetText->GetGameObject().SetActive(fleet.has_value());
    if (fleet)
        CurrentFleetText->Text = Format("{0}", *fleet + 1);
}

bool HudCurrentTargetUI::ShouldShowUnderConstructionInfo() const {
    return unit && unit->IsUnderConstruction();
}

void HudCurrentTargetUI::Refresh() {
    RefreshIconVisibility();
    const Ref<HudScreenUI> hud = TargetController ? TargetController->GetHud() : HudScreenUI::GetInstance();
    // The combat and cloak marks need this unit to be the HUD's target at this moment; a bracket
    // still holding an earlier unit shows neither.
    const bool isTarget = unit && hud && hud->GetCurrentTarget() == unit;
    const Ref<UnitController> pilot = isTarget ? unit->GetController() : nullptr;
    VarnObjectHelper::SetShown(InCombatObject, pilot && pilot->IsInCombat());
    VarnObjectHelper::SetShown(CloakedObject, isTarget && unit->GetComponents() && !unit->IsFullyDecloaked());
    UpdateColor();
}

float HudCurrentTargetUI::GetDrawAlpha(const Unit& /*target*/) const {
    return TargetController ? TargetController->CurrentTargetAlpha : 1.0f;
}

void HudCurrentTargetUI::awake() {
    PreparePicture(CornerImage);
    currentAlpha = 0;
    VarnObjectHelper::SetShown(InCombatObject, false);
    VarnObjectHelper::SetShown(CloakedObject, false);
    if (CurrentFleetText)
        CurrentFleetText->GetGameObject().SetActive(false);
}

void HudCurrentTargetUI::OnNewUnitSet() {
    currentAlpha = 0;
}

void HudCurrentTargetUI::Update() {
    // Counts real seconds: at a rate of 1 the fade lasts one second, whatever the frame rate.
    if (currentAlpha < 1)
        currentAlpha += AlphaChangeRate * Time::RealDelta();
    RefreshCurrentFleetIndex();
}

void HudCurrentTargetUI::OnEnable() {
    currentAlpha = 0;
}

// Hiding the bracket also restarts the fade, so a target that left the screen fades in again when
// it returns.
void HudCurrentTargetUI::OnDisable() {
    currentAlpha = 0;
}

} // namespace gatewake
