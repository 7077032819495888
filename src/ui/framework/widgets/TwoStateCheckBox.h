#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Shows one of two objects by its state.
class TwoStateCheckBox : public Component {
public:
    Ref<GameObject> OffObject;
    Ref<GameObject> OnObject;

    void Describe(Fields& fields) override;

    bool GetState() const { return state; }
    void SetState(bool value);
    void OnButtonActivatedChanged();

private:
    void Start() override;

    bool state = true;
};

} // namespace gatewake
