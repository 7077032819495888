/*
 * Ties the stance controls to the settings of one AI group, in both directions. User changes
 * arrive through the handlers subscribed in Start and are written to the group; a new or changed
 * group is copied into the controls with silent setters, so that showing a value never counts as a
 * user change. The current group may be null or destroyed, and the panel's root is hidden then.
 */
#include "ui/hud/orders/StanceSettingsController.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(StanceSettingsController);
GATEWAKE_COMPONENT(StanceSettingToggle);

void StanceSettingToggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Stance", Stance);
}

void StanceSettingsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("StanceSettingsRoot", StanceSettingsRoot, Optional);
    fields("AggressionSlider", AggressionSlider, Optional);
    fields("CanAttackToggle", CanAttackToggle, Optional);
    fields("CanInterceptToggle", CanInterceptToggle, Optional);
}

void StanceSettingsController::Start() {
    if (AggressionSlider)
        AggressionSlider->ValueChanged.Subscribe(*this, [this](float value) { AggressionSliderValueChanged(value); });
    if (CanInterceptToggle)
        CanInterceptToggle->ValueChanged.Subscribe(*this,
                                                   [this](bool value) { CanInterceptToggleValueChanged(value); });
    if (CanAttackToggle)
        CanAttackToggle->ValueChanged.Subscribe(*this, [this](bool value) { CanAttackToggleValueChanged(value); });
    RefreshRootVisible();
    // A group set before Start is shown here as well.
    SelectCorrectStanceSetting();
}

void StanceSettingsController::SetCurrentGroup(AIGroup* group) {
    if (currentGroup.Get() == group) {
        // A group destroyed meanwhile reads as none, as the new value does: the panel must still go.
        RefreshRootVisible();
        return;
    }
    currentGroup = group;
    RefreshRootVisible();
    SelectCorrectStanceSetting();
}

// For changes inside the same group: SetCurrentGroup would return early there and leave the
// controls as they were.
void StanceSettingsController::OnGroupChanged() {
    RefreshRootVisible();
    SelectCorrectStanceSetting();
}

void StanceSettingsController::RefreshRootVisible() {
    if (StanceSettingsRoot)
        StanceSettingsRoot->SetActive(static_cast<bool>(currentGroup));
}

void StanceSettingsController::SelectCorrectStanceSetting() {
    // Without a group or its settings the controls keep the values they last showed.
    if (!currentGroup || !currentGroup->Settings)
        return;
    const AIGroupSettings& settings = *currentGroup->Settings;
    // The controls show the group; they must not write it back through their handlers.
    if (CanAttackToggle)
        CanAttackToggle->SetOnSilently(settings.AllowAttack);
    if (CanInterceptToggle)
        CanInterceptToggle->SetOnSilently(settings.AllowCombatInterception);
    if (!AggressionSlider)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // A missing engine gives 0, which the next step treats as no usable limit instead of dividing
    // by it.
    const float maxThreshold = engine ? engine->GetGameSettings().AIMaxAttackPriorityThreshold : 0;
    // A low threshold means high aggression. With a limit of 200, a threshold of 50 shows as 1 -
    // 50 / 200 = 0.75, while a threshold of 200 gives 0 and is raised to 0.01 below.
    const float aggression =
        maxThreshold > 0 ? 1 - settings.AttackTargetScoreThreshold / maxThreshold : MinShownAggression;
    AggressionSlider->SetValueSilently(std::max(MinShownAggression, aggression));
}

void StanceSettingsController::CanInterceptToggleValueChanged(bool value) {
    if (currentGroup && currentGroup->Settings)
        currentGroup->Settings->AllowCombatInterception = value;
}

void StanceSettingsController::CanAttackToggleValueChanged(bool value) {
    if (currentGroup && currentGroup->Settings)
        currentGroup->Settings->AllowAttack = value;
}

// Unlike the toggles, which write their setting directly, the slider leaves the conversion from
// aggression to the group.
void StanceSettingsController::AggressionSliderValueChanged(float value) {
    if (currentGroup)
        currentGroup->SetAggression(value);
}

} // namespace gatewake
