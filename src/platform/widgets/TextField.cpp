#include "platform/widgets/TextField.h"

#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetParts.h"
#include "platform/widgets/Widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(TextField);

namespace {

/// Real seconds that a blinking caret is shown, and then as long hidden.
constexpr double CaretBlinkSeconds = 0.53;

/// Line breaks, tabs and the other control characters have no place on one line of typed text.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

std::u32string oneLine(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, isControl);
    return characters;
}

int countOf(const std::u32string& characters) {
    return static_cast<int>(characters.size());
}

} // namespace

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Label", label, Optional);
    fields("Caret", caret, Optional);
    fields("Text", text);
    fields("Placeholder", Placeholder);
    fields("CharacterLimit", CharacterLimit);
    fields("OnSubmit", OnSubmit);
}

void TextField::Awake() {
    if (!label)
        label = GetComponentInChildren<Label>(Inactive::Include);
    if (label) {
        // What the player types is shown as it is, tags and all.
        label->Rich = false;
        labelEllipsis = label->Ellipsis;
    }
    SetListening(FrameHook::Update, false);
    std::u32string characters = oneLine(text);
    if (CharacterLimit > 0 && countOf(characters) > CharacterLimit)
        characters.resize(static_cast<std::size_t>(CharacterLimit));
    text = EncodeUtf8(characters);
    caretIndex = countOf(characters);
    show();
}

void TextField::SetText(std::string_view newText) {
    edit(oneLine(newText), std::numeric_limits<int>::max());
}

void TextField::Update() {
    placeCaret();
}

void TextField::OnFocusChanged(bool focus) {
    hasFocus = focus;
    Input::SetTextWanted(focus);
    // Only a field that is being typed into has a caret to blink.
    SetListening(FrameHook::Update, focus);
    if (focus) {
        caretIndex = CountCharacters(text);
        caretMovedAt = Time::RealNow();
    }
    show();
}

void TextField::OnKey(const KeyEvent& event) {
    if (!event.isDown)
        return;
    std::u32string characters = DecodeUtf8(text);
    switch (event.key) {
    case Key::Left:
        moveCaret(caretIndex - 1);
        break;
    case Key::Right:
        moveCaret(caretIndex + 1);
        break;
    case Key::Home:
        moveCaret(0);
        break;
    case Key::End:
        moveCaret(countOf(characters));
        break;
    case Key::Backspace:
        if (caretIndex > 0) {
            characters.erase(static_cast<std::size_t>(caretIndex - 1), 1);
            edit(std::move(characters), caretIndex - 1);
        }
        break;
    case Key::Delete:
        if (caretIndex < countOf(characters)) {
            characters.erase(static_cast<std::size_t>(caretIndex), 1);
            edit(std::move(characters), caretIndex);
        }
        break;
    case Key::Return:
        Widgets::SetFocus(nullptr);
        Submitted.Raise(text);
        OnSubmit.Invoke();
        break;
    case Key::Escape:
        Widgets::SetFocus(nullptr);
        break;
    default:
        break;
    }
}

void TextField::OnText(const std::string& typed) {
    std::u32string characters = DecodeUtf8(text);
    std::u32string added = oneLine(typed);
    // A full field takes nothing more, wherever the caret is, rather than pushing characters off its end.
    if (CharacterLimit > 0)
        added.resize(
            std::min(added.size(), static_cast<std::size_t>(std::max(0, CharacterLimit - countOf(characters)))));
    characters.insert(static_cast<std::size_t>(caretIndex), added);
    edit(std::move(characters), caretIndex + countOf(added));
}

void TextField::OnPress(int /*pointer*/, Vec2 point) {
    pressedAt = point;
}

void TextField::OnClicked(MouseButton button) {
    // The press that gave the focus put the caret at the end; the click that it ends puts it where it landed.
    if (button == MouseButton::Left && hasFocus)
        moveCaret(caretIndexAt(pressedAt));
}

void TextField::edit(std::u32string characters, int newCaret) {
    if (CharacterLimit > 0 && countOf(characters) > CharacterLimit)
        characters.resize(static_cast<std::size_t>(CharacterLimit));
    caretIndex = std::clamp(newCaret, 0, countOf(characters));
    caretMovedAt = Time::RealNow();
    std::string newText = EncodeUtf8(characters);
    if (newText == text) {
        placeCaret();
        return;
    }
    text = std::move(newText);
    show();
    TextChanged.Raise(text);
}

void TextField::moveCaret(int newCaret) {
    caretIndex = std::clamp(newCaret, 0, CountCharacters(text));
    caretMovedAt = Time::RealNow();
    placeCaret();
}

std::vector<double> TextField::caretStops() const {
    const Ref<Canvas> canvas = PartsOf(label->GetGameObject()).widget->GetCanvas();
    return TextLayout::CaretStops(text, label->GetStyle(), canvas ? canvas->GetScale() : 1);
}

int TextField::caretIndexAt(Vec2 screenPoint) const {
    const Ref<Widget> box = label ? PartsOf(label->GetGameObject()).widget : nullptr;
    if (!box)
        return caretIndex;
    const double x = box->ScreenToLocal(screenPoint).x - box->GetRect().x + scroll;
    const std::vector<double> stops = caretStops();
    int index = 0;
    while (index + 1 < static_cast<int>(stops.size()) && x > (stops[index] + stops[index + 1]) / 2)
        ++index;
    return index;
}

void TextField::placeCaret() {
    const Ref<Widget> box = label ? PartsOf(label->GetGameObject()).widget : nullptr;
    if (!hasFocus || !box) {
        scroll = 0;
        if (label)
            label->Scroll = 0;
        if (caret)
            caret->GetGameObject().SetActive(false);
        return;
    }
    const std::vector<double> stops = caretStops();
    const double at = stops[static_cast<std::size_t>(caretIndex)];
    const double room = std::max(0.0, box->GetRect().width);
    // No blank space is left after the end of the text, and then the caret is brought into sight.
    scroll = std::clamp(scroll, 0.0, std::max(0.0, stops.back() - room));
    scroll = std::max(std::min(scroll, at), at - room);
    label->Scroll = scroll;
    if (!caret)
        return;
    caret->SetPosition({at - scroll, caret->GetPosition().y});
    const bool isLit = std::fmod(Time::RealNow() - caretMovedAt, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    caret->GetGameObject().SetActive(isLit);
}

void TextField::show() {
    if (label) {
        const bool isEmpty = text.empty();
        label->Text = isEmpty ? Placeholder : text;
        label->color = isEmpty ? Theme::QuietText : Theme::Text;
        // While the player types, the line slides and is clipped instead: an ellipsis would hide the caret.
        label->Ellipsis = labelEllipsis && (isEmpty || !hasFocus);
    }
    placeCaret();
}

} // namespace gatewake
