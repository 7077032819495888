#pragma once

#include "game/engine/interface/EndGameUI.h"
#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class Button;
class GameObject;
class GraphicColourLerp;
class Label;
class WorldBase;

/// The screen that closes a scenario: it unpauses the game, fades in "Mission Accomplished" or "Mission Failed" with
/// the reason the game gives, and then offers to continue playing, quit or retry.
class EndGameScreenUI : public EngineScreenUI<EndGameUI> {
public:
    static constexpr std::string_view SuccessText = "Mission Accomplished";
    static constexpr std::string_view FailureText = "Mission Failed";

    Ref<Label> ScenarioStatusLabel;
    /// Why the scenario ended; hidden when the game gives no reason.
    Ref<Label> ScenarioReasonLabel;
    /// Fades the status text in; a tap ends it early.
    Ref<GraphicColourLerp> TextFadeIn;
    Ref<GameObject> ScenarioButtonsRoot;
    Ref<Button> ScenarioContinueButton;
    Ref<Button> ScenarioQuitButton;
    Ref<Button> ScenarioRetryButton;

    void Describe(Fields& fields) override;

    /// Ends the fade and shows the buttons.
    void OnTextFadedIn();
    bool HasShownButtons() const { return hasShownButtons; }

    /// Back to playing the scenario.
    void Continue();
    /// Leaves the scenario.
    void Quit();
    /// Loads the scenario again.
    void Retry();

protected:
    void awake() override;
    void update() override;
    void refresh() override;

private:
    /// None outside a running game.
    Ref<WorldBase> getWorld() const;

    bool hasShownButtons = false;
};

} // namespace gatewake
