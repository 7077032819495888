/*
 * Owns a faction's bounty items and hands out references to them, which hold only while the item
 * stays on the board. Each lookup goes through GetExistingBounty, a linear search by person that
 * also finds items already paid down to 0. Only AddBounty and RemoveBounty stamp the change time.
 */
#include "game/factions/bounties/FactionBountyBoard.h"

#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/universe/persons/Person.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(FactionBountyBoard);

void FactionBountyBoard::SetBountyItems(std::vector<std::unique_ptr<FactionBountyItem>> value) {
    bountyItems = std::move(value);
}

Ref<FactionBountyItem> FactionBountyBoard::AddBounty(Faction& source, Person& pilot, int bounty) {
    if (bounty <= 0)
        return nullptr;
    // A second bounty raises the first: 1,000 and then 500 leave one item of 1,500 in its old
    // position. An item at 0 is reused the same way.
    Ref<FactionBountyItem> item = GetExistingBounty(pilot);
    if (item) {
        item->Bounty += bounty;
    } else {
        auto created = std::make_unique<FactionBountyItem>();
        created->Source = source;
        created->person = pilot;
        created->Bounty = bounty;
        // Taken before the move empties the pointer; the item itself stays at the same address
        // when its owner moves into the list.
        item = *created;
        bountyItems.push_back(std::move(created));
    }
    lastChangedTime = static_cast<float>(Time::Now());
    return item;
}

Ref<FactionBountyItem> FactionBountyBoard::GetExistingBounty(const Person& pilot) const {
    for (const std::unique_ptr<FactionBountyItem>& item : bountyItems)
        if (item && item->person.Get() == &pilot)
            return *item;
    return nullptr;
}

bool FactionBountyBoard::HasBounty(const Person& pilot) const {
    Ref<FactionBountyItem> item;
    return TryGetBounty(pilot, item);
}

bool FactionBountyBoard::TryGetBounty(const Person& pilot, Ref<FactionBountyItem>& item) const {
    item = GetExistingBounty(pilot);
    return item && item->Bounty > 0;
}

void FactionBountyBoard::RemoveBounty(FactionBountyItem& item) {
    // Matches by address and destroys the item, so the caller's reference must not be used
    // afterwards.
    std::erase_if(bountyItems, [&](const std::unique_ptr<FactionBountyItem>& held) { return held.get() == &item; });
    lastChangedTime = static_cast<float>(Time::Now());
}

void FactionBountyBoard::RemoveBountiesOnPerson(const Person& pilot) {
    std::erase_if(bountyItems,
                  [&](const std::unique_ptr<FactionBountyItem>& item) { return item && item->person.Get() == &pilot; });
}

void FactionBountyBoard::SetFaction(Faction* value) {
    faction = value;
}

void FactionBountyBoard::TrimInvalids() {
    std::erase_if(bountyItems,
                  [](const std::unique_ptr<FactionBountyItem>& item) { return !item || !item->IsValid(); });
}

} // namespace gatewake
