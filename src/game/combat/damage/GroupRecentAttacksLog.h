#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>

namespace gatewake {

class AIGroup;
class Unit;

/// The engine's memory of which AI groups were attacked lately, and by whom.
class GroupRecentAttacksLog : public Component {
public:
    /// One attack on a group.
    struct GroupRecentAttackDetail {
        /// -1 when there was no attacker unit.
        int InflictorUnitId = -1;
        Ref<AIGroup> Receiver;
        /// Game time of the latest attack.
        double TimeOfAttack = 0;
    };

    /// Seconds an attack by a given unit counts as recent.
    float RecentAttackTime = 20;

    void Describe(Fields& fields) override;

    void LogAttack(AIGroup& group, Unit* inflictor);
    /// Seconds of game time.
    bool GroupRecentlyAttacked(const AIGroup& group, float maxTime) const;
    bool GroupRecentlyAttackedBy(const AIGroup& group, const Unit& inflictor) const;
    std::optional<double> GetRecentTimeOfAttack(const AIGroup& group, const Unit& inflictor) const;
    void Clear();

    /// Group id in the high half, attacker unit id in the low half.
    static std::uint64_t GroupAttackerKey(int groupId, int inflictorUnitId);

private:
    /// Keyed by group id and attacker unit id, in that order.
    OrderedMap<std::uint64_t, GroupRecentAttackDetail> recentAttacksByUnit;
    /// Keyed by group id.
    OrderedMap<int, GroupRecentAttackDetail> mostRecentAttacks;
};

} // namespace gatewake
