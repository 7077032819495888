#pragma once

#include "platform/core/OrderedSet.h"
#include "platform/scene/Component.h"

namespace gatewake {

class FactionAIPatrolSettings;

/// The tuning of one computer-run faction's AI, beside the faction. Saved in a section of its own.
class FactionAISettings : public Component {
public:
    /// Filled with the patrol settings on the same object when left empty.
    Ref<FactionAIPatrolSettings> PatrolSettings;
    /// The ship builder does not keep the faction's credits reserve.
    bool IgnoreStationCreditsReserve = false;
    /// Other factions' AIs may buy ships at this faction's shipyards.
    bool AllowForeignFactionToUseDocks = true;
    bool RepairShips = true;
    bool UpgradeShips = true;
    /// A faction of one pilot and one ship: it keeps no allies and retires with its ship.
    bool PreferSingleShip = false;
    /// Normalized damage, 0 to 1, above which a ship needs repair.
    float RepairMinHullDamage = 0.2f;
    float RepairMinShieldDamage = 0.2f;
    /// Credits below which no repair is tried.
    int RepairMinCreditsBeforeRepair = 2000;
    /// Chance of placing a bounty; a negative value turns bounties off.
    float PreferenceToPlaceBounty = 0.5f;
    float LargeShipPreference = 0.25f;
    /// Credits granted each game-world day.
    int DailyIncome = 0;
    bool HostileWithAll = false;
    /// Size of a group formed from idle ships.
    int MaxGroupUnitCount = 1;
    int MinGroupUnitCount = 1;
    float OffensiveStance = 0.5f;
    float PreferenceToBuildStations = 0.5f;
    float PreferenceToBuildTurrets = 0.5f;

    void Describe(Fields& fields) override;

    /// Ids of units the AI must not crew.
    OrderedSet<int>& GetExcludedUnitIds() { return excludedUnitIds; }
    const OrderedSet<int>& GetExcludedUnitIds() const { return excludedUnitIds; }

private:
    OrderedSet<int> excludedUnitIds;
};

} // namespace gatewake
