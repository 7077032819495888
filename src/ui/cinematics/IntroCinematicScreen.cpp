/*
 * Types a line out on a label, holds it, fades it and goes idle, while a rule beneath grows in
 * step with the text. The typewriter is a small state machine: typeText starts it, stepText
 * advances it once an update, and each state is timed from stateStartTime. The IntroCinematic base
 * drives it through the overridden text methods and reads its progress from isTextIdle. Label and
 * rule come from the scene, or are built in awake.
 */
#include "ui/cinematics/IntroCinematicScreen.h"

#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Theme.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(IntroCinematicScreen);

namespace {

/// Above the HUD, below message boxes.
constexpr int CinematicCanvasOrder = 50;
/// Canvas pixels of margin on each side of the line, so that a long line wraps rather than touches the edge.
constexpr float TextMargin = 8 * Theme::Spacing;
/// The card's line, as a fraction of the canvas's height from its bottom, and its box's height in canvas pixels.
constexpr float CardLine = 0.3f;
constexpr float TextHeight = 10 * Theme::Spacing;
/// Canvas pixels by which the rule, once the whole line is typed, reaches past the line's ends, and of its gap below
/// the line's middle.
constexpr float RuleOverhang = 2 * Theme::Spacing;
constexpr float RuleDrop = 2 * Theme::Spacing;
constexpr float RuleMaxLength = 100 * Theme::Spacing;

} // namespace

void IntroCinematicScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    // Both may stay unset: awake builds a card when Text is missing, and a missing Rule is skipped
    // wherever it would be changed.
    fields("Text", Text, Optional);
    fields("Rule", Rule, Optional);
    fields("TypingSpeed", TypingSpeed);
    fields("FadeOutTime", FadeOutTime);
    fields("AutoPlay", AutoPlay);
    fields("ClearOnStop", ClearOnStop);
    fields("DefaultShowTime", DefaultShowTime);
    fields("DefaultWaitTime", DefaultWaitTime);
    fields("SkipWithMouse", SkipWithMouse);
}

void IntroCinematicScreen::awake() {
    EngineScreenUI::awake();
    if (!Text)
        createTitleCard();
    // Runs after the card is built, so that a new label and rule also start from the cleared
    // state.
    clearText();
}

// Replaces Rule as well as Text, so a rule set without a text is not used.
void IntroCinematicScreen::createTitleCard() {
    const Ref<GameObject> canvasObject = GameObject::Create("CinematicCanvas", GetGameObject());
    canvasObject->AddComponent<Canvas>()->Order = CinematicCanvasOrder;
    const Anchors cardLine{{0, CardLine}, {1, CardLine}};

    const Ref<GameObject> textObject = GameObject::Create("CinematicText", canvasObject);
    const Ref<Widget> textWidget = textObject->AddComponent<Widget>();
    textWidget->anchors = cardLine;
    textWidget->Size = Vec2(-2 * TextMargin, TextHeight);
    Text = textObject->AddComponent<Label>();
    Text->Size = Theme::TitleSize;
    Text->Bold = true;
    Text->Align = TextAlign::Centre;
    Text->Rich = false;

    const Ref<GameObject> ruleObject = GameObject::Create("CinematicRule", canvasObject);
    const Ref<Widget> ruleWidget = ruleObject->AddComponent<Widget>();
    // Both anchors are the same point, so the rule takes no width from the canvas; showCharacters
    // sets its size.
    ruleWidget->anchors = {{0.5, CardLine}, {0.5, CardLine}};
    ruleWidget->SetPosition(Vec2(0, -RuleDrop));
    Rule = ruleObject->AddComponent<Image>();
    Rule->color = Theme::Accent;
    Rule->BlocksClicks = false;
}

void IntroCinematicScreen::update() {
    // Steps the text first, so that the base's update sees the state the text has reached this
    // frame.
    stepText();
    IntroCinematic::update(Input::WasButtonPressed(MouseButton::Left));
}

std::string IntroCinematicScreen::GetShownText() const {
    return Text ? Text->Text : std::string();
}

void IntroCinematicScreen::clearText() {
    fullText.clear();
    characterCount = 0;
    setTextState(TextState::None);
    if (Text)
        Text->Text.clear();
    // A finished fade leaves the alpha at zero and typeText does not raise it, so this has to run
    // before the next line can be seen.
    setTextAlpha(1);
}

void IntroCinematicScreen::typeText(const std::string& text) {
    fullText = text;
    characterCount = CountCharacters(fullText);
    // One line of the card's width at most: a longer one wraps, and its rule spans the card.
    const double lineWidth = Text ? TextLayout::Measure(fullText, Text->GetStyle(), -1, 1).x : 0;
    ruleLength = static_cast<float>(std::min(lineWidth + 2 * RuleOverhang, double(RuleMaxLength)));
    showCharacters(0);
    setTextState(TextState::Building);
}

void IntroCinematicScreen::finishTyping() {
    if (textState != TextState::Building)
        return;
    // Moving to Show restarts the clock, so a line completed early still gets its whole show time.
    showCharacters(characterCount);
    setTextState(TextState::Show);
}

void IntroCinematicScreen::setTextState(TextState state) {
    textState = state;
    stateStartTime = Time::Now();
}

// Shows the first count characters and gives the rule the same share of its full length: 12 of 48
// characters make it a quarter long. An empty line gets a rule of no width, which also avoids
// dividing by zero.
void IntroCinematicScreen::showCharacters(int count) {
    if (Text)
        Text->Text = std::string(FirstCharacters(fullText, count));
    if (Rule)
        if (const Ref<Widget> widget = Rule->GetGameObject().GetComponent<Widget>())
            widget->Size = Vec2(characterCount > 0 ? ruleLength * count / characterCount : 0, Theme::LineWidth);
}

// Sets the theme's colours anew, so a colour given to the label or rule elsewhere is lost.
void IntroCinematicScreen::setTextAlpha(float alpha) {
    if (Text)
        Text->color = Theme::Text.WithAlpha(alpha);
    if (Rule)
        Rule->color = Theme::Accent.WithAlpha(alpha);
}

// Makes at most one state change a call, and time past the end of a state is not carried into the
// next.
void IntroCinematicScreen::stepText() {
    const double elapsed = Time::Now() - stateStartTime;
    switch (textState) {
    case TextState::None:
        return;
    case TextState::Building: {
        // Counted from the elapsed time rather than added up by frame, so the pace does not depend
        // on the frame rate: 0.5 seconds at speed 24 gives 12 characters.
        const int typed = std::min(characterCount, static_cast<int>(elapsed * TypingSpeed));
        showCharacters(typed);
        if (typed >= characterCount)
            setTextState(TextState::Show);
        return;
    }
    case TextState::Show:
        if (elapsed >= showTime)
            setTextState(TextState::FadeOut);
        return;
    case TextState::FadeOut: {
        // With a fade of 0.6 seconds, 0.15 seconds in leaves 0.75; a fade time of zero or less
        // ends the fade on this step.
        const float left = FadeOutTime > 0 ? 1 - static_cast<float>(elapsed / FadeOutTime) : 0;
        setTextAlpha(std::max(0.0f, left));
        if (left <= 0) {
            showCharacters(0);
            setTextState(TextState::None);
        }
        return;
    }
    }
}

} // namespace gatewake
