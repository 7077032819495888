#pragma once

namespace gatewake {

class AIGroup;
class Faction;
class Unit;

/// Decides which of a faction's groups go for repairs and sends them.
class FactionAIRepairer {
public:
    /// Chance that a group with a home base first returns there; bandits always do.
    static constexpr float ReturnToBaseBeforeRepairChance = 0.5f;

    bool HasEnoughCreditsToAttemptRepairs(const Faction& faction) const;
    /// A damaged hull the faction can pay for, on a group not already going for repairs, with a station within its
    /// reach that would mend it.
    bool EvaluateGroupNeedsRepair(const Faction& faction, const AIGroup& group) const;
    /// Whether a station with repair facilities that is not hostile to the faction lies within the group's jumps of
    /// its home. Without one, as in a battle's lone sector, a repair order would drop the group's orders and stand
    /// idle until it timed out.
    bool HasRepairStationWithinReach(const Faction& faction, const AIGroup& group) const;
    /// Replaces the group's orders with a repair, after a trip home when it is due one.
    void RepairGroup(AIGroup& group) const;
    /// Any repair order, active or queued, of either repair kind.
    bool IsRepairingGroup(const AIGroup& group) const;
    bool UnitIsInNeedOfRepair(const Faction& faction, const Unit& unit) const;
    bool GroupShouldReturnToBaseBeforeRepair(const AIGroup& group) const;
};

} // namespace gatewake
