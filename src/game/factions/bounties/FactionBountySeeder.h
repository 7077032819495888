#pragma once

namespace gatewake {

class Faction;

/// Puts bounties on other factions' pilots at the start of a new game.
class FactionBountySeeder {
public:
    static void Seed(Faction& faction, float probabilityMultiplier);
    /// Credits.
    static int GetBountyValue(const Faction& faction, int bountyRefVBalue);

private:
    static constexpr int maxBountyItemsOnPilot = 2;
};

} // namespace gatewake
