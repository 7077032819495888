#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// A developer tool: one button that deletes every stored preference and flushes the store.
class DeletePlayerPrefsUI : public Component {
public:
    // The button's place and size, in screen units from the top left.
    static constexpr float ButtonX = 20;
    static constexpr float ButtonY = 20;
    static constexpr float ButtonWidth = 300;
    static constexpr float ButtonHeight = 40;

private:
    void Start() override;
    void onPressed();
};

} // namespace gatewake
