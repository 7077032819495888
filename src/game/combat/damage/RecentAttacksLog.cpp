/*
 * Sums recent damage per pair of units and lets it fade once the pair has been quiet. LogAttack
 * creates or tops up a record, the queries look it up by pair key, and Update visits a few records
 * a frame, dropping those that have faded to nothing. The map and the list share each record, so
 * whatever adds or removes one must change both.
 */
#include "game/combat/damage/RecentAttacksLog.h"

#include "game/universe/units/Unit.h"
#include "game/util/text/Helper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(RecentAttacksLog);

void RecentAttacksLog::Describe(Fields& fields) {
    fields("DissipationRate", DissipationRate);
    fields("MaxAttackValue", MaxAttackValue);
    fields("TimeBeforeDissipation", TimeBeforeDissipation);
}

void RecentAttacksLog::LogAttack(Unit& damagedUnit, Unit* inflictor, float damage) {
    if (!inflictor)
        return;
    const double now = Time::Now();
    // The key ignores who attacked whom, so a counter-attack adds to the same record.
    const std::uint64_t key = Helper::PairId(damagedUnit.UniqueId, inflictor->UniqueId);
    std::shared_ptr<RecentAttackDetail>* found = recentAttacks.Find(key);
    std::shared_ptr<RecentAttackDetail> detail = found ? *found : nullptr;
    if (!detail) {
        detail = std::make_shared<RecentAttackDetail>();
        detail->Inflictor = inflictor->UniqueId;
        detail->Receiver = damagedUnit.UniqueId;
        detail->LastUpdateTime = now;
        recentAttacks.Add(key, detail);
        recentAttacksList.push_back(detail);
    }
    // A new hit restarts the quiet period, which holds off the fade.
    detail->LastTimeOfAttack = now;
    // With the default cap of 100, a hit of 25 on a stored 90 leaves 100.
    detail->Damage = std::min(detail->Damage + damage, MaxAttackValue);
}

float RecentAttacksLog::GetRecentDamage(const Unit& damagedUnit, const Unit& inflictor) const {
    const std::shared_ptr<RecentAttackDetail>* detail =
        recentAttacks.Find(Helper::PairId(damagedUnit.UniqueId, inflictor.UniqueId));
    return detail ? (*detail)->Damage : 0;
}

bool RecentAttacksLog::IsUnitAttackingUnit(const Unit& inflictor, const Unit& damagedUnit) const {
    return GetRecentDamage(damagedUnit, inflictor) > 0;
}

std::optional<double> RecentAttacksLog::GetLastTimeOfAttack(const Unit& damagedUnit, const Unit& inflictor) const {
    const std::shared_ptr<RecentAttackDetail>* detail =
        recentAttacks.Find(Helper::PairId(damagedUnit.UniqueId, inflictor.UniqueId));
    if (!detail)
        return std::nullopt;
    return (*detail)->LastTimeOfAttack;
}

void RecentAttacksLog::Clear() {
    recentAttacks.Clear();
    recentAttacksList.clear();
    // The next update then starts at index 0.
    currentUpdateIndex = -1;
}

void RecentAttacksLog::Update() {
    if (recentAttacksList.empty())
        return;
    const int visits = std::min(MaxUpdatesPerFrame, static_cast<int>(recentAttacksList.size()));
    // Records visited this frame that are still listed; none is visited twice.
    int keptVisited = 0;
    for (int visit = 0; visit < visits; ++visit) {
        if (keptVisited >= static_cast<int>(recentAttacksList.size()))
            return;
        int index = currentUpdateIndex + 1;
        if (index >= static_cast<int>(recentAttacksList.size()))
            index = 0;
        currentUpdateIndex = index;
        // Removal moves later records down one place, so the cursor steps back. If index 3 goes,
        // the old 4 becomes 3 and is visited next.
        if (DissipateRecentAttack(index))
            ++keptVisited;
        else
            currentUpdateIndex = index - 1;
    }
}

bool RecentAttacksLog::DissipateRecentAttack(int index) {
    RecentAttackDetail& detail = *recentAttacksList[static_cast<std::size_t>(index)];
    const double now = Time::Now();
    if (now - detail.LastTimeOfAttack > TimeBeforeDissipation) {
        // Time is counted from this record's own last visit, so the rate holds however many frames
        // lie between visits: 10 points at 4 a second become 8 after half a second.
        const float damage = detail.Damage - DissipationRate * static_cast<float>(now - detail.LastUpdateTime);
        if (damage <= 0) {
            // The key is read from the record before the list lets go of it; `detail` must not be
            // used after the erase.
            recentAttacks.Remove(Helper::PairId(detail.Receiver, detail.Inflictor));
            recentAttacksList.erase(recentAttacksList.begin() + index);
            return false;
        }
        detail.Damage = damage;
    }
    // Also moved on while the pair is still within the quiet period, so that time is not charged
    // when the fade begins.
    detail.LastUpdateTime = now;
    return true;
}

} // namespace gatewake
