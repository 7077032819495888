#pragma once

#include "game/factions/bounties/FactionBountyItem.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace gatewake {

class Faction;
class Person;

/// The bounties a faction has placed, at most one per wanted person, in the order they were first placed. Every
/// faction has one beside it.
class FactionBountyBoard : public Component {
public:
    const std::vector<std::unique_ptr<FactionBountyItem>>& GetBountyItems() const { return bountyItems; }
    void SetBountyItems(std::vector<std::unique_ptr<FactionBountyItem>> value);
    /// None when refused.
    Ref<FactionBountyItem> AddBounty(Faction& source, Person& pilot, int bounty);
    Ref<FactionBountyItem> GetExistingBounty(const Person& pilot) const;
    /// An item exists and its bounty is above 0.
    bool HasBounty(const Person& pilot) const;
    /// `item` receives the existing item or none; true when it exists and its bounty is above 0.
    bool TryGetBounty(const Person& pilot, Ref<FactionBountyItem>& item) const;
    void RemoveBounty(FactionBountyItem& item);
    /// Drops the items on that person without touching the change time (a pay-off, not a change of the board).
    void RemoveBountiesOnPerson(const Person& pilot);
    bool HasAnyBounty() const { return !bountyItems.empty(); }
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Faction* value);
    /// Engine scaled clock of the last add or remove; the bounty screen refreshes when it changes.
    float GetLastChangedTime() const { return lastChangedTime; }
    /// Drops empty and invalid items, keeping the order; touches only the board.
    void TrimInvalids();

private:
    float lastChangedTime = 0;
    Ref<Faction> faction;
    std::vector<std::unique_ptr<FactionBountyItem>> bountyItems;
};

} // namespace gatewake
