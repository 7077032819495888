#pragma once

#include <compare>
#include <string>

namespace gatewake {

/// A version number of the game or of a save format, compared part by part.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    int Revision = 0;

    /// "1.6.1.0".
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

} // namespace gatewake
