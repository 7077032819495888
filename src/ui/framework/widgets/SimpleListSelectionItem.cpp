/*
 * Links a button to the selection list on its own object or above it. `Awake` finds both, `Start`
 * binds the click that selects this item, and destruction takes it out of the list.
 */
#include "ui/framework/widgets/SimpleListSelectionItem.h"

#include "game/util/scene/VarnObjectHelper.h"
#include "platform/widgets/Button.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/SimpleListSelection.h"

namespace gatewake {

GATEWAKE_COMPONENT(SimpleListSelectionItem);

void SimpleListSelectionItem::SetList(Ref<SimpleListSelection> value) {
    if (value == list)
        return;
    // Leaving the old list first keeps the item in one list at a time, and clears that list's
    // selection if it was this item.
    if (list)
        list->DeregisterItem(*this);
    list = value;
    if (list)
        list->RegisterItem(*this);
}

void SimpleListSelectionItem::FindList() {
    SetList(VarnObjectHelper::FindInParentsOrSelf<SimpleListSelection>(&GetGameObject()));
}

void SimpleListSelectionItem::ButtonActivated() {
    if (list)
        list->SetSelectedItem(*this);
}

void SimpleListSelectionItem::FindListAndButton() {
    FindList();
    button = GetComponent<Button>();
}

void SimpleListSelectionItem::Awake() {
    FindListAndButton();
}

void SimpleListSelectionItem::Start() {
    // Needs the button found in `Awake`. The handler reads `list` at each click, so a change of
    // list needs no new binding.
    BindLeftClick(*this, button, [this] { ButtonActivated(); });
}

void SimpleListSelectionItem::OnDestroy() {
    SetList(nullptr);
}

} // namespace gatewake
