#include "ui/cinematics/IntroCinematicScreen.h"

#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Theme.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(IntroCinematicScreen);

namespace {

/// Above the HUD, below message boxes.
constexpr int CinematicCanvasOrder = 50;
/// Canvas pixels of margin on each side of the line, so that a long line wraps rather than touches the edge.
constexpr float TextMargin = 8 * Theme::Spacing;

} // namespace

void IntroCinematicScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("Text", Text, Optional);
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
        createTextLabel();
    clearText();
}

void IntroCinematicScreen::createTextLabel() {
    const Ref<GameObject> canvasObject = GameObject::Create("CinematicCanvas", GetGameObject());
    canvasObject->AddComponent<Canvas>()->Order = CinematicCanvasOrder;
    const Ref<GameObject> textObject = GameObject::Create("CinematicText", canvasObject);
    const Ref<Widget> widget = textObject->AddComponent<Widget>();
    widget->anchors = *Anchors::Named("Stretch");
    widget->Size = Vec2(-2 * TextMargin, 0);
    Text = textObject->AddComponent<Label>();
    Text->Size = Theme::TitleSize;
    Text->Bold = true;
    Text->Align = TextAlign::Centre;
    Text->Rich = false;
}

void IntroCinematicScreen::update() {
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
    if (Text) {
        Text->Text.clear();
        Text->color = Theme::Text;
    }
}

void IntroCinematicScreen::typeText(const std::string& text) {
    fullText = text;
    characterCount = CountCharacters(fullText);
    showCharacters(0);
    setTextState(TextState::Building);
}

void IntroCinematicScreen::finishTyping() {
    if (textState != TextState::Building)
        return;
    showCharacters(characterCount);
    setTextState(TextState::Show);
}

void IntroCinematicScreen::setTextState(TextState state) {
    textState = state;
    stateStartTime = Time::Now();
}

void IntroCinematicScreen::showCharacters(int count) {
    if (Text)
        Text->Text = std::string(FirstCharacters(fullText, count));
}

void IntroCinematicScreen::stepText() {
    const double elapsed = Time::Now() - stateStartTime;
    switch (textState) {
    case TextState::None:
        return;
    case TextState::Building: {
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
        const float left = FadeOutTime > 0 ? 1 - static_cast<float>(elapsed / FadeOutTime) : 0;
        if (Text)
            Text->color = Theme::Text.WithAlpha(std::max(0.0f, left));
        if (left <= 0) {
            showCharacters(0);
            setTextState(TextState::None);
        }
        return;
    }
    }
}

} // namespace gatewake
