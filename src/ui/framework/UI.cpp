/*
 * Reads the screen size and device kind from the host, and passes quitting on to the game
 * controller if there is one.
 */
#include "ui/framework/UI.h"

#include "game/engine/controller/GameController.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace gatewake {

float UI::GetScreenScaling() {
    const Display& display = Host::GetDisplay();
    const float smallerSide = static_cast<float>(std::min(display.width, display.height));
    // A 1920 by 1080 display gives 1080 / 480 = 2.25; a smaller side of 320 gives 0.67, raised to
    // 1.
    return std::max(1.0f, smallerSide / ScreenScalingBase);
}

bool UI::IsMobileDevice() {
    return Host::IsMobile();
}

void UI::QuitToMainMenu() {
    if (const Ref<GameController> controller = GameController::GetInstance())
        controller->QuitToMainMenu();
}

} // namespace gatewake
