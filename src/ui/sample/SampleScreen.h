#pragma once

#include "ui/framework/ScreenBase.h"

#include <string>

namespace gatewake {

class Label;
class ScenarioInfo;

/// A screen of the sample scenes, to try the navigator, the message box and the scenario loader by hand and in
/// play-throughs: it opens the next sample screen, asks a question and shows a notice in message boxes, speeds the
/// game's clock up, and starts its own scenario again through the loading screen. Each sample screen is a class of
/// its own, because the navigator reuses a loaded screen of the class asked for.
class SampleScreen : public ScreenBase {
public:
    /// Shows the time scale, so that one can see that a message box gives it back.
    Ref<Label> TimeLabel;
    /// Shows how the last message box was answered.
    Ref<Label> AnswerLabel;
    /// What "StartScenario" loads: a scenario whose scene is the first sample screen's.
    Ref<ScenarioInfo> Scenario;

    void Describe(Fields& fields) override;

protected:
    void awake() override;
    void update() override;

    /// Pushes the sample screen that follows this one; the last one has none.
    virtual void openNext();

private:
    void askQuestion();
    void showNotice();
    void speedUp();
    void reportCredits();
    void startScenario();
    void showAnswer(std::string_view answer);
};

/// The second sample screen, pushed over the first.
class SampleSecondScreen : public SampleScreen {
protected:
    void openNext() override;
};

/// The third sample screen, from which holding the back button leads to the root.
class SampleThirdScreen : public SampleScreen {
protected:
    void openNext() override {}
};

} // namespace gatewake
