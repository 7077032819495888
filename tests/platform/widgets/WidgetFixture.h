/*
 * Sets up a display and a canvas for widget tests and feeds pointer events through the input
 * queue. A test makes the canvas, adds widgets and components, sets their fields and then calls
 * `Show`; from there the pointer helpers push one event and run one frame at a time. Pointer
 * positions are in display pixels, which equal canvas pixels at the default sizes, as both are 720
 * high.
 */
#pragma once

#include "support/TestSupport.h"

#include "platform/host/Host.h"
#include "platform/host/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"

namespace gatewake {

/// Builds widget trees in code on a canvas 720 canvas pixels high, and presses on them as the player would.
class WidgetTest : public ::testing::Test {
protected:
    // A fixture that overrides this calls it first, so that the display has its size before a
    // canvas is built.
    void SetUp() override { SetDisplay(1280, 720); }

    static void SetDisplay(int width, int height) { Host::SetDisplay({width, height, 0}); }

    /// The canvas is switched off until `Show`, so that fields are set before any hook reads them.
    Ref<GameObject> MakeCanvas(float referenceHeight = 720) {
        root = GameObject::Create("Canvas");
        root->SetActive(false);
        root->AddComponent<Canvas>()->ReferenceHeight = referenceHeight;
        return root;
    }

    // With the default anchors the widget spans its parent and `size` is added to the parent's:
    // -16 in a parent 200 wide gives 184.
    static Ref<Widget> Add(Ref<GameObject> parent, std::string name, Anchors anchors = {}, Vec2 size = {},
                           Vec2 position = {}) {
        const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
        const Ref<Widget> widget = object->AddComponent<Widget>();
        widget->anchors = anchors;
        widget->Size = size;
        widget->SetPosition(position);
        return widget;
    }

    template <class T>
    static Ref<T> AddTo(const Ref<Widget>& widget) {
        return widget->GetGameObject().AddComponent<T>();
    }

    static Ref<Label> AddLabel(Ref<GameObject> parent, std::string name, std::string text) {
        const Ref<Label> label = AddTo<Label>(Add(parent, std::move(name)));
        label->Text = std::move(text);
        return label;
    }

    void Show() {
        root->SetActive(true);
        // Lays the widgets out at once, so that a test can read rectangles and text layouts before
        // it has run a frame.
        Widgets::Refresh();
    }

    // Both anchor corners coincide, so the parent's size adds nothing and the widget's size is
    // just the one given.
    static Anchors Point(double x, double y) { return {{x, y}, {x, y}}; }

    static void Pointer(PointerEvent::Kind kind, Vec2 at, int pointer = PointerEvent::Mouse,
                        MouseButton button = MouseButton::Left) {
        Input::Push(PointerEvent{kind, at, pointer, button});
        RunFrames(1);
    }

    static void Tap(Vec2 at, int pointer = PointerEvent::Mouse, MouseButton button = MouseButton::Left) {
        Pointer(PointerEvent::Kind::Down, at, pointer, button);
        Pointer(PointerEvent::Kind::Up, at, pointer, button);
    }

    /// Presses, moves over some frames and lets go.
    static void Drag(Vec2 from, Vec2 offset, int steps = 6) {
        Pointer(PointerEvent::Kind::Down, from);
        // An offset of 60 in six steps moves to 10, 20 and so on up to 60, where the pointer is
        // then released. The cast matters: in whole numbers each step but the last would divide to
        // 0.
        for (int step = 1; step <= steps; ++step)
            Pointer(PointerEvent::Kind::Move, from + offset * (static_cast<double>(step) / steps));
        Pointer(PointerEvent::Kind::Up, from + offset);
    }

    static Vec2 CentreOf(const Ref<Widget>& widget) { return widget->GetScreenRect().Centre(); }

    Ref<GameObject> root;
};

MATCHER_P2(IsRectNear, expected, tolerance, "is near " + ::testing::PrintToString(expected)) {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance &&
           std::abs(arg.width - expected.width) <= tolerance && std::abs(arg.height - expected.height) <= tolerance;
}

// GoogleTest finds this through the namespace of `Rect`, so it has to stay in it; failures and the
// matcher above then print the four numbers.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << Format("[{0}, {1}, {2}, {3}]", rect.x, rect.y, rect.width, rect.height);
}

} // namespace gatewake
