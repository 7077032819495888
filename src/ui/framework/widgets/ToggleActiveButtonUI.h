#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Shows or hides an object on each click.
class ToggleActiveButtonUI : public Component {
public:
    Ref<GameObject> Target;

    void Describe(Fields& fields) override;

    void OnClick();
};

} // namespace gatewake
