#pragma once

namespace gatewake {

class AIGroup;
class Unit;

/// A group's simple chance, 0 to 1, of winning a fight: 0.5 at equal strength, 1 at twice the strength or more.
class AICombatProbabilityCalculator {
public:
    static float GetSimpleGroupProbabilityAgainstRating(const AIGroup& group, float enemyCombatRating);
    static float GetSimpleGroupProbabilityAgainstGroup(const AIGroup& group, const AIGroup& otherGroup);
    /// Against the unit's whole group when its pilot is in one, otherwise against its class's rating.
    static float GetSimpleGroupProbabilityAgainstUnitOrUnitGroup(const AIGroup& group, const Unit& unit);
};

} // namespace gatewake
