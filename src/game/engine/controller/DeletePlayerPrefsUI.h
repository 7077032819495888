#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace gatewake {

/// A developer tool: one button that deletes every stored preference and flushes the store. It draws on a canvas of
/// its own, in display pixels.
class DeletePlayerPrefsUI : public Component {
public:
    // The button's place and size, in screen units from the top left.
    static constexpr float ButtonX = 20;
    static constexpr float ButtonY = 20;
    static constexpr float ButtonWidth = 300;
    static constexpr float ButtonHeight = 40;
    static constexpr std::string_view Caption = "Delete Em!";
    /// Above every screen of the game.
    static constexpr int CanvasOrder = 1000;

private:
    void Start() override;
    void onPressed();
};

} // namespace gatewake
