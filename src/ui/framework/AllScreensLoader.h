#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace gatewake {

class UIScreenNavigator;
struct ScreenNavigationRequest;

/// Loads, registers and hides every screen of the navigator's table that is not loaded yet.
class AllScreensLoader : public Component {
public:
    Ref<UIScreenNavigator> screenNavigator;

    void Describe(Fields& fields) override;

private:
    void Start() override;

    Routine loadAndDeactivate(std::shared_ptr<ScreenNavigationRequest> request);
};

} // namespace gatewake
