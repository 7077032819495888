#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Graphic;

/// A button that is on or off, coloured while it is on.
class ToggleButton : public Component {
public:
    Color ActiveColor{0, 1, 0, 1};
    Ref<Graphic> ColorTarget;

    void Describe(Fields& fields) override;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    void UpdateColor();

protected:
    virtual void onActiveChanged();

private:
    void Awake() override;
    void Start() override;

    /// The target's colour at creation.
    Color defaultColor{1, 1, 1, 1};
    bool isActive = false;
};

} // namespace gatewake
