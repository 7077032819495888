#pragma once

namespace gatewake {

class Faction;

/// Puts bounties on other factions' pilots at the start of a new game.
class FactionBountySeeder {
public:
    static void Seed(Faction& faction, float probabilityMultiplier);
    /// Credits.
    static int GetBountyValue(const Faction& faction, int bountyRefVBalue);
    /// Brings the last known place of every bounty on the faction's board up to where its pilot is now. A new game
    /// moves most groups along their way after the bounties are placed, and a board must send a hunter to where the
    /// pilot starts the game, not to where its ship stood before that.
    static void RefreshLastKnownPlaces(Faction& faction);

private:
    static constexpr int maxBountyItemsOnPilot = 2;
};

} // namespace gatewake
