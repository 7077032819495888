#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/widgets/ListItem.h"

namespace gatewake {

class Button;
class Toggle;
template <ListItem T>
class ItemListUI;

/// One row of an item list: it shows its item, and may carry a toggle that selects it and a button.
template <ListItem T>
class ItemListItemU : public Component {
public:
    /// Kept while the row is not in use.
    T Item{};
    Ref<ItemListUI<T>> ParentList;
    /// The row's selection toggle; the one on the row's own object when content names none.
    Ref<Toggle> toggle;

    void Describe(Fields& fields) override;

    Ref<Button> GetButton() const { return button; }

    /// Redraws the row from its item.
    virtual void Refresh() {}
    /// Each time the list hands the row an item, just before `Refresh()`.
    virtual void OnActiveInList() {}
    /// Tells the list.
    virtual void OnToggleValueChanged(bool value);
    virtual void OnButtonClick() {}
    /// After the list has been told that the toggle turned on.
    virtual void OnToggleValueOn() {}

protected:
    /// At the end of the row's creation.
    virtual void awake() {}

private:
    void Awake() override;

    Ref<Button> button;
};

} // namespace gatewake

#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

template <ListItem T>
void ItemListItemU<T>::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Toggle", toggle, Optional);
}

template <ListItem T>
void ItemListItemU<T>::OnToggleValueChanged(bool value) {
    if (!ParentList) {
        Log::Error("{0}: ItemListItem button activated but item has no ParentList!", ToString());
        return;
    }
    ParentList->NotifyToggleValueChanged(*this, value);
    if (value)
        OnToggleValueOn();
}

template <ListItem T>
void ItemListItemU<T>::Awake() {
    if (!toggle)
        toggle = GetComponent<Toggle>();
    button = GetComponent<Button>();
    if (toggle)
        toggle->ValueChanged.Subscribe(*this, [this](bool value) { OnToggleValueChanged(value); });
    if (button)
        button->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            if (pressed == MouseButton::Left)
                OnButtonClick();
        });
    awake();
}

} // namespace gatewake
