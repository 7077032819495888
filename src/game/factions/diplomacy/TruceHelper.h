#pragma once

namespace gatewake {

class Faction;
class FactionAIBase;
class Person;

/// Prices and carries out a truce between the player and a hostile faction: the player pays tribute, the faction
/// withdraws its bounties on the player's pilot, and both sides make peace.
class TruceHelper {
public:
    /// Credits of the price when the poorer side is worth nothing.
    static constexpr int MinTruceCost = 500;
    /// Credits of the price's rounding step.
    static constexpr int TruceCostRounding = 500;
    /// The net worth of the poorer side at and above which the price stops growing.
    static constexpr double TruceCostNetWorthCap = 30e6;
    /// Credits asked at neutral opinion between factions at the cap.
    static constexpr double TruceCostScale = 1e6;

    static int CalculateTruceCost(Faction& requestor, FactionAIBase& factionAI);
    /// Does not compare the cost with the player's balance.
    static void PlayerMakeTruceWithCreditsExchange(Faction& playerFaction, Person* playerPilot, Faction& otherFaction,
                                                   int costToPlayer);
    static void PlayerMakeTruce(Faction& playerFaction, Person* playerPilot, Faction& otherFaction);
};

} // namespace gatewake
