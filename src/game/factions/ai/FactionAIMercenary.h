#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class AIGroup;
class Faction;
class FactionAIBase;
class Person;

/// The contract of a hired mercenary faction: it takes on its employer's enemies while the hire runs and makes its
/// peace when it ends.
class FactionAIMercenary {
public:
    /// Factions with `Greed` above this leave at the end of the hire even in mid-fight.
    static constexpr float GreedyLeaveThreshold = 0.7f;

    /// Once per tick of the mercenary faction's AI.
    static void Update(FactionAIBase& factionAI);
    static bool CanGroupBeHiredAsMercenaryByPerson(const FactionAIBase& factionAI, const AIGroup& mercenaryGroup,
                                                   const Person& person);
    /// Either side hostile to the other.
    static bool IsHostileWithMercenaryHirer(const FactionAIBase& factionAI);
    static bool MercenaryHireTimeExpired(const FactionAIBase& factionAI);
    static bool CanTimeoutMercenaryHire(const FactionAIBase& factionAI);
    static Ref<AIGroup> GetFirstUsableGroup(const FactionAIBase& factionAI);
    /// Says farewell through the leader, then ends the hire.
    static void OnMercenaryHireTimeExpired(FactionAIBase& factionAI);
    static void ClearMercenaryHireInfo(FactionAIBase& factionAI);
    /// Sends every group to repair or home.
    static void OrderMercenaryAfterHire(FactionAIBase& factionAI);
    static void OnMercenaryHireFactionChanged(FactionAIBase& factionAI);
    static void ForceEnemiesToMakePeace(FactionAIBase& factionAI);
    static void MakePeaceWithAIEnemiesOneWay(FactionAIBase& factionAI);
    static void InvalidateProtectObjectives(FactionAIBase& factionAI);

    /// Between games.
    static void ClearWorkList();

private:
    /// Cleared before each use. Reset between games.
    static std::vector<Ref<Faction>> factions;
};

} // namespace gatewake
