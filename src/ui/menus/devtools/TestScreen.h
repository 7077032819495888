#pragma once

#include "ui/framework/ScreenBase.h"

#include <cstdint>
#include <string_view>

namespace gatewake {

class Button;

/// The testers' screen: buttons that change the credits, win the scenario or destroy units at once.
class TestScreen : public ScreenBase {};

/// The base of the test screen's buttons: finds the button on its own object and runs `OnClick` for it.
class TestButton : public Component {
protected:
    virtual void OnClick() = 0;

private:
    void Awake() override;

    Ref<Button> button;
};

/// Opens the test screen.
class LaunchTestScreenButton : public TestButton {
protected:
    void OnClick() override;
};

/// Gives the player's faction a sum, with the credits message.
class ButtonChangeCredits : public TestButton {
public:
    int Change = 1000000;

    void Describe(Fields& fields) override;

protected:
    void OnClick() override;
};

/// Sets the player's faction's credits.
class ButtonSetCredits : public TestButton {
public:
    int Credits = 1000000;

    void Describe(Fields& fields) override;

protected:
    void OnClick() override;
};

class ButtonForceWinScenario : public TestButton {
protected:
    void OnClick() override;
};

class ButtonKillPlayerUnit : public TestButton {
protected:
    void OnClick() override;
};

class ButtonKillPlayerRootUnit : public TestButton {
protected:
    void OnClick() override;
};

class ButtonKillSectorHostilesAsPlayer : public TestButton {
protected:
    void OnClick() override;
};

/// What a cheat button turns on.
enum class CheatMode { ScenarioUnlock = 0, HundredMillionCredits = 1, TestScreen = 2 };

/// A button that turns its cheat on after ten clicks, each within three seconds of the one before.
class CheatButtonUI : public Component {
public:
    static constexpr int ClicksToActivate = 10;
    /// Real seconds after a click within which the next one must come.
    static constexpr double ClickTimeout = 3;
    static constexpr int HundredMillion = 100000000;

    CheatMode Mode = CheatMode::ScenarioUnlock;

    void Describe(Fields& fields) override;

    int GetClickCount() const { return clickCount; }
    void OnClick();
    void ActivateCheat();

private:
    void Awake() override;
    void Update() override;
    void resetClicks();

    int clickCount = 0;
    double lastClickTime = 0;
    Ref<Button> button;
};

} // namespace gatewake
