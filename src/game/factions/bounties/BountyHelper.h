#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class EngineWQD;
class Faction;
class FactionBountyItem;
class Person;
class Unit;

/// Places, grants, releases and pays off bounties, keeping each faction's board and the engine's index per person in
/// step. On a kill, grant before releasing; check before placing.
class BountyHelper {
public:
    /// None when refused.
    static Ref<FactionBountyItem> AddBounty(Faction& source, Person& person, int bounty);
    static Ref<FactionBountyItem> AddBountyWithRounding(Faction& source, Person& person, float bounty);
    static int RoundBountyToNearest(float bounty);
    static bool CanFactionPlaceBounty(const Faction& faction, int bountyValue);
    static void PlaceBountyWithNotifications(Faction& sourceFaction, Person& target, int bountyValue);
    static void GrantBounties(Person& killedPerson, Faction* attackerFaction);
    static void ReleaseBountiesOnPerson(Person& person);
    static void ReleaseBountiesOnPersonPlacedByFaction(Person& person, Faction& faction);
    static void PayOffBountyPlacedByFaction(EngineWQD& engine, Person& targetPerson, Faction& bountyPlacingFaction);
    /// Credits.
    static int GetTotalBountyPlacedOnPersonByFaction(const Person& person, const Faction& faction);
    static void RemoveBountiesPlacedByFaction(Faction& faction);
    static void RemoveBountiesPlacedByFactionOnPerson(Faction& faction, Person& person);
    static bool IsBountyPlacedOnUnitPilot(const Unit& unit);

private:
    static void releaseItemInternal(FactionBountyItem& item);
};

} // namespace gatewake
