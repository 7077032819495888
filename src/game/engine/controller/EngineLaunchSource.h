#pragma once

namespace gatewake {

/// How the current game was launched, so that the main menu can return to the screen it came from.
enum class EngineLaunchSource : int {
    Unspecified = 0,
    BattlesUI = 1,
    TutorialsUI = 2,
    ContinueGame = 3,
    ScenariosUI = 4,
    LoadGame = 5,
    Skirmish = 6,
};

} // namespace gatewake
