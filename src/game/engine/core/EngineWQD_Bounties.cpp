#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"

#include <algorithm>

namespace gatewake {

void EngineWQD::AddBountyOnPerson(Person& person, FactionBountyItem& item) {
    std::vector<Ref<FactionBountyItem>>& items = bountiesByPlayer[person.UniqueId];
    if (std::ranges::find(items, Ref<FactionBountyItem>(item)) == items.end())
        items.push_back(item);
}

void EngineWQD::RemoveBounty(FactionBountyItem& item) {
    if (!item.person)
        return;
    const int personId = item.person->UniqueId;
    std::vector<Ref<FactionBountyItem>>* items = bountiesByPlayer.Find(personId);
    if (!items)
        return;
    std::erase(*items, Ref<FactionBountyItem>(item));
    if (items->empty())
        bountiesByPlayer.Remove(personId);
}

void EngineWQD::RemoveBountiesOnPerson(const Person& person) {
    bountiesByPlayer.Remove(person.UniqueId);
}

void EngineWQD::RemoveBountiesOnPersonPlacedByFaction(const Person& person, const Faction& faction) {
    std::vector<Ref<FactionBountyItem>>* items = bountiesByPlayer.Find(person.UniqueId);
    if (!items)
        return;
    std::erase_if(*items, [&](const Ref<FactionBountyItem>& item) { return item && item->Source == &faction; });
    if (items->empty())
        bountiesByPlayer.Remove(person.UniqueId);
}

bool EngineWQD::HasPersonGotBounty(const Person& person) const {
    return GetBountyCountOnPilot(person) > 0;
}

const std::vector<Ref<FactionBountyItem>>* EngineWQD::GetBountiesOnPerson(const Person& person) const {
    return bountiesByPlayer.Find(person.UniqueId);
}

int EngineWQD::GetBountyCountOnPilot(const Person& person) const {
    const std::vector<Ref<FactionBountyItem>>* items = GetBountiesOnPerson(person);
    return items ? static_cast<int>(items->size()) : 0;
}

bool EngineWQD::isBountyValid(const FactionBountyItem& item) {
    return item.person && item.person->IsActiveInGame() && item.Source;
}

int EngineWQD::GetBountyValueOnPerson(const Person& person) const {
    const std::vector<Ref<FactionBountyItem>>* items = GetBountiesOnPerson(person);
    if (!items)
        return 0;
    int total = 0;
    for (const Ref<FactionBountyItem>& item : *items)
        if (item && isBountyValid(*item))
            total += item->Bounty;
    return total;
}

void EngineWQD::UpdateBountyLastKnownPosition(const Person& person) {
    std::vector<Ref<FactionBountyItem>>* items = bountiesByPlayer.Find(person.UniqueId);
    if (!items)
        return;
    const Ref<Unit> ship = person.IsPilot() ? person.GetCurrentUnit() : nullptr;
    for (const Ref<FactionBountyItem>& item : *items) {
        if (!item)
            continue;
        item->LastKnownScene = person.GetSector();
        if (!ship)
            continue;
        item->LastKnownPilottedShip = ship;
        item->LastKnownPosition = ship->GetTransform().GetPosition();
    }
}

std::optional<BountyPilotLastKnownPosition> EngineWQD::GetBountyPilotLastKnownPosition(const Person& person) const {
    const std::vector<Ref<FactionBountyItem>>* items = GetBountiesOnPerson(person);
    if (!items)
        return std::nullopt;
    for (const Ref<FactionBountyItem>& item : *items)
        if (item && item->LastKnownScene && item->LastKnownPosition)
            return BountyPilotLastKnownPosition{item->LastKnownScene, *item->LastKnownPosition};
    return std::nullopt;
}

void EngineWQD::ProcessBounties(Person& killedPilot, Faction* attackerFaction) {
    // Granted first, so that the release refunds only what no killer collected.
    BountyHelper::GrantBounties(killedPilot, attackerFaction);
    BountyHelper::ReleaseBountiesOnPerson(killedPilot);
}

void EngineWQD::OnBountyPlacedOnPlayer(const Faction& faction, int bountyValue) {
    const Ref<UIController> ui = UIController::GetInstance();
    const Ref<HudQuickMsg> quickMsg = ui ? ui->GetQuickMsg() : nullptr;
    if (!quickMsg)
        return;
    quickMsg->AddMessage(Format("{0} bounty placed on you by {1}",
                                TextFormattingHelper::FormatCredits(bountyValue, false),
                                faction.GetShortNameElseLong()),
                         BountyOnPlayerMessageDelay);
}

} // namespace gatewake
