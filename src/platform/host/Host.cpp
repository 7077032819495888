/*
 * Keeps what is known of the device and the run in one file-wide record, which static accessors
 * read and replace, and asks the system afresh for time and memory. A setter tells nobody of the
 * change; readers meet it at their next call. The default data folder is only worked out and
 * returned, and counts once a caller hands it to `SetDataFolder`.
 */
#include "platform/host/Host.h"

#include "platform/core/StaticReset.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

namespace gatewake {

namespace {

/// A line of the process's status, in kilobytes, as megabytes.
double readStatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The key includes its colon, and `std::stod` skips the blanks after it and stops at the unit:
    // "VmRSS:  20480 kB" gives 20480 / 1024 = 20. If the file cannot be opened, the loop ends at
    // once and the result is 0.
    while (std::getline(status, line))
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

/// The folder below the user's data folder that holds this game's files.
constexpr const char* GameFolderName = "gatewake";

struct HostState {
    Display display;
    bool isMobile = false;
    std::filesystem::path dataFolder;
    bool isQuitRequested = false;
};

HostState host;

const StaticReset reset{[] { host = HostState(); }};

const char* ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so an empty XDG_DATA_HOME falls through to HOME instead
    // of yielding a relative path.
    return value && *value ? value : nullptr;
}

} // namespace

const Display& Host::GetDisplay() {
    return host.display;
}

void Host::SetDisplay(const Display& display) {
    host.display = display;
}

bool Host::IsMobile() {
    return host.isMobile;
}

void Host::SetMobile(bool mobile) {
    host.isMobile = mobile;
}

const std::filesystem::path& Host::GetDataFolder() {
    return host.dataFolder;
}

void Host::SetDataFolder(std::filesystem::path folder) {
    host.dataFolder = std::move(folder);
}

std::filesystem::path Host::GetDefaultDataFolder() {
    // As the XDG base directory rules have it: $XDG_DATA_HOME, else ~/.local/share.
    if (const char* dataHome = ReadEnvironment("XDG_DATA_HOME"))
        return std::filesystem::path(dataHome) / GameFolderName;
    if (const char* home = ReadEnvironment("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / GameFolderName;
    return std::filesystem::current_path() / GameFolderName;
}

DateTime Host::GetLocalTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of the second that `std::tm` cannot hold: 1700000000250 ms leaves 250, added below
    // as 0.25 s. It comes from the same `now` as the calendar fields.
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
        .AddSeconds(static_cast<double>(milliseconds.count()) / 1000);
}

double Host::ReadStopwatch() {
    using namespace std::chrono;
    // Set by the first call, so readings count from then, not from the program's start; only
    // differences between them carry meaning.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

double Host::ReadResidentMegabytes() {
    return readStatusMegabytes("VmRSS:");
}

double Host::ReadPeakResidentMegabytes() {
    return readStatusMegabytes("VmHWM:");
}

void Host::RequestQuit() {
    host.isQuitRequested = true;
}

bool Host::IsQuitRequested() {
    return host.isQuitRequested;
}

void Host::CancelQuit() {
    host.isQuitRequested = false;
}

} // namespace gatewake
