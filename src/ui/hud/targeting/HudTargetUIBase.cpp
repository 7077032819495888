/*
 * Keeps the marks around a target bracket in step with its unit. `SetUnit` stores the unit and
 * passes it to the derived class and to the construction display. `RefreshIconVisibility` then
 * reads the unit's present state to show or hide the comms and path marks; nothing here subscribes
 * to changes, so it must be called repeatedly. Colour and alpha are computed on demand from the
 * faction and the last recorded camera distance, with the fade limits taken from the controller.
 */
#include "ui/hud/targeting/HudTargetUIBase.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/condition/UnitConstructionControllerUI.h"
#include "ui/hud/targeting/HudTargetController.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(HudTargetUIBase);

void HudTargetUIBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CommsWidget", CommsWidget, Optional);
    fields("MissionPathGraphic", MissionPathGraphic, Optional);
    fields("CustomPathGraphic", CustomPathGraphic, Optional);
    fields("TargetController", TargetController, Optional);
    fields("UnitConstructionController", UnitConstructionController, Optional);
}

// The unit and the engine are stored before `OnNewUnitSet` runs, because an override may read
// both. A null unit skips that hook but still reaches the construction display, which would
// otherwise keep the previous unit.
void HudTargetUIBase::SetUnit(Unit* value) {
    if (unit.Get() == value)
        return;
    unit = value;
    // A bracket made from the pool is given its unit before it is first shown, so before it woke and took the engine.
    if (!engine)
        engine = EngineWQD::GetInstance();
    if (value)
        OnNewUnitSet();
    if (UnitConstructionController)
        UnitConstructionController->Unit = unit;
}

// Without a living unit this returns early and the marks stay as they last were.
// `refreshCommsWidget` depends on this check, since it uses `unit` without testing it.
void HudTargetUIBase::RefreshIconVisibility() {
    if (!unit || !unit->IsValidAndNotDestroyed())
        return;
    refreshCommsWidget();
    VarnObjectHelper::SetShown(MissionPathGraphic, UnitExtensions::IsPlayerFirstMissionWaypoint(*unit));
    VarnObjectHelper::SetShown(CustomPathGraphic, UnitExtensions::IsPlayerFirstCustomWaypoint(*unit));
    if (UnitConstructionController)
        UnitConstructionController->Refresh();
}

Color HudTargetUIBase::CalculateBracketsColor(const Unit& target) const {
    if (!engine)
        return Color::White;
    Color color = engine->GetFactionHostilityColor(target.GetFaction().Get(), engine->GetLocalFaction().Get());
    // Replaces whatever alpha the faction colour carries, so the fade is decided by `GetDrawAlpha`
    // alone, which a derived bracket can override.
    color.a = GetDrawAlpha(target);
    return color;
}

bool HudTargetUIBase::ShouldShowUnderConstructionInfo() const {
    if (!unit || !unit->IsUnderConstruction() || !engine)
        return false;
    // The distance is recorded on the in-sector form, so a unit without one does not show the
    // information.
    const Ref<ActiveUnit> active = unit->GetActiveUnit();
    return active && active->GetLastDistanceFromCamera() < engine->GetGameSettings().UIUnderConstructionDrawDistance;
}

void HudTargetUIBase::Refresh() {
    RefreshIconVisibility();
}

// Fades in a straight line between the controller's two alphas. With its defaults of 1, 0.65 and
// 1000 units, a unit at 500 has a fraction of 0.5 and an alpha of 1 - 0.35 * 0.5 = 0.825; from
// 1000 outwards the fraction is held at 1 and the alpha at 0.65.
float HudTargetUIBase::GetDrawAlpha(const Unit& target) const {
    if (!TargetController)
        return 1;
    const HudTargetController& controller = *TargetController;
    const Ref<ActiveUnit> active = target.GetActiveUnit();
    // A unit without an in-sector form has no measured distance and is treated as standing at the
    // fade distance, which gives it the least alpha.
    const float distance = active ? active->GetLastDistanceFromCamera() : controller.TargetSpriteMinAlphaDist;
    // The test avoids a division by zero: a fade distance of 0 or less gives the least alpha at
    // every range.
    const float fraction =
        controller.TargetSpriteMinAlphaDist > 0 ? std::min(1.0f, distance / controller.TargetSpriteMinAlphaDist) : 1.0f;
    return controller.TargetSpriteMaxAlpha +
           (controller.TargetSpriteMinAlpha - controller.TargetSpriteMaxAlpha) * fraction;
}

// Sets the path colours once and hides the marks until a refresh finds a reason to show them. The
// derived class's `awake` comes last, so it finds the engine already taken.
void HudTargetUIBase::Awake() {
    engine = EngineWQD::GetInstance();
    if (engine) {
        if (MissionPathGraphic)
            GraphicExtensions::SetColor(*MissionPathGraphic, engine->MissionPathColor);
        if (CustomPathGraphic)
            GraphicExtensions::SetColor(*CustomPathGraphic, engine->CustomPathColor);
    }
    VarnObjectHelper::SetShown(CommsWidget, false);
    VarnObjectHelper::SetShown(MissionPathGraphic, false);
    VarnObjectHelper::SetShown(CustomPathGraphic, false);
    awake();
}

void HudTargetUIBase::PreparePicture(const Ref<Graphic>& graphic) {
    const Ref<Image> image = graphic ? graphic.As<Image>() : nullptr;
    if (image && image->texture)
        IconPicture::Prepare(*image->texture);
}

void HudTargetUIBase::refreshCommsWidget() {
    // The HUD, its speech model, the component holder and the pilot may each be absent; a gap at
    // any point leaves `request` empty and so hides the mark.
    const Ref<HudScreenUI> hud = TargetController ? TargetController->GetHud() : HudScreenUI::GetInstance();
    const Ref<SpeechModel> speech = hud ? hud->SpeechModel : nullptr;
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    const Ref<SpeechRequest> request = speech && pilot ? speech->GetRequestFromPilot(*pilot) : Ref<SpeechRequest>();
    const bool speaking = request && request->ShowTimeElapsed();
    VarnObjectHelper::SetShown(CommsWidget, speaking);
    if (!speaking || !CommsWidget || !engine)
        return;
    // `speech` needs no test here: `speaking` requires a request, and a request is fetched only
    // when there is a speech model.
    const bool active = speech->GetActiveRequest() == request;
    if (active == commsActive)
        return;
    commsActive = active;
    const GameSettings& settings = engine->GetGameSettings();
    GraphicExtensions::SetColor(*CommsWidget,
                                active ? settings.TargetSpeakingActiveColor : settings.TargetSpeakingInactiveColor);
}

} // namespace gatewake
