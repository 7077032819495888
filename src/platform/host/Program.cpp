/*
 * Turns the command line into options, brings the game up step by step and runs its frames. Parse
 * fills a ProgramOptions from a table of rules, and the Program constructor then sets up the host,
 * content, preferences and random numbers, followed by the window, renderer and sound where the
 * presentation wants them. State records what was opened, and drawing and shutdown both go by it.
 * Start must follow construction to ask for the first scene; RunFrame and RunUntilQuit then
 * advance the game.
 */
#include "platform/host/Program.h"

#include "platform/audio/Audio.h"
#include "platform/content/Resources.h"
#include "platform/core/DataNode.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <random>
#include <thread>

namespace gatewake {

namespace {

constexpr const char* WindowTitle = "Gatewake";
constexpr const char* PreferencesFileName = "preferences.txt";
constexpr int MaxWindowSide = 16384;
/// Keeps a display without vertical sync, or a run without one, from spinning the processor.
constexpr double MinFrameSeconds = 1.0 / 240;
/// Freed memory stays with the program: giving it back to the system and faulting it in again costs a drawn frame
/// several times its time.
constexpr int KeptFreeBytes = 1 << 30;
/// Blocks up to this size come from the heap rather than from their own mapping, for the same reason.
constexpr int UnmappedBlockBytes = 32 << 20;
/// The sound library's own log, which a player who sets it keeps; at 0 it prints nothing.
constexpr const char* SoundLogVariable = "ALSOFT_LOGLEVEL";
constexpr const char* QuietSoundLog = "0";
constexpr const char* AlsaLibrary = "libasound.so.2";

// Gives a number only when the text is a number from end to end: "12x" stops at the x and gives
// nothing, as do "", " 12", "+12" and a value too big for the type.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// An empty folder is refused because ChooseDataFolder reads an empty path as the option not being
// given.
void SetDataFolder(ProgramOptions& options, std::string_view value) {
    if (value.empty())
        throw HostError("--data-dir needs a folder.");
    options.dataFolder = value;
}

// The unsigned type makes "-1" unreadable, so it is refused rather than wrapped to a huge seed.
void SetSeed(ProgramOptions& options, std::string_view value) {
    options.seed = ParseWhole<std::uint64_t>(value);
    if (!options.seed)
        throw HostError(Format("--seed takes a whole number from 0 up, not \"{0}\".", value));
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is no number. The options change only once both sides have passed.
void SetSize(ProgramOptions& options, std::string_view value) {
    const std::size_t cross = value.find('x');
    const auto width = ParseWhole<int>(value.substr(0, cross));
    // Without an x, `cross + 1` would wrap to 0 and read the whole text again, so that "720" would
    // pass as 720x720.
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseWhole<int>(value.substr(cross + 1));
    const auto isSide = [](std::optional<int> side) { return side && *side > 0 && *side <= MaxWindowSide; };
    if (!isSide(width) || !isSide(height))
        throw HostError(Format("--size takes a width and a height in pixels such as 1280x720, not \"{0}\".", value));
    options.width = *width;
    options.height = *height;
}

void SetTouch(ProgramOptions& options, std::string_view) {
    options.isTouch = true;
}

struct OptionRule {
    std::string_view name;
    bool takesValue;
    void (*apply)(ProgramOptions& options, std::string_view value);
};

// Names must match in full, so "--seed=5" is an unknown option. A new row also needs its text in
// ProgramOptions::Summary and Descriptions.
constexpr OptionRule SharedOptions[] = {
    {"--data-dir", true, &SetDataFolder},
    {"--seed", true, &SetSeed},
    {"--size", true, &SetSize},
    {"--touch", false, &SetTouch},
};

// A lone "-" is not an option and goes to `rest`.
bool IsOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

// Each draw gives 32 bits, one for each half. The cast comes before the shift because a 32-bit
// value cannot be shifted by 32.
std::uint64_t MakeSeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) | device();
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card is a normal case, and the game says so in one line of its own; the sound libraries
/// would each add lines of theirs at every start. The sound system's library stays loaded so that the silence holds
/// when the sound library opens it.
void QuietSoundLibraries() {
    if (std::getenv(SoundLogVariable))
        return;
    setenv(SoundLogVariable, QuietSoundLog, 0);
    void* alsa = dlopen(AlsaLibrary, RTLD_NOW);
    if (!alsa)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaMessage);
}

// A folder given by option wins in every presentation. An empty result makes the constructor skip
// Preferences::Open, so nothing is stored.
std::filesystem::path ChooseDataFolder(const ProgramOptions& options, Presentation presentation) {
    if (!options.dataFolder.empty())
        return options.dataFolder;
    return presentation == Presentation::Windowed ? Host::GetDefaultDataFolder() : std::filesystem::path();
}

} // namespace

ProgramOptions ProgramOptions::Parse(std::span<char* const> arguments, std::span<const std::string_view> ownFlags) {
    ProgramOptions options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Moves the loop's own index on, so the value is not read again as an argument: in "--seed
        // 7 map", 7 goes to SetSeed and the loop resumes at "map".
        const auto takeValue = [&]() -> std::string_view {
            if (i + 1 == arguments.size())
                throw HostError(Format("{0} needs a value.", argument));
            return arguments[++i];
        };
        if (const auto rule = std::ranges::find(SharedOptions, argument, &OptionRule::name);
            rule != std::end(SharedOptions)) {
            rule->apply(options, rule->takesValue ? takeValue() : std::string_view());
        } else if (std::ranges::find(ownFlags, argument) != ownFlags.end()) {
            options.rest.emplace_back(argument);
            options.rest.emplace_back(takeValue());
        } else if (IsOption(argument)) {
            throw HostError(Format("Unknown option {0}; the options are {1}.", argument, ProgramOptions::Summary));
        } else {
            options.rest.emplace_back(argument);
        }
    }
    return options;
}

struct Program::State {
    std::unique_ptr<Window> window;
    bool isRendererOpen = false;
    bool isAudioOpen = false;

    void Draw() const;
};

// Uses the host's current size, which follows the window as it is resized, not the size in the
// options. Callers check CanDraw first.
void Program::State::Draw() const {
    const Display& display = Host::GetDisplay();
    Renderer::Render(display.width, display.height);
}

// If this throws, ~Program does not run; only `state` is destroyed, which closes a window already
// opened.
Program::Program(const ProgramOptions& options, Presentation presentation) : state(std::make_unique<State>()) {
    mallopt(M_TRIM_THRESHOLD, KeptFreeBytes);
    mallopt(M_MMAP_THRESHOLD, UnmappedBlockBytes);

    Host::SetMobile(options.isTouch);
    // Changes a copy of the current display so that its other fields, such as the density, are
    // kept.
    Display display = Host::GetDisplay();
    display.width = options.width;
    display.height = options.height;
    Host::SetDisplay(display);

    const std::filesystem::path content = Resources::GetDefaultFolder();
    if (!Resources::Mount(content))
        throw HostError(Format("The game's content is missing: there is no folder {0}.", content.string()));

    const std::filesystem::path dataFolder = ChooseDataFolder(options, presentation);
    if (!dataFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dataFolder, error);
        if (error)
            throw HostError(Format("The data folder {0} cannot be made: {1}.", dataFolder.string(), error.message()));
        Host::SetDataFolder(dataFolder);
        Preferences::Open(dataFolder / PreferencesFileName);
    }

    // Tests whether a seed was given, not its value, so "--seed 0" counts. The log line lets a run
    // be repeated.
    const std::uint64_t seed = options.seed ? *options.seed : MakeSeed();
    Random::Shared().Seed(seed);
    Log::Info("The game's seed is {0}.", std::to_string(seed));

    if (presentation == Presentation::Headless)
        return;
    // Comes before the renderer because the window creates the GL context.
    state->window = std::make_unique<Window>(
        Window::Options{WindowTitle, options.width, options.height, presentation == Presentation::Offscreen});
    try {
        Renderer::Open();
    } catch (const std::runtime_error& error) {
        throw HostError(error.what());
    }
    state->isRendererOpen = true;
    if (presentation == Presentation::Windowed) {
        QuietSoundLibraries();
        // A false result is not an error: the game runs on without sound, and the destructor skips
        // Audio::Close.
        state->isAudioOpen = Audio::Open();
    }
}

// The window goes with `state` after this body, so the GL context still exists while the renderer
// closes.
Program::~Program() {
    Preferences::Flush();
    if (state->isAudioOpen)
        Audio::Close();
    if (state->isRendererOpen)
        Renderer::Close();
}

void Program::Start(std::string_view firstScene) {
    // Read here rather than in the frame that serves the load, so that a missing or broken first scene ends the
    // program with one line instead of leaving an empty window open.
    try {
        if (!Resources::Load(firstScene))
            throw HostError(Format("The game's content has no scene {0}.", firstScene));
    } catch (const ContentError& error) {
        throw HostError(error.what());
    }
    Scenes::Load(std::string(firstScene));
}

// Events come first so that this frame sees the newest input. The game advances even when nothing
// is drawn.
void Program::RunFrame(double realSeconds, bool draw) {
    if (state->window)
        state->window->PollEvents();
    FrameLoop::RunFrame(realSeconds);
    if (!draw || !CanDraw())
        return;
    state->Draw();
    state->window->Present();
}

// The first frame is given 0 seconds, each later one the time between the last two starts, sleep
// included. With 1 ms of work, about 3.2 ms of the 4.17 ms minimum is slept.
void Program::RunUntilQuit() {
    double frameStart = Host::ReadStopwatch();
    double lastFrameStart = frameStart;
    while (!Host::IsQuitRequested()) {
        RunFrame(frameStart - lastFrameStart);
        const double spare = MinFrameSeconds - (Host::ReadStopwatch() - frameStart);
        if (spare > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(spare));
        lastFrameStart = std::exchange(frameStart, Host::ReadStopwatch());
    }
}

// Draws afresh, without advancing the game, because a buffer's contents cannot be relied on after
// it has been presented.
bool Program::SaveScreenshot(const std::filesystem::path& file) {
    if (!CanDraw())
        return false;
    state->Draw();
    const Display& display = Host::GetDisplay();
    const std::vector<std::uint8_t> pixels = Renderer::ReadPixels(display.width, display.height);
    return WritePng(file, display.width, display.height, pixels);
}

bool Program::CanDraw() const {
    return state->window && state->isRendererOpen;
}

} // namespace gatewake
