#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Vec2.h"

#include <filesystem>

namespace gatewake {

/// The screen that the game draws on, as the window last found it or as a test or a run without a window set it.
struct Display {
    /// In pixels.
    int width = 1280;
    int height = 720;
    /// Pixels an inch; 0 when unknown.
    float density = 0;

    Vec2 GetSize() const { return Vec2(width, height); }
};

/// The device that the game runs on. Without a window it is a 1280x720 desktop.
class Host {
public:
    static const Display& GetDisplay();
    static void SetDisplay(const Display& display);

    /// Played by touch and tilt rather than with a mouse and keys.
    static bool IsMobile();
    static void SetMobile(bool mobile);

    /// Where saves and preferences go. Empty in a run that stores nothing.
    static const std::filesystem::path& GetDataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    /// The usual place for this user's data.
    static std::filesystem::path GetDefaultDataFolder();

    /// The wall clock, in local time. Game rules never read it.
    static DateTime GetLocalTime();
    /// Seconds on a steady clock, for pacing and measuring frames.
    static double ReadStopwatch();
    /// The process's resident memory in megabytes, now or at its peak, for measuring; 0 where the system does not
    /// tell.
    static double ReadResidentMegabytes();
    static double ReadPeakResidentMegabytes();

    /// Ends the program after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    static void CancelQuit();
};

} // namespace gatewake
