#pragma once

#include "platform/widgets/Selectable.h"

namespace gatewake {

class ToggleGroup;

/// A switch that a click turns on or off. Its `Checkmark` object is shown while it is on.
class Toggle : public Selectable {
public:
    Ref<GameObject> Checkmark;
    Ref<ToggleGroup> Group;
    /// Called after every change of the value, whoever made it.
    OperationList OnChanged;
    Event<bool> ValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    /// Reports the change at once, and only a real one.
    void SetOn(bool on);
    /// Changes the value without reporting it; the group's other toggles go off silently too.
    void SetOnSilently(bool on);
    /// Moves it to another group, or to none; setting `Group` itself does so only before the toggle wakes.
    void SetGroup(Ref<ToggleGroup> group);
    std::string DescribeState() const override { return isOn ? "on" : "off"; }

private:
    friend class ToggleGroup;

    void Awake() override;
    void OnDestroy() override;
    void OnClicked(MouseButton button) override;
    void show();

    bool isOn = false;
    bool hasAwoken = false;
    /// The value that content gives.
    bool startsOn = false;
};

/// Keeps at most one of its toggles on. The one that was on is turned off, and reports it, before the new one
/// reports that it is on.
class ToggleGroup : public Component {
public:
    /// Whether a click may turn off the one toggle that is on, leaving none.
    bool AllowSwitchOff = false;

    void Describe(Fields& fields) override;

    Ref<Toggle> GetActiveToggle() const;
    const std::vector<Ref<Toggle>>& GetToggles() const { return toggles; }
    /// Turns every toggle off without reporting it.
    void ClearSilently();

private:
    friend class Toggle;

    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    void turnOffOthers(const Toggle& keep);

    std::vector<Ref<Toggle>> toggles;
};

} // namespace gatewake
