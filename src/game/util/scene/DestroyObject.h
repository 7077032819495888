#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Destroys its object as soon as the object is created: for objects that exist only in the designers' view.
class DestroyObject : public Component {
private:
    void Awake() override;
};

} // namespace gatewake
