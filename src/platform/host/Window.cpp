#include "platform/host/Window.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/Input.h"

#include <SDL.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#define GATEWAKE_CHECKS_LEAKS 1
#endif
#endif

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace gatewake {

namespace {

constexpr int GlMajorVersion = 3;
constexpr int GlMinorVersion = 0;
constexpr int DepthBits = 24;
constexpr int StencilBits = 8;
const std::string NoDisplay = "There is no display to open a window on";

// clang-format off
const std::unordered_map<SDL_Keycode, Key> Keys = {
    {SDLK_a, Key::A}, {SDLK_b, Key::B}, {SDLK_c, Key::C}, {SDLK_d, Key::D}, {SDLK_e, Key::E}, {SDLK_f, Key::F},
    {SDLK_g, Key::G}, {SDLK_h, Key::H}, {SDLK_i, Key::I}, {SDLK_j, Key::J}, {SDLK_k, Key::K}, {SDLK_l, Key::L},
    {SDLK_m, Key::M}, {SDLK_n, Key::N}, {SDLK_o, Key::O}, {SDLK_p, Key::P}, {SDLK_q, Key::Q}, {SDLK_r, Key::R},
    {SDLK_s, Key::S}, {SDLK_t, Key::T}, {SDLK_u, Key::U}, {SDLK_v, Key::V}, {SDLK_w, Key::W}, {SDLK_x, Key::X},
    {SDLK_y, Key::Y}, {SDLK_z, Key::Z},
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}, {SDLK_AC_BACK, Key::Escape},
};
// clang-format on

std::optional<MouseButton> ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

#ifdef GATEWAKE_CHECKS_LEAKS
/// The GL driver keeps some of what it allocates, which is not ours to free, and unloads itself before the leak
/// report, which then cannot tell whose it was. Keeping its libraries loaded lets the report name them, and the
/// check's suppressions pass over them.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name;
            for (const std::string_view part : {"dri", "gallium", "mesa", "LLVM", "EGL", "GLES"})
                if (name.find(part) != std::string_view::npos)
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepDriverLoaded() {}
#endif

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Asking for a driver by name is taken to be meant, even one that shows nothing.
bool IsDriverAsked() {
    return IsSet(SDL_HINT_VIDEODRIVER);
}

/// Without any of these no display server can answer, and asking Wayland's library anyway makes it print a complaint
/// of its own before the game's one line.
bool CanReachDisplayServer() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("XDG_RUNTIME_DIR");
}

/// SDL falls back on drivers that show nothing when no display server answers; a window there would be a
/// program that runs and cannot be seen.
bool IsWithoutDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !IsDriverAsked();
}

[[noreturn]] void Fail(std::string_view what) {
    throw HostError(Format("{0}: {1}", what, SDL_GetError()));
}

} // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* accelerometer = nullptr;
    /// Display pixels for each of the window's points, which differ on a high-density display.
    Vec2 pixelsPerPoint{1, 1};
    /// Numbers from 1 up for the fingers that are down; a number is free again once its finger lifts.
    std::unordered_map<SDL_FingerID, int> fingers;
    bool isTextWanted = false;

    ~Native();
    void UpdateDisplay();
    void OpenAccelerometer();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleSensor(const SDL_SensorEvent& event);
    void FollowTextWanted();
    Vec2 FromPoints(int x, int y) const;
    int NumberFinger(SDL_FingerID finger);
};

Window::Native::~Native() {
    if (accelerometer)
        SDL_SensorClose(accelerometer);
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

Window::Window(const Options& options) : native(std::make_unique<Native>()) {
    if (options.isOffscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else if (!IsDriverAsked() && !CanReachDisplayServer())
        throw HostError(NoDisplay + ": neither DISPLAY, WAYLAND_DISPLAY nor XDG_RUNTIME_DIR is set.");
    // Each kind of pointer reports itself once: the game treats the first finger as the mouse on its own terms.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Fail(NoDisplay);
    if (!options.isOffscreen && IsWithoutDisplay())
        throw HostError(NoDisplay + ": neither X11 nor Wayland answered.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!native->window)
        Fail("The window cannot be opened");
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context)
        Fail("There is no OpenGL ES 3 context here");
    KeepDriverLoaded();
    if (!options.isOffscreen && SDL_GL_SetSwapInterval(1) != 0)
        Log::Info("Frames are not synchronised with the display: {0}", SDL_GetError());

    native->UpdateDisplay();
    native->OpenAccelerometer();
}

Window::~Window() = default;

void Window::PollEvents() {
    native->FollowTextWanted();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        native->Handle(event);
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
}

void Window::Native::UpdateDisplay() {
    int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    if (pointsWide > 0 && pointsHigh > 0)
        pixelsPerPoint = Vec2(double(pixelsWide) / pointsWide, double(pixelsHigh) / pointsHigh);

    Display display = Host::GetDisplay();
    display.width = pixelsWide;
    display.height = pixelsHigh;
    // Keeps an injected density where the system knows none.
    float density = 0;
    const int screen = SDL_GetWindowDisplayIndex(window);
    if (screen >= 0 && SDL_GetDisplayDPI(screen, &density, nullptr, nullptr) == 0 && density > 0)
        display.density = density;
    Host::SetDisplay(display);
}

void Window::Native::OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            accelerometer = SDL_SensorOpen(i);
            return;
        }
    }
}

void Window::Native::FollowTextWanted() {
    // Text input stays on where typing needs no on-screen keyboard.
    if (!SDL_HasScreenKeyboardSupport() || Input::IsTextWanted() == isTextWanted)
        return;
    isTextWanted = Input::IsTextWanted();
    if (isTextWanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

Vec2 Window::Native::FromPoints(int x, int y) const {
    return Vec2(x * pixelsPerPoint.x, Host::GetDisplay().height - y * pixelsPerPoint.y);
}

int Window::Native::NumberFinger(SDL_FingerID finger) {
    if (const auto found = fingers.find(finger); found != fingers.end())
        return found->second;
    int number = 1;
    while (std::ranges::any_of(fingers, [&](const auto& entry) { return entry.second == number; }))
        ++number;
    fingers.emplace(finger, number);
    return number;
}

void Window::Native::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Host::RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return HandleKey(event.key);
    case SDL_TEXTINPUT:
        return Input::Push(TextEvent{event.text.text});
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::Push(PointerEvent{PointerEvent::Kind::Move, FromPoints(event.motion.x, event.motion.y)});
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            Input::Push(WheelEvent{event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1)});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
    case SDL_SENSORUPDATE:
        return HandleSensor(event.sensor);
    default:
        return;
    }
}

void Window::Native::HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        UpdateDisplay();
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Input::ReleaseAll();
    else if (event.event == SDL_WINDOWEVENT_CLOSE)
        Host::RequestQuit();
}

void Window::Native::HandleKey(const SDL_KeyboardEvent& event) {
    const auto found = Keys.find(event.keysym.sym);
    if (found != Keys.end())
        Input::Push(KeyEvent{found->second, event.type == SDL_KEYDOWN});
}

void Window::Native::HandleButton(const SDL_MouseButtonEvent& event) {
    const std::optional<MouseButton> button = ToButton(event.button);
    if (event.which == SDL_TOUCH_MOUSEID || !button)
        return;
    const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    Input::Push(PointerEvent{kind, FromPoints(event.x, event.y), PointerEvent::Mouse, *button});
}

void Window::Native::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Finger positions come from 0 to 1 across the window, from the top left.
    const Display& display = Host::GetDisplay();
    const Vec2 position(event.x * display.width, (1 - event.y) * display.height);
    const int number = NumberFinger(event.fingerId);
    const auto kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                      : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                   : PointerEvent::Kind::Move;
    if (kind == PointerEvent::Kind::Up)
        fingers.erase(event.fingerId);
    Input::Push(PointerEvent{kind, position, number});
}

void Window::Native::HandleSensor(const SDL_SensorEvent& event) {
    if (!accelerometer || event.which != SDL_SensorGetInstanceID(accelerometer))
        return;
    // SDL gives the push that holds the device up, in m/s²; the game wants gravity's pull, in g.
    const double toG = -1.0 / SDL_STANDARD_GRAVITY;
    Input::SetAcceleration(Vec3(event.data[0] * toG, event.data[1] * toG, event.data[2] * toG));
}

} // namespace gatewake
