#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// A button that loads a named scene alone.
class SceneTargetButton : public Component {
public:
    std::string TargetScene;

    void Describe(Fields& fields) override;

    /// Nothing when no scene is named.
    void OnClick();
};

} // namespace gatewake
