#pragma once

#include "platform/host/Input.h"
#include "platform/scene/Fields.h"

namespace gatewake {

class Widget;

/// The base of everything that takes the pointer: buttons, toggles, sliders, scroll views, text entry. It needs a
/// widget on its object. A disabled one is drawn faded and swallows clicks; a hidden one is not there at all.
class Selectable : public Component {
public:
    /// Whether it takes input; see also `IsInteractable`.
    bool Interactable = true;
    /// Whether it is drawn lighter under the pointer. Touch screens have no hover, so a lit control there only looks
    /// stuck.
    bool Highlights = true;
    /// Called on a click with the left button or a finger.
    OperationList OnClick;

    /// The pointer's number, as in `PointerEvent`, and where it is in display pixels.
    Event<int, Vec2> PointerDown;
    Event<int, Vec2> PointerUp;
    /// A press and a release over the same control; the button that made it.
    Event<MouseButton> Clicked;

    void Describe(Fields& fields) override;

    /// Its own switch, and that of every canvas group above it.
    bool IsInteractable() const;
    bool IsHovered() const { return hoverCount > 0; }
    /// Some pointer that came down on it is still down.
    bool IsPressed() const { return !presses.empty(); }
    /// Real seconds since the earliest press that still holds it; 0 when it is not pressed.
    double GetHeldSeconds() const;
    Widget& GetWidget() const;

    /// What the play-through driver matches a click to: the text of its first label.
    virtual std::string GetCaption() const;
    /// For `dump`, such as "on" or "0.5".
    virtual std::string DescribeState() const { return {}; }

protected:
    friend class Pointers;
    friend class Widgets;

    /// Handlers of a press that a drag can follow. The point is in display pixels.
    virtual void OnPress(int /*pointer*/, Vec2 /*point*/) {}
    virtual void OnRelease(int /*pointer*/) {}
    virtual void OnClicked(MouseButton /*button*/) {}
    /// Whether this control takes a drag that begins on it or on anything inside it.
    virtual bool TakesDrag() const { return false; }
    /// Whether the drag begins with the press itself, so that nothing inside gets a click.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual bool TakesWheel() const { return false; }
    virtual void OnWheel(double /*notches*/) {}
    virtual bool TakesFocus() const { return false; }
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnKey(const KeyEvent& /*event*/) {}
    virtual void OnText(const std::string& /*text*/) {}

    void OnDisable() override;

private:
    struct Press {
        int pointer;
        double since;
    };

    std::vector<Press> presses;
    int hoverCount = 0;
};

} // namespace gatewake
