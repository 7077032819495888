/*
 * Opens a real SDL window and pushes events into SDL's queue to check how they turn into Host and
 * Input state. A test sends its events, calls Poll to let the window take them and run the frames,
 * and only then looks at the result. A last test without the fixture checks the error when no
 * display can be opened.
 */
#include "support/TestSupport.h"

#include "ScopedVariable.h"

#include "platform/host/Host.h"
#include "platform/host/Input.h"
#include "platform/host/Window.h"

#include <SDL.h>

namespace gatewake {
namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr float InjectedDensity = 326;

class WindowTest : public testing::Test {
protected:
    /// Stands for a system that tells no density; it must come before the window.
    const bool isDensityInjected = [] {
        // Members are initialised in the order of their declaration, so this runs before the
        // window is built. The bool is there only to give the call a place in that order.
        Host::SetDisplay({.density = InjectedDensity});
        return true;
    }();
    Window window{Window::Options{"test", Width, Height, true}};

    /// Hands the event to the window as the system would.
    void Send(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        // SDL copies the event into its queue and returns 1 when it was added. A failed ASSERT
        // leaves only this function, not the test that called it.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void SendWindowEvent(SDL_WindowEventID id) {
        // The event needs the id of the SDL window, which is found through the current GL context
        // because the tests hold only the wrapper.
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow())}};
        event.window.event = id;
        Send(event);
    }

    void SendButton(Uint32 type, Uint32 mouse, int x, int y) {
        Send(SDL_Event{.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    void SendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        // SDL gives finger positions as fractions of the window from 0 to 1, counted from the top
        // left, unlike the pixels of SendButton.
        Send(SDL_Event{.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }

    void Poll() {
        window.PollEvents();
        RunFrames();
    }
};

TEST_F(WindowTest, KeepsTheDisplayUpToDateAndAnInjectedDensity) {
    EXPECT_EQ(Host::GetDisplay().width, Width);
    EXPECT_EQ(Host::GetDisplay().height, Height);
    EXPECT_EQ(Host::GetDisplay().density, InjectedDensity);

    // The new size reaches the display only once the window has taken its events, hence the Poll.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 600);
    Poll();
    EXPECT_EQ(Host::GetDisplay().width, 800);
    EXPECT_EQ(Host::GetDisplay().height, 600);
    EXPECT_EQ(Host::GetDisplay().density, InjectedDensity);
}

TEST_F(WindowTest, MousePositionsCountFromTheBottomLeft) {
    SendButton(SDL_MOUSEBUTTONDOWN, 0, 100, 30);
    Poll();
    EXPECT_TRUE(Input::WasButtonPressed());
    // SDL counts y from the top, so 30 pixels down in a window 480 high becomes 450.
    EXPECT_EQ(Input::GetPointerPosition(), Vec2(100, Height - 30));
}

TEST_F(WindowTest, FingersAreNumberedFromOneAndMakeNoMouseEvents) {
    SendFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    // What the system makes up from a touch for programs that know only the mouse.
    SendButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 320, 120);
    SendFinger(SDL_FINGERDOWN, 99, 0, 0);
    Poll();
    ASSERT_EQ(Input::GetTouches().size(), 2u);
    EXPECT_EQ(Input::GetTouches()[0].pointer, 1);
    // 0.5 of 640 is 320, and 0.25 down from the top is 0.75 up from the bottom: 360.
    EXPECT_EQ(Input::GetTouches()[0].position, Vec2(Width / 2.0, Height * 0.75));
    EXPECT_EQ(Input::GetTouches()[1].pointer, 2);
    // The made-up mouse press lies on the same spot as the first finger; had it counted, there
    // would be three events.
    EXPECT_EQ(Input::GetEvents().size(), 2u);

    // A number is free again once its finger lifts.
    SendFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    // Finger 99 still holds number 2, so the new finger gets the lowest free one, 1, and not 3.
    SendFinger(SDL_FINGERDOWN, 55, 1, 1);
    Poll();
    EXPECT_EQ(Input::GetTouches().back().pointer, 1);
}

TEST_F(WindowTest, LosingTheFocusReleasesEverything) {
    Send(SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_w}}});
    SendFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Poll();
    EXPECT_TRUE(Input::IsKeyHeld(Key::W));

    // No key-up or finger-up is sent, so the loss of focus alone must let go of both.
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Poll();
    EXPECT_FALSE(Input::IsKeyHeld(Key::W));
    EXPECT_FALSE(Input::IsButtonHeld());
}

TEST_F(WindowTest, ClosingTheWindowAsksToQuit) {
    SendWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Poll();
    EXPECT_TRUE(Host::IsQuitRequested());
}

TEST(WindowErrorTest, NoDisplayIsOneClearLineAndNothingElse) {
    const ScopedVariable x11("DISPLAY", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    // Wayland's library prints a complaint of its own when it is asked without a runtime folder.
    const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", nullptr);
    // The cast gives both entries one type, without which the list's type could not be deduced. A
    // null driver unsets the variable, so SDL picks a driver by itself.
    for (const char* driver : {"no-such-display", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(driver ? driver : "no driver named");
        const ScopedVariable drivers("SDL_VIDEODRIVER", driver);
        testing::internal::CaptureStderr();
        try {
            Window window{Window::Options{"test", Width, Height, false}};
            ADD_FAILURE() << "opened";
        } catch (const HostError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("There is no display"));
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
        }
        // Ends the capture begun in this round; it has to, as googletest allows only one capture
        // of stderr at a time.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

} // namespace
} // namespace gatewake
