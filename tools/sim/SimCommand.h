#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gatewake {

/// The JSON object that a subcommand prints as its last line. Keys keep the order in which they were first set.
class SimResult {
public:
    template <class T>
    void Set(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            put(key, value ? "true" : "false");
        else if constexpr (std::is_integral_v<T>)
            put(key, std::to_string(value));
        else if constexpr (std::is_floating_point_v<T>)
            put(key, writeNumber(static_cast<double>(value)));
        else
            put(key, quote(value));
    }

    std::string ToJson() const;

private:
    static std::string writeNumber(double value);
    static std::string quote(std::string_view text);
    void put(std::string_view key, std::string json);

    std::vector<std::pair<std::string, std::string>> entries;
};

/// The checksum of a run's end state written out as text: the 16 hex digits of its 64-bit FNV-1a hash, which is short
/// and the same on every machine.
std::string ChecksumOf(std::string_view state);

/// The value of a subcommand's option that takes a whole number from `least` to `most`; anything else throws
/// `std::invalid_argument` with a message that names the option and its bounds.
int ParseWholeOption(const std::string& name, const std::string& value, int least,
                     int most = std::numeric_limits<int>::max());

/// The exit code of a run given options that it cannot run with, as with any command-line tool.
inline constexpr int UsageExitCode = 2;

/// A subcommand of `gatewake-sim`. Each one registers itself in its own source file:
/// `const SimCommand command{"content", "loads and checks every content file", {}, &RunContent};`.
class SimCommand {
public:
    /// Gets the arguments after the subcommand's name and fills in the result; returns the exit code.
    using Run = int (*)(std::span<const std::string> arguments, SimResult& result);

    /// `flags` are the options that the subcommand reads itself, each followed by one value, and `switches` those
    /// that take none. A subcommand that takes pictures runs with an offscreen renderer; one that takes them only
    /// when asked names in `drawingOptions` the flags and switches that ask.
    SimCommand(std::string_view name, std::string_view summary, std::vector<std::string_view> flags, Run run,
               bool drawsPictures = false, std::vector<std::string_view> switches = {},
               std::vector<std::string_view> drawingOptions = {});

    static std::span<const SimCommand* const> GetAll();
    static const SimCommand* Find(std::string_view name);

    std::string_view name;
    std::string_view summary;
    std::vector<std::string_view> flags;
    Run run;
    bool drawsPictures = false;
    std::vector<std::string_view> switches;
    std::vector<std::string_view> drawingOptions;

    /// Whether a run with these arguments, those after the subcommand's name, draws.
    bool DrawsPictures(std::span<const std::string> arguments) const;
};

} // namespace gatewake
