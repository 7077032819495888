#pragma once

#include "game/ai/groups/AIGroupStance.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AIGroup;
class GameObject;
class Slider;
class Toggle;

/// The orders screen's stance panel: whether the group may attack and intercept, and how eagerly.
class StanceSettingsController : public Component {
public:
    /// The lowest aggression the slider shows.
    static constexpr float MinShownAggression = 0.01f;

    /// Shown only with a group.
    Ref<GameObject> StanceSettingsRoot;
    Ref<Slider> AggressionSlider;
    Ref<Toggle> CanAttackToggle;
    Ref<Toggle> CanInterceptToggle;

    void Describe(Fields& fields) override;

    Ref<AIGroup> GetCurrentGroup() const { return currentGroup; }
    /// A different group is stored and shown.
    void SetCurrentGroup(AIGroup* group);
    void OnGroupChanged();
    void RefreshRootVisible();
    /// The group's settings into the controls; the slider shows the inverse of the aggression setter.
    void SelectCorrectStanceSetting();
    void CanInterceptToggleValueChanged(bool value);
    void CanAttackToggleValueChanged(bool value);
    void AggressionSliderValueChanged(float value);

private:
    void Start() override;

    Ref<AIGroup> currentGroup;
};

/// Names a stance on a toggle; nothing of the screen reads it.
class StanceSettingToggle : public Component {
public:
    AIGroupStance Stance = AIGroupStance::Normal;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
