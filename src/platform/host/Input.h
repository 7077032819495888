#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

#include <span>
#include <string>
#include <variant>

namespace gatewake {

/// The keys that the game reads; the window passes over all others.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Escape, Return, Space, Tab, Backspace, Delete, Home, End,
};
// clang-format on

/// A finger counts as the left button.
enum class MouseButton { Left, Right, Middle };

/// Something that the mouse or a finger did. Positions are display pixels from the bottom left corner.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    static constexpr int Mouse = 0;

    Kind kind = Kind::Move;
    Vec2 position;
    /// `Mouse`, or a finger's number from 1 up.
    int pointer = Mouse;
    MouseButton button = MouseButton::Left;
};

/// A turn of the mouse wheel.
struct WheelEvent {
    /// Positive away from the player.
    double notches = 0;
};

/// A key that is held sends further downs as it repeats.
struct KeyEvent {
    Key key = Key::Escape;
    bool isDown = true;
};

/// Characters typed, in UTF-8, as the system's keyboard layout and input method made them.
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// A finger on the display, as it stands this frame.
struct Touch {
    int pointer = 0;
    Vec2 position;
    bool beganThisFrame = false;
    bool endedThisFrame = false;
};

/// What the player is doing, as it stood when this frame began: the queue becomes the frame's state in
/// `FramePhase::Begin`, so a run without a window that pushes events sees them exactly as a windowed one does.
class Input {
public:
    /// Queues an event for the next frame. The window, the play-through driver and tests all come in through here.
    static void Push(InputEvent event);
    /// Queues the release of every key, button and finger, for when the window loses the focus.
    static void ReleaseAll();
    static void SetAcceleration(const Vec3& acceleration);

    /// This frame's events in the order they happened.
    static std::span<const InputEvent> GetEvents();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);

    // The first finger down stands in for the mouse and its left button.
    static bool IsButtonHeld(MouseButton button = MouseButton::Left);
    static bool WasButtonPressed(MouseButton button = MouseButton::Left);
    static bool WasButtonReleased(MouseButton button = MouseButton::Left);
    static Vec2 GetPointerPosition();

    static double GetWheel();
    /// In the order they came down; a finger is still listed in the frame in which it lifts.
    static std::span<const Touch> GetTouches();
    /// In g along the display's axes: x grows as the device's right side dips. Zero without a sensor.
    static Vec3 GetAcceleration();

    /// While set, the host shows the on-screen keyboard where there is one.
    static void SetTextWanted(bool wanted);
    static bool IsTextWanted();
};

} // namespace gatewake
