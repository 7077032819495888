/*
 * Checks how Input turns pushed events into the state that one frame sees. Push only queues; the
 * next frame run by RunFrames takes the queue in, and held keys, touches, wheel and event list
 * then describe that frame. Presses, releases and wheel turns last a single frame, while a held
 * key or button stays so until its up arrives. Fingers also drive the pointer and the main button,
 * which most of the touch cases are about.
 */
#include "support/TestSupport.h"

#include "platform/host/Input.h"

namespace gatewake {
namespace {

void PushFinger(PointerEvent::Kind kind, int finger, Vec2 position) {
    Input::Push(PointerEvent{kind, position, finger});
}

// Packs each touch into one number, in the order of the list: the finger times 100, plus 10 if it
// began this frame, plus 1 if it ended. So 110 is finger 1 just put down, 200 is finger 2 resting,
// and 111 is a tap within one frame.
std::vector<int> ListTouches() {
    std::vector<int> fingers;
    for (const Touch& touch : Input::GetTouches())
        fingers.push_back(touch.pointer * 100 + touch.beganThisFrame * 10 + touch.endedThisFrame);
    return fingers;
}

TEST(InputTest, EventsCountFromTheFrameAfterThePushAndLastOneFrame) {
    Input::Push(KeyEvent{Key::W, true});
    Input::Push(WheelEvent{1});
    Input::Push(WheelEvent{0.5});
    EXPECT_FALSE(Input::IsKeyHeld(Key::W));

    RunFrames();
    EXPECT_TRUE(Input::IsKeyHeld(Key::W));
    EXPECT_TRUE(Input::WasKeyPressed(Key::W));
    // Wheel turns within a frame add up, 1 + 0.5, though each remains an event of its own.
    EXPECT_EQ(Input::GetWheel(), 1.5);
    EXPECT_EQ(Input::GetEvents().size(), 3u);

    // A key that repeats sends downs, which are events but no new press.
    Input::Push(KeyEvent{Key::W, true});
    RunFrames();
    EXPECT_TRUE(Input::IsKeyHeld(Key::W));
    EXPECT_FALSE(Input::WasKeyPressed(Key::W));
    EXPECT_EQ(Input::GetWheel(), 0);
    EXPECT_EQ(Input::GetEvents().size(), 1u);

    Input::Push(KeyEvent{Key::W, false});
    RunFrames();
    EXPECT_FALSE(Input::IsKeyHeld(Key::W));
    RunFrames();
    EXPECT_TRUE(Input::GetEvents().empty());
}

TEST(InputTest, TheFirstFingerStandsInForTheMouseUntilItLifts) {
    PushFinger(PointerEvent::Kind::Down, 1, {10, 20});
    PushFinger(PointerEvent::Kind::Down, 2, {30, 40});
    RunFrames();
    EXPECT_THAT(ListTouches(), testing::ElementsAre(110, 210));
    EXPECT_TRUE(Input::WasButtonPressed());
    EXPECT_TRUE(Input::IsButtonHeld());
    EXPECT_EQ(Input::GetPointerPosition(), Vec2(10, 20));

    PushFinger(PointerEvent::Kind::Move, 2, {35, 45});
    PushFinger(PointerEvent::Kind::Move, 1, {12, 22});
    PushFinger(PointerEvent::Kind::Up, 1, {13, 23});
    RunFrames();
    // A lifted finger stays listed, at its last position, for the frame in which it lifts. Finger
    // 2 has moved as well, but the pointer follows finger 1 alone.
    EXPECT_THAT(ListTouches(), testing::ElementsAre(101, 200));
    EXPECT_EQ(Input::GetTouches()[0].position, Vec2(13, 23));
    EXPECT_TRUE(Input::WasButtonReleased());
    EXPECT_FALSE(Input::IsButtonHeld());
    EXPECT_EQ(Input::GetPointerPosition(), Vec2(13, 23));

    // The second finger never takes over: that would be a click that nobody made.
    PushFinger(PointerEvent::Kind::Down, 1, {50, 60});
    RunFrames();
    // Finger 2 still rests on the screen, so finger 1 is now listed after it and no longer counts
    // as the first finger: no button goes down.
    EXPECT_THAT(ListTouches(), testing::ElementsAre(200, 110));
    EXPECT_FALSE(Input::WasButtonPressed());
    EXPECT_FALSE(Input::IsButtonHeld());

    // A cancelled touch ends just like a lifted one.
    PushFinger(PointerEvent::Kind::Cancel, 2, {35, 45});
    PushFinger(PointerEvent::Kind::Up, 1, {50, 60});
    RunFrames();
    EXPECT_THAT(ListTouches(), testing::ElementsAre(201, 101));
    RunFrames();
    EXPECT_TRUE(Input::GetTouches().empty());
}

TEST(InputTest, AFingerThatTapsWithinOneFrameIsStillSeen) {
    PushFinger(PointerEvent::Kind::Down, 1, {10, 20});
    PushFinger(PointerEvent::Kind::Up, 1, {10, 20});
    RunFrames();
    EXPECT_THAT(ListTouches(), testing::ElementsAre(111));
    EXPECT_TRUE(Input::WasButtonPressed());
    EXPECT_TRUE(Input::WasButtonReleased());
    // Both edges show in the same frame although the button is already up again, so code that asks
    // only for held buttons would miss the tap.
    EXPECT_FALSE(Input::IsButtonHeld());
}

TEST(InputTest, ReleasingAllSendsAnUpForWhateverIsHeldAtThatPoint) {
    Input::Push(KeyEvent{Key::Space, true});
    Input::Push(PointerEvent{PointerEvent::Kind::Down, {5, 5}, PointerEvent::Mouse, MouseButton::Right});
    PushFinger(PointerEvent::Kind::Down, 1, {10, 20});
    RunFrames();

    Input::Push(KeyEvent{Key::A, true});
    // What has been pushed counts, not just what the last frame saw: A is still in the queue and
    // gets its up, while Escape comes after this point and stays held.
    Input::ReleaseAll();
    Input::Push(KeyEvent{Key::Escape, true});
    RunFrames();
    EXPECT_FALSE(Input::IsKeyHeld(Key::Space));
    EXPECT_FALSE(Input::IsKeyHeld(Key::A));
    // The press is not lost, even though its release falls in the same frame.
    EXPECT_TRUE(Input::WasKeyPressed(Key::A));
    EXPECT_TRUE(Input::IsKeyHeld(Key::Escape));
    EXPECT_FALSE(Input::IsButtonHeld(MouseButton::Right));
    EXPECT_TRUE(Input::WasButtonReleased(MouseButton::Right));
    // The main button was held through finger 1, so lifting the finger releases it too.
    EXPECT_FALSE(Input::IsButtonHeld());
    EXPECT_THAT(ListTouches(), testing::ElementsAre(101));

    int ups = 0;
    for (const InputEvent& event : Input::GetEvents()) {
        if (const auto* key = std::get_if<KeyEvent>(&event))
            ups += !key->isDown;
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            ups += pointer->kind == PointerEvent::Kind::Up || pointer->kind == PointerEvent::Kind::Cancel;
    }
    // Space, A, the right button and finger 1 give one up each. A higher count would mean that
    // something was released twice.
    EXPECT_EQ(ups, 4);
}

TEST(InputTest, AccelerationChangesWithTheFrame) {
    Input::SetAcceleration({0.5, 0, -1});
    // The new value waits for the next frame, so all readers within one frame get the same.
    EXPECT_EQ(Input::GetAcceleration(), Vec3());
    RunFrames();
    EXPECT_EQ(Input::GetAcceleration(), Vec3(0.5, 0, -1));
}

} // namespace
} // namespace gatewake
