#pragma once

#include <string>

namespace gatewake {

class Faction;
class Person;

/// Fills the placeholder tokens of a welcome text.
class DynamicCommsMessageSubstitutions {
public:
    /// The "we or I" token becomes "I" for a faction whose AI prefers single ships and "We" otherwise; then the player
    /// name token becomes the player pilot's name. Exact and case-sensitive.
    static std::string Substitute(std::string message, const Person* playerPilot, const Faction& aiFaction);
};

} // namespace gatewake
