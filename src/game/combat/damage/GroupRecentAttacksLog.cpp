/*
 * Remembers when AI groups were attacked, in two maps that `LogAttack` fills together: one entry
 * per group and attacker, and one per group for its latest attack by anyone. The queries compare
 * those times with the current game time. Entries do not expire; they are overwritten or dropped
 * by `Clear`.
 */
#include "game/combat/damage/GroupRecentAttacksLog.h"

#include "game/ai/groups/AIGroup.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(GroupRecentAttacksLog);

void GroupRecentAttacksLog::Describe(Fields& fields) {
    fields("RecentAttackTime", RecentAttackTime);
}

// Group 2 with unit 5 gives 8589934597, group 5 with unit 2 gives 21474836482. The casts through
// 32 bits keep a negative id from spilling into the other half.
std::uint64_t GroupRecentAttacksLog::GroupAttackerKey(int groupId, int inflictorUnitId) {
    // Ordered: group ids and unit ids share one range, so (group A, unit B) must not read as (group B, unit A).
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(groupId)) << 32) |
           static_cast<std::uint32_t>(inflictorUnitId);
}

void GroupRecentAttacksLog::LogAttack(AIGroup& group, Unit* inflictor) {
    const double now = Time::Now();
    if (inflictor) {
        GroupRecentAttackDetail& detail = recentAttacksByUnit[GroupAttackerKey(group.UniqueId, inflictor->UniqueId)];
        // An empty receiver marks an entry the map has just created.
        if (!detail.Receiver) {
            detail.InflictorUnitId = inflictor->UniqueId;
            detail.Receiver = &group;
        }
        detail.TimeOfAttack = now;
    }
    // Written even without an attacker, so such hits still count for `GroupRecentlyAttacked`.
    GroupRecentAttackDetail& latest = mostRecentAttacks[group.UniqueId];
    latest.Receiver = &group;
    latest.InflictorUnitId = inflictor ? inflictor->UniqueId : -1;
    latest.TimeOfAttack = now;
}

bool GroupRecentAttacksLog::GroupRecentlyAttacked(const AIGroup& group, float maxTime) const {
    const GroupRecentAttackDetail* latest = mostRecentAttacks.Find(group.UniqueId);
    return latest && Time::Now() - latest->TimeOfAttack < maxTime;
}

bool GroupRecentAttacksLog::GroupRecentlyAttackedBy(const AIGroup& group, const Unit& inflictor) const {
    const GroupRecentAttackDetail* detail =
        recentAttacksByUnit.Find(GroupAttackerKey(group.UniqueId, inflictor.UniqueId));
    return detail && Time::Now() - detail->TimeOfAttack < RecentAttackTime;
}

std::optional<double> GroupRecentAttacksLog::GetRecentTimeOfAttack(const AIGroup& group, const Unit& inflictor) const {
    const GroupRecentAttackDetail* detail =
        recentAttacksByUnit.Find(GroupAttackerKey(group.UniqueId, inflictor.UniqueId));
    // Empty only when no attack is recorded; `RecentAttackTime` is not applied, so the time may be
    // old.
    if (!detail)
        return std::nullopt;
    return detail->TimeOfAttack;
}

void GroupRecentAttacksLog::Clear() {
    recentAttacksByUnit.Clear();
    mostRecentAttacks.Clear();
}

} // namespace gatewake
