#pragma once

#include "platform/widgets/Selectable.h"

namespace gatewake {

class Label;

/// A line that the player types into after clicking it. Its `Label` shows the text, or the placeholder while empty.
class TextField : public Selectable {
public:
    Ref<Label> label;
    std::string Placeholder;
    /// At most this many characters; 0 for no limit.
    int CharacterLimit = 0;
    OperationList OnSubmit;
    Event<const std::string&> TextChanged;
    Event<const std::string&> Submitted;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Cut to the limit; reports a real change.
    void SetText(std::string_view newText);
    bool HasFocus() const { return hasFocus; }
    std::string GetCaption() const override { return text.empty() ? Placeholder : text; }
    std::string DescribeState() const override { return hasFocus ? "focused" : ""; }

private:
    void Awake() override;
    bool TakesFocus() const override { return true; }
    void OnFocusChanged(bool focus) override;
    void OnKey(const KeyEvent& event) override;
    void OnText(const std::string& typed) override;
    void show();

    std::string text;
    bool hasFocus = false;
};

} // namespace gatewake
