#pragma once

#include "platform/widgets/Selectable.h"

namespace gatewake {

class Label;
class Widget;

/// A line that the player types into after clicking it. Its `Label` shows the text, or the placeholder while empty.
/// While it has the focus, a blinking caret stands at the insertion point and the text slides sideways so that the
/// caret stays in sight.
class TextField : public Selectable {
public:
    Ref<Label> label;
    /// The bar drawn at the insertion point: a child of the label's widget, hung on its left edge with its pivot in
    /// its middle, which the field moves along the text.
    Ref<Widget> caret;
    std::string Placeholder;
    /// At most this many characters; 0 for no limit.
    int CharacterLimit = 0;
    OperationList OnSubmit;
    Event<const std::string&> TextChanged;
    Event<const std::string&> Submitted;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Cut to the limit, on one line; reports a real change. The caret goes to the end.
    void SetText(std::string_view newText);
    /// Characters before the insertion point.
    int GetCaretIndex() const { return caretIndex; }
    bool HasFocus() const { return hasFocus; }
    std::string GetCaption() const override { return text.empty() ? Placeholder : text; }
    std::string DescribeState() const override { return hasFocus ? "focused" : ""; }

private:
    void Awake() override;
    void Update() override;
    bool TakesFocus() const override { return true; }
    void OnFocusChanged(bool focus) override;
    void OnKey(const KeyEvent& event) override;
    void OnText(const std::string& typed) override;
    void OnPress(int pointer, Vec2 point) override;
    void OnClicked(MouseButton button) override;

    void edit(std::u32string characters, int newCaret);
    void moveCaret(int newCaret);
    /// Where the caret may stand in the text, as the label draws it; needs a label with a widget.
    std::vector<double> caretStops() const;
    int caretIndexAt(Vec2 screenPoint) const;
    /// Slides the text to keep the caret in sight, and places and blinks the caret.
    void placeCaret();
    void show();

    std::string text;
    int caretIndex = 0;
    bool hasFocus = false;
    /// Canvas pixels that the text is slid to the left by.
    double scroll = 0;
    /// On the real clock: the blink starts over whenever the caret moves, so that it is seen where it went.
    double caretMovedAt = 0;
    /// Where the last press came down, in display pixels; a click puts the caret there.
    Vec2 pressedAt;
    /// Whether the label ends what does not fit in an ellipsis while nobody is typing.
    bool labelEllipsis = true;
};

} // namespace gatewake
