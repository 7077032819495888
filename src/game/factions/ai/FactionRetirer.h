#pragma once

#include <string>

namespace gatewake {

class Faction;

/// Takes a computer-run faction that has lost everything out of the game, with news when it was a big one.
class FactionRetirer {
public:
    static bool ShouldRetireFaction(const Faction& faction);
    static bool IsFactionOldEnoughToRetire(const Faction& faction);
    static bool EnoughTimeSinceNoBuiltUnits(const Faction& faction);
    /// Does nothing while the faction is already retiring: the kills it makes report losses that would retire it again.
    static void RetireFaction(Faction& faction);
    static bool ShouldShowFactionRetireMessage(const Faction& faction);
    static void CreateFactionRetireMessage(Faction& faction);
    static std::string GetFactionRetiresSubject();
    static bool IsRetiring(const Faction& faction);
};

} // namespace gatewake
