/*
 * Carries a toggle's value from content, clicks and code to its check mark and its listeners, and
 * lets a group hold several toggles to one choice. Toggles join their group on waking and leave it
 * on destruction. SetOn reports to listeners, while the silent path changes the same state without
 * them.
 */
#include "platform/widgets/Toggle.h"

namespace gatewake {

GATEWAKE_COMPONENT(Toggle);
GATEWAKE_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("IsOn", startsOn);
    fields("Checkmark", Checkmark, Optional);
    fields("Group", Group, Optional);
    fields("OnChanged", OnChanged);
}

void Toggle::Awake() {
    isOn = startsOn;
    // The group is asked before this toggle joins it; afterwards the search could find this very
    // toggle and turn it off.
    if (Group) {
        // The first toggle of a group that says it is on keeps that.
        if (isOn && Group->GetActiveToggle())
            isOn = false;
        Group->add(*this);
    }
    hasAwoken = true;
    show();
}

void Toggle::OnDestroy() {
    if (Group)
        Group->remove(*this);
}

void Toggle::SetOn(bool on) {
    if (on == isOn)
        return;
    // The others go off while this one still reads as off, so their listeners find no two toggles
    // on.
    if (on && Group)
        Group->turnOffOthers(*this);
    // Writing `startsOn` as well lets a value set before waking survive Awake, which copies it
    // into `isOn`.
    isOn = startsOn = on;
    show();
    ValueChanged.Raise(on);
    OnChanged.Invoke();
}

void Toggle::SetOnSilently(bool on) {
    if (on && Group)
        for (const Ref<Toggle>& other : Group->GetToggles())
            if (other && other != this)
                other->SetOnSilently(false);
    isOn = startsOn = on;
    show();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group == Group)
        return;
    if (Group && hasAwoken)
        Group->remove(*this);
    Group = group;
    if (Group && hasAwoken) {
        // As on waking: a group that has a toggle on keeps that one.
        if (isOn && Group->GetActiveToggle()) {
            isOn = startsOn = false;
            show();
        }
        Group->add(*this);
    }
}

void Toggle::OnClicked(MouseButton button) {
    if (button != MouseButton::Left)
        return;
    // This holds back clicks alone: SetOn(false) from code can still leave the group with none on.
    if (isOn && Group && !Group->AllowSwitchOff)
        return;
    SetOn(!isOn);
}

void Toggle::show() {
    if (Checkmark)
        Checkmark->SetActive(isOn);
}

void ToggleGroup::Describe(Fields& fields) {
    fields("AllowSwitchOff", AllowSwitchOff);
}

Ref<Toggle> ToggleGroup::GetActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle && toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::ClearSilently() {
    for (const Ref<Toggle>& toggle : std::vector(toggles))
        if (toggle)
            toggle->SetOnSilently(false);
}

void ToggleGroup::add(Toggle& toggle) {
    std::erase_if(toggles, [](const Ref<Toggle>& each) { return !each; });
    toggles.push_back(toggle);
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& each) { return !each || each == &toggle; });
}

void ToggleGroup::turnOffOthers(const Toggle& keep) {
    // Walks a copy, since a listener told of the change may move a toggle between groups and so
    // alter the list.
    for (const Ref<Toggle>& toggle : std::vector(toggles))
        if (toggle && toggle != &keep)
            toggle->SetOn(false);
}

} // namespace gatewake
