#pragma once

#include <compare>

namespace gatewake {

/// A three-part version number, such as that of a save file's format; compared part by part.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = 0;

    auto operator<=>(const Version&) const = default;
};

} // namespace gatewake
