#include "game/ai/pilots/AICombatProbabilityCalculator.h"

#include "game/ai/groups/AIGroup.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Scalar.h"

namespace gatewake {

namespace {

/// A ratio of ratings at which a group is sure to win.
constexpr float MaxRatingRatio = 2;

} // namespace

// Against no strength at all a group is sure to win, also when it has none itself.
float AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstRating(const AIGroup& group,
                                                                            float enemyCombatRating) {
    if (enemyCombatRating <= 0)
        return 1;
    return Clamp(group.GetSimpleCombatRating() / enemyCombatRating, 0.0f, MaxRatingRatio) * 0.5f;
}

float AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstGroup(const AIGroup& group,
                                                                           const AIGroup& otherGroup) {
    return GetSimpleGroupProbabilityAgainstRating(group, otherGroup.GetSimpleCombatRating());
}

float AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstUnitOrUnitGroup(const AIGroup& group,
                                                                                     const Unit& unit) {
    if (const Ref<AIGroup> otherGroup = UnitExtensions::GetGroupFromCurrentPilot(unit))
        return GetSimpleGroupProbabilityAgainstGroup(group, *otherGroup);
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return GetSimpleGroupProbabilityAgainstRating(group, unitClass ? unitClass->CombatRating : 0);
}

} // namespace gatewake
