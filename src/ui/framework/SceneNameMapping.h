#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class UIScreenNavigator;

/// Fills the navigator's table from screen class to scene name when it is created, once a run, before the first
/// screen is requested.
class SceneNameMapping : public Component {
public:
    Ref<UIScreenNavigator> screenNavigator;

    void Describe(Fields& fields) override;

    /// One entry a mapped class.
    void CreateScreenNameMapping();

private:
    void Awake() override;
};

} // namespace gatewake
