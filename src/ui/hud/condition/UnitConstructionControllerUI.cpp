/*
 * Shows a panel with a unit's building progress and hides it when the unit is not under
 * construction or is too far from the camera. It has no per-frame hook: its owner sets Unit and
 * calls ShowOrHideUnderConstruction, as UnitInfoUI does while it draws a target.
 */
#include "ui/hud/condition/UnitConstructionControllerUI.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitConstructionControllerUI);

void UnitConstructionControllerUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Root", Root, Optional);
    fields("Text", Text, Optional);
    fields("IgnoreDistance", IgnoreDistance);
    fields("Unit", Unit, Optional);
}

void UnitConstructionControllerUI::ShowOrHideUnderConstruction() {
    const bool show = ShouldShowUnderConstructionInfo();
    if (Root && Root->IsActiveSelf() != show)
        Root->SetActive(show);
    if (!show || !Text)
        return;
    // Unit needs no check here, because show is true only when a unit is set. A progress of 0.5
    // gives "50%", and a missing holder gives "0%".
    const Ref<UnitComponentHolder> holder = Unit->GetComponents();
    const float progress = holder ? holder->GetConstructionProgress() : 0.0f;
    Text->Text = Format("{0}%", ToInt(progress * 100));
}

bool UnitConstructionControllerUI::ShouldShowUnderConstructionInfo() const {
    if (!Unit || !Unit->IsValidAndNotDestroyed() || !Unit->IsUnderConstruction())
        return false;
    if (IgnoreDistance)
        return true;
    // The distance must be strictly below the limit; with no active unit or engine the panel stays
    // hidden.
    const Ref<ActiveUnit> active = Unit->GetActiveUnit();
    const Ref<EngineWQD> engine = Unit->GetEngine();
    return active && engine &&
           active->GetLastDistanceFromCamera() < engine->GetGameSettings().UIUnderConstructionDrawDistance;
}

} // namespace gatewake
