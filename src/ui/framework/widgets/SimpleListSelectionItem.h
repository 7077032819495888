#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class SimpleListSelection;

/// An item of the nearest selection above it, selected by a click on its button.
class SimpleListSelectionItem : public Component {
public:
    Ref<Button> GetButton() const { return button; }
    Ref<SimpleListSelection> GetList() const { return list; }
    /// Moves the item's registration from its old selection to the new one.
    void SetList(Ref<SimpleListSelection> value);
    /// The nearest selection on this object or above it.
    void FindList();
    /// Selects this item in its selection.
    void ButtonActivated();
    /// The creation step: finds the selection and the button. A selection repeats it for an item it selects.
    void FindListAndButton();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Ref<Button> button;
    Ref<SimpleListSelection> list;
};

} // namespace gatewake
