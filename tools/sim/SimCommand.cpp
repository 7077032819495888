/*
 * Keeps the list of the simulator's subcommands and the helpers that they share: strict reading of
 * whole numbers, a checksum of text and a small JSON writer. A SimCommand enters itself into one
 * list as it is constructed, and Find, GetAll and the constructors of later commands work on that
 * same list. SimResult stores each value already written as JSON, so ToJson has only to join the
 * pairs.
 */
#include "SimCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace gatewake {

namespace {

// A static inside the function is made on the first call, so a command built during static
// initialisation of another source file finds the list ready, whichever file is initialised first.
std::vector<const SimCommand*>& Registry() {
    static std::vector<const SimCommand*> commands;
    return commands;
}

} // namespace

std::string ChecksumOf(std::string_view state) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char character : state) {
        // Where char is signed, a byte such as 0xE9 would widen to a negative number and flip the
        // high bits of the hash; the cast keeps the result equal on all platforms.
        hash ^= static_cast<unsigned char>(character);
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

int ParseWholeOption(const std::string& name, const std::string& value, int least, int most) {
    int number = 0;
    // from_chars stops at the first character that is no digit, so the check of `end` is what
    // refuses "12x". Empty text, a leading space or plus sign, and a number too large for int are
    // refused as well.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size() && number >= least && number <= most)
        return number;
    const std::string range = most == std::numeric_limits<int>::max()
                                  ? "from " + std::to_string(least) + " up"
                                  : "from " + std::to_string(least) + " to " + std::to_string(most);
    throw std::invalid_argument(name + " takes a whole number " + range + ", not \"" + value + "\"");
}

std::string SimResult::ToJson() const {
    std::string json = "{";
    for (const auto& [key, value] : entries) {
        if (json.size() > 1)
            json += ", ";
        json += quote(key) + ": " + value;
    }
    return json + "}";
}

std::string SimResult::writeNumber(double value) {
    // JSON has no word for these.
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // 0.1 as "0.1", which fits well within the buffer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string SimResult::quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char Hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += Hex[c >> 4];
            quoted += Hex[c & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void SimResult::put(std::string_view key, std::string json) {
    const auto found = std::ranges::find(entries, key, &std::pair<std::string, std::string>::first);
    if (found != entries.end())
        found->second = std::move(json);
    else
        entries.emplace_back(std::string(key), std::move(json));
}

SimCommand::SimCommand(std::string_view name, std::string_view summary, std::vector<std::string_view> flags, Run run,
                       bool drawsPictures, std::vector<std::string_view> switches,
                       std::vector<std::string_view> drawingOptions)
    : name(name), summary(summary), flags(std::move(flags)), run(run), drawsPictures(drawsPictures),
      switches(std::move(switches)), drawingOptions(std::move(drawingOptions)) {
    // The list holds a bare pointer to this object, so a command must live as long as lookups are
    // made, as a namespace-scope constant does.
    auto& commands = Registry();
    // Listed by name, so that the usage line does not depend on the order in which files were linked.
    commands.insert(std::ranges::upper_bound(commands, name, {}, &SimCommand::name), this);
}

bool SimCommand::DrawsPictures(std::span<const std::string> arguments) const {
    return drawsPictures || std::ranges::any_of(arguments, [&](const std::string& argument) {
               return std::ranges::find(drawingOptions, argument) != drawingOptions.end();
           });
}

std::span<const SimCommand* const> SimCommand::GetAll() {
    return Registry();
}

const SimCommand* SimCommand::Find(std::string_view name) {
    const auto& commands = Registry();
    const auto found = std::ranges::find(commands, name, &SimCommand::name);
    return found == commands.end() ? nullptr : *found;
}

} // namespace gatewake
