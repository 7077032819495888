#pragma once

#include "platform/host/Window.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// The options that the game and its tools share.
struct ProgramOptions {
    /// For messages that list the options.
    static constexpr std::string_view Summary = "--data-dir DIR, --seed N, --size WxH and --touch";
    /// What each option does, a line each, for a program's --help.
    static constexpr std::string_view Descriptions =
        "  --data-dir DIR  keeps saves and preferences in DIR (else in $XDG_DATA_HOME/gatewake)\n"
        "  --seed N        starts the random numbers from N: the same choices make the same universe\n"
        "  --size WxH      opens the window W pixels wide and H high (1280x720 unless given)\n"
        "  --touch         plays as on a touch device: taps target, buttons turn the ship\n";

    /// Where saves and preferences go. When empty, a windowed run uses the user's usual folder and a run without a
    /// window stores nothing, so that tools and play-throughs never touch the player's files.
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    int width = 1280;
    int height = 720;
    /// Answers "mobile" on a desktop: touch controls and tilt.
    bool isTouch = false;
    /// What is left after the shared options, in order.
    std::vector<std::string> rest;

    /// `arguments` are those of `main`, the program's name first. Throws a `HostError` on an unknown option or a bad
    /// value. Options that a tool takes itself, such as "--ships", are named in `ownFlags`: each is followed by one
    /// value, and both are passed on in `rest`.
    static ProgramOptions Parse(std::span<char* const> arguments, std::span<const std::string_view> ownFlags = {});
};

/// How a program shows the game.
enum class Presentation {
    /// Nothing is drawn and no device is opened; the game runs all the same.
    Headless,
    /// Drawn into an image that is never shown, for screenshots; needs no display server.
    Offscreen,
    /// A real window, with sound.
    Windowed,
};

/// The game's run from start-up to exit: host, content, preferences, renderer and sound set up once, then frames.
/// The game, `gatewake-drive` and `gatewake-sim` all run it, so that they play the same game.
class Program {
public:
    /// Mounts the content and opens the window and devices. Throws a `HostError` with one clear line when the
    /// content is missing or there is no GL context.
    Program(const ProgramOptions& options, Presentation presentation);
    ~Program();

    /// Loads the scene that the game begins with. Throws a `HostError` with one clear line when it is missing or
    /// broken.
    void Start(std::string_view firstScene = "Scenes/Splash");

    /// One frame of that many real seconds, and draws it unless told not to.
    void RunFrame(double realSeconds, bool draw = true);
    /// Frames paced by the real clock until the player quits.
    void RunUntilQuit();

    /// Draws the present frame and writes it as a PNG. False without a renderer.
    bool SaveScreenshot(const std::filesystem::path& file);
    bool CanDraw() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace gatewake
