#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace gatewake {

class Unit;

/// The engine's memory of recent damage between pairs of units, whichever attacked whom; it fades once a pair has
/// been quiet for a while. Pilots score their attackers by it.
class RecentAttacksLog : public Component {
public:
    /// Records visited by the update in one frame.
    static constexpr int MaxUpdatesPerFrame = 10;

    /// The damage between one pair of units.
    struct RecentAttackDetail {
        /// Accumulated and capped.
        float Damage = 0;
        /// The attacker of the first logged attack.
        int Inflictor = 0;
        /// The unit then damaged.
        int Receiver = 0;
        /// Game time of the last fade step or of creation.
        double LastUpdateTime = 0;
        double LastTimeOfAttack = 0;
    };

    /// Damage points that fade a second once a pair has been quiet long enough.
    float DissipationRate = 4;
    float MaxAttackValue = 100;
    /// Seconds without an attack before the damage starts to fade.
    float TimeBeforeDissipation = 30;

    void Describe(Fields& fields) override;

    void LogAttack(Unit& damagedUnit, Unit* inflictor, float damage);
    float GetRecentDamage(const Unit& damagedUnit, const Unit& inflictor) const;
    bool IsUnitAttackingUnit(const Unit& inflictor, const Unit& damagedUnit) const;
    std::optional<double> GetLastTimeOfAttack(const Unit& damagedUnit, const Unit& inflictor) const;
    void Clear();

private:
    void Update() override;
    /// Fades one record; false when it has faded away and was removed.
    bool DissipateRecentAttack(int index);

    /// Keyed by the pair of unit ids, the smaller in the low half.
    OrderedMap<std::uint64_t, std::shared_ptr<RecentAttackDetail>> recentAttacks;
    /// The same records, for the round-robin update.
    std::vector<std::shared_ptr<RecentAttackDetail>> recentAttacksList;
    int currentUpdateIndex = -1;
};

} // namespace gatewake
