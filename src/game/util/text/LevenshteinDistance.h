#pragma once

#include <string_view>

namespace gatewake {

/// The edit distance with which the sector namer rejects a name too close to an existing one.
class LevenshteinDistance {
public:
    /// Case-sensitive, by characters; any length.
    static int Dist(std::string_view s, std::string_view t);
};

} // namespace gatewake
