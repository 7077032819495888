/*
 * Turns events pushed at any moment into input state that changes once a frame. `Push`,
 * `ReleaseAll` and `SetAcceleration` only queue; `BeginFrame` wipes the marks that last one frame
 * and then applies the queue in order, and the getters read the result. Mouse and first finger
 * keep separate button states, which the button queries join, but share one pointer position.
 */
#include "platform/host/Input.h"

#include "platform/core/StaticReset.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace gatewake {

namespace {

// Relies on `End` being the last key: one added after it would index past the key arrays.
// `ButtonCount` leans on `Middle` in the same way.
constexpr int KeyCount = static_cast<int>(Key::End) + 1;
constexpr int ButtonCount = static_cast<int>(MouseButton::Middle) + 1;
// Fingers are numbered from 1, so this matches none of them.
constexpr int NoFinger = 0;

/// An event that waits for the next frame. None stands for "release everything held by then".
using QueuedInput = std::optional<InputEvent>;

// `held` lasts until a release, while the other two last one frame. A click that goes down and up
// between two frames leaves `pressed` and `released` set and `held` clear.
struct Buttons {
    std::array<bool, ButtonCount> held{};
    std::array<bool, ButtonCount> pressed{};
    std::array<bool, ButtonCount> released{};
};

struct InputState {
    std::vector<QueuedInput> queue;
    // Only the latest reading before a frame survives, unlike the events, which are all kept.
    std::optional<Vec3> queuedAcceleration;

    std::vector<InputEvent> events;
    std::array<bool, KeyCount> heldKeys{};
    std::array<bool, KeyCount> pressedKeys{};
    // Apart from `finger`, so that lifting a finger does not let go of a mouse button that is
    // still down.
    Buttons mouse;
    /// The left button as the first finger plays it.
    Buttons finger;
    /// The finger that came down while no other was; it stands in for the mouse until it lifts.
    int primaryFinger = NoFinger;
    Vec2 pointerPosition;
    double wheel = 0;
    std::vector<Touch> touches;
    Vec3 acceleration;
    bool isTextWanted = false;
};

InputState input;

const StaticReset reset{[] { input = InputState(); }};

int IndexOf(Key key) {
    return static_cast<int>(key);
}

int IndexOf(MouseButton button) {
    return static_cast<int>(button);
}

// Passes over ended touches, since they stay listed for the frame and their number may already be
// in use again. The pointer is good only until `touches` next grows or shrinks.
Touch* FindLiveTouch(int pointer) {
    const auto found = std::ranges::find_if(
        input.touches, [&](const Touch& touch) { return touch.pointer == pointer && !touch.endedThisFrame; });
    return found == input.touches.end() ? nullptr : &*found;
}

bool HasLiveTouch() {
    return std::ranges::any_of(input.touches, [](const Touch& touch) { return !touch.endedThisFrame; });
}

void Press(Buttons& buttons, MouseButton button) {
    buttons.held[IndexOf(button)] = true;
    buttons.pressed[IndexOf(button)] = true;
}

void Release(Buttons& buttons, MouseButton button) {
    buttons.held[IndexOf(button)] = false;
    buttons.released[IndexOf(button)] = true;
}

void ApplyMouse(const PointerEvent& event) {
    input.pointerPosition = event.position;
    // Up and Cancel both release the button; a move changes the position alone.
    if (event.kind == PointerEvent::Kind::Down)
        Press(input.mouse, event.button);
    else if (event.kind != PointerEvent::Kind::Move)
        Release(input.mouse, event.button);
}

void PutFingerDown(const PointerEvent& event) {
    // Asked before the new touch is listed, or it would count itself. With fingers 1 and 2 down,
    // lifting 1 leaves no primary finger: neither 2 nor a newcomer 3 takes over until all have
    // lifted and another comes down.
    if (!HasLiveTouch()) {
        input.primaryFinger = event.pointer;
        input.pointerPosition = event.position;
        Press(input.finger, MouseButton::Left);
    }
    input.touches.push_back(Touch{event.pointer, event.position, true, false});
}

void ApplyFinger(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Down)
        return PutFingerDown(event);
    Touch* touch = FindLiveTouch(event.pointer);
    // Moves and lifts of a finger that is not down are dropped, such as the real lift that follows
    // a cancel from `ReleaseEverything`.
    if (!touch)
        return;
    touch->position = event.position;
    const bool isPrimary = event.pointer == input.primaryFinger;
    if (isPrimary)
        input.pointerPosition = event.position;
    if (event.kind == PointerEvent::Kind::Move)
        return;
    // Only marked here, so that this frame's readers still see the touch; `ForgetLastFrame`
    // removes it.
    touch->endedThisFrame = true;
    if (isPrimary) {
        input.primaryFinger = NoFinger;
        Release(input.finger, MouseButton::Left);
    }
}

void ApplyKey(const KeyEvent& event) {
    const int index = IndexOf(event.key);
    // A repeated down of a held key is not a new press. A tap within one frame ends with
    // `pressedKeys` set and `heldKeys` clear.
    if (event.isDown && !input.heldKeys[index])
        input.pressedKeys[index] = true;
    input.heldKeys[index] = event.isDown;
}

void Apply(const InputEvent& event) {
    // Every event is listed, even one that changes no other state, as with typed text.
    input.events.push_back(event);
    if (const auto* pointer = std::get_if<PointerEvent>(&event))
        return pointer->pointer == PointerEvent::Mouse ? ApplyMouse(*pointer) : ApplyFinger(*pointer);
    if (const auto* key = std::get_if<KeyEvent>(&event))
        return ApplyKey(*key);
    if (const auto* wheel = std::get_if<WheelEvent>(&event))
        input.wheel += wheel->notches;
}

/// Sends an up for everything held, so that whoever watches the events sees each release.
void ReleaseEverything() {
    for (int key = 0; key < KeyCount; ++key)
        if (input.heldKeys[key])
            Apply(KeyEvent{static_cast<Key>(key), false});
    for (int button = 0; button < ButtonCount; ++button)
        if (input.mouse.held[button])
            Apply(PointerEvent{PointerEvent::Kind::Up, input.pointerPosition, PointerEvent::Mouse,
                               static_cast<MouseButton>(button)});
    // Works on a copy, since `Apply` alters the live list while this loop runs.
    const std::vector<Touch> touches = input.touches;
    for (const Touch& touch : touches)
        if (!touch.endedThisFrame)
            Apply(PointerEvent{PointerEvent::Kind::Cancel, touch.position, touch.pointer});
}

void ForgetLastFrame() {
    input.events.clear();
    input.pressedKeys = {};
    for (Buttons* buttons : {&input.mouse, &input.finger})
        buttons->pressed = buttons->released = {};
    input.wheel = 0;
    // Ended touches have had their one frame of being listed. Held keys, held buttons and the
    // pointer position carry over.
    std::erase_if(input.touches, [](const Touch& touch) { return touch.endedThisFrame; });
    for (Touch& touch : input.touches)
        touch.beganThisFrame = false;
}

void BeginFrame() {
    ForgetLastFrame();
    // Takes the whole queue and leaves an empty one, so anything pushed while these are applied
    // waits for the next frame.
    for (const QueuedInput& queued : std::exchange(input.queue, {})) {
        if (queued)
            Apply(*queued);
        else
            ReleaseEverything();
    }
    // Without a new reading the previous acceleration stands.
    if (input.queuedAcceleration) {
        input.acceleration = *input.queuedAcceleration;
        input.queuedAcceleration.reset();
    }
}

const FrameTask beginFrame{FramePhase::Begin, &BeginFrame};

} // namespace

void Input::Push(InputEvent event) {
    input.queue.emplace_back(std::move(event));
}

void Input::ReleaseAll() {
    // Takes its place in the queue instead of acting now: a key pushed down before it is pressed
    // and then released in the same frame, while one pushed after it stays held.
    input.queue.emplace_back(std::nullopt);
}

void Input::SetAcceleration(const Vec3& acceleration) {
    input.queuedAcceleration = acceleration;
}

std::span<const InputEvent> Input::GetEvents() {
    // A view of the live list, which the next `BeginFrame` clears and refills; copy what must
    // outlast the frame.
    return input.events;
}

bool Input::IsKeyHeld(Key key) {
    return input.heldKeys[IndexOf(key)];
}

bool Input::WasKeyPressed(Key key) {
    return input.pressedKeys[IndexOf(key)];
}

bool Input::IsButtonHeld(MouseButton button) {
    return input.mouse.held[IndexOf(button)] || input.finger.held[IndexOf(button)];
}

bool Input::WasButtonPressed(MouseButton button) {
    return input.mouse.pressed[IndexOf(button)] || input.finger.pressed[IndexOf(button)];
}

bool Input::WasButtonReleased(MouseButton button) {
    // Can be true while `IsButtonHeld` is too, as when the finger lifts with the mouse's left
    // button still down.
    return input.mouse.released[IndexOf(button)] || input.finger.released[IndexOf(button)];
}

Vec2 Input::GetPointerPosition() {
    return input.pointerPosition;
}

double Input::GetWheel() {
    // The sum of the frame's turns: one notch forward and one back give 0, though both are among
    // the events.
    return input.wheel;
}

std::span<const Touch> Input::GetTouches() {
    return input.touches;
}

Vec3 Input::GetAcceleration() {
    return input.acceleration;
}

void Input::SetTextWanted(bool wanted) {
    // Acts at once rather than through the queue, and stays as set from frame to frame until
    // changed.
    input.isTextWanted = wanted;
}

bool Input::IsTextWanted() {
    return input.isTextWanted;
}

} // namespace gatewake
