#pragma once

namespace gatewake {

/// The country that a generated person's first and last names come from.
enum class CountryOrigin : int {
    Unknown = 0,
    English = 1,
    Italian = 2,
    Spanish = 3,
    German = 4,
};

} // namespace gatewake
