#include "platform/widgets/TextField.h"

#include "platform/core/Strings.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(TextField);

namespace {

/// Stands after the text while the field has the focus.
constexpr std::string_view Caret = "|";

} // namespace

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Label", label, Optional);
    fields("Text", text);
    fields("Placeholder", Placeholder);
    fields("CharacterLimit", CharacterLimit);
    fields("OnSubmit", OnSubmit);
}

void TextField::Awake() {
    if (!label)
        label = GetComponentInChildren<Label>(Inactive::Include);
    // What the player types is shown as it is, tags and all.
    if (label)
        label->Rich = false;
    if (CharacterLimit > 0)
        text = std::string(FirstCharacters(text, CharacterLimit));
    show();
}

void TextField::SetText(std::string_view newText) {
    const std::string_view kept = CharacterLimit > 0 ? FirstCharacters(newText, CharacterLimit) : newText;
    if (kept == text)
        return;
    text = kept;
    show();
    TextChanged.Raise(text);
}

void TextField::OnFocusChanged(bool focus) {
    hasFocus = focus;
    Input::SetTextWanted(focus);
    show();
}

void TextField::OnKey(const KeyEvent& event) {
    if (!event.isDown)
        return;
    switch (event.key) {
    case Key::Backspace: {
        std::u32string characters = DecodeUtf8(text);
        if (!characters.empty())
            characters.pop_back();
        SetText(EncodeUtf8(characters));
        break;
    }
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
    SetText(text + typed);
}

void TextField::show() {
    if (!label)
        return;
    const bool isEmpty = text.empty();
    label->Text = (isEmpty && !hasFocus ? Placeholder : text) + (hasFocus ? std::string(Caret) : std::string());
    label->color = isEmpty && !hasFocus ? Theme::QuietText : Theme::Text;
}

} // namespace gatewake
