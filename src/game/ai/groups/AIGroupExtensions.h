#pragma once

namespace gatewake {

class AIGroup;

/// Questions about a whole group that walk its members' ships in member order, and the two cloak commands.
class AIGroupExtensions {
public:
    static bool IsPlayerFaction(const AIGroup& group);
    /// Members without a ship are skipped.
    static bool AreRepairsNeeded(const AIGroup& group, bool examineShields, bool examineComponents, float threshold);
    /// True for an empty group; a docked ship cannot cloak.
    static bool CanAllUnitsCloak(const AIGroup& group);
    /// Skips the cloaking phase.
    static void CloakAllUnitsImmediate(AIGroup& group);
    /// True as soon as any one ship is cloaked or cloaking.
    static bool AreAllUnitsCloakedOrDecloaking(const AIGroup& group);
    static int GetUnitsSaleCost(const AIGroup& group);
};

} // namespace gatewake
