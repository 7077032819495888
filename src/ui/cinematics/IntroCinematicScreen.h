#pragma once

#include "game/engine/interface/IntroCinematic.h"
#include "ui/framework/EngineScreenUI.h"

#include <string>

namespace gatewake {

class Image;
class Label;

/// The cinematic screen: one line at a time typed out in the middle of the screen over the orbiting camera, shown
/// for the line's time and faded away. The game queues the lines and times the pauses between them; it loads the screen
/// once and makes it the root screen while a cinematic plays.
class IntroCinematicScreen : public EngineScreenUI<IntroCinematic> {
public:
    /// The typed text. When none is set the screen makes its own canvas with a title card: the line centred in the
    /// lower third, clear of the ship that the camera circles, over a rule in the accent colour.
    Ref<Label> Text;
    /// Runs out under the text as it is typed and fades with it; none leaves the text alone.
    Ref<Image> Rule;
    /// Characters a game second.
    float TypingSpeed = 24;
    /// Game seconds.
    float FadeOutTime = 0.6f;

    void Describe(Fields& fields) override;

    /// What the text shows now.
    std::string GetShownText() const;

private:
    /// The typewriter's own steps; idle once a text has been typed, shown and faded.
    enum class TextState { None, Building, Show, FadeOut };

    void awake() override;
    void update() override;

    void clearText() override;
    void setTextShowTime(float seconds) override { showTime = seconds; }
    void typeText(const std::string& text) override;
    void finishTyping() override;
    bool isTextIdle() const override { return textState == TextState::None; }

    void createTitleCard();
    void stepText();
    void setTextState(TextState state);
    void showCharacters(int count);
    void setTextAlpha(float alpha);

    TextState textState = TextState::None;
    std::string fullText;
    int characterCount = 0;
    /// Game clock when the present text state began.
    double stateStartTime = 0;
    float showTime = 3;
    /// Canvas pixels of the rule under the whole line.
    float ruleLength = 0;
};

} // namespace gatewake
