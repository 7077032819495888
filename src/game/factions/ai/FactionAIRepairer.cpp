/*
 * Settles whether a group is worth sending to a repair station and swaps its orders for a repair
 * trip. EvaluateGroupNeedsRepair turns down groups already on such a trip, looks for a damaged
 * ship the faction can pay for and asks HasRepairStationWithinReach for somewhere to go.
 * RepairGroup repeats none of those checks and simply rebuilds the queue. The thresholds come from
 * the faction's AI settings, and a faction without settings gets a no from the tests that read
 * them. The state kept between calls is the cache of repair-order casts.
 */
#include "game/factions/ai/FactionAIRepairer.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"
#include "game/ai/objectives/definitions/economy/RepairGroupObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/navigation/SectorFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/KeptFinds.h"

#include <limits>

namespace gatewake {

namespace {

// May be null, so callers test the result before they read a threshold.
const FactionAISettings* settingsOf(const Faction& faction) {
    return faction.AISettings.Get();
}

// A station needs an owner to count: one without a faction is passed over even if it has the
// facilities. The owner need not be friendly, just not hostile.
bool offersRepairsTo(const Unit& station, const Faction& faction) {
    const Ref<UnitClass> unitClass = station.GetUnitClass();
    return unitClass && unitClass->HasRepairFacilities && station.IsValidAndNotDestroyed() && station.GetFaction() &&
           !station.IsHostileTo(&faction);
}

/// Each objective read as a repair order, cast once for each objective: every faction's check of its groups asks it
/// of every group's objectives.
KeptCasts<RepairGroupObjective> repairOrders;

// Empties the cache on a static reset, so that casts kept for the objectives of one game are not
// carried further.
const StaticReset repairOrdersReset{[] { repairOrders.Clear(); }};

bool isRepairOrder(const Ref<AIObjective>& objective) {
    // Both the manual repair and the repair at the nearest station derive from it: either means the group is seen to.
    return static_cast<bool>(repairOrders.Of(objective));
}

} // namespace

bool FactionAIRepairer::HasEnoughCreditsToAttemptRepairs(const Faction& faction) const {
    const FactionAISettings* settings = settingsOf(faction);
    // The minimum itself is enough: with the default of 2000, a faction holding 2000 credits
    // passes and one holding 1999 does not.
    return settings && faction.GetCredits() >= settings->RepairMinCreditsBeforeRepair;
}

bool FactionAIRepairer::EvaluateGroupNeedsRepair(const Faction& faction, const AIGroup& group) const {
    const FactionAISettings* settings = settingsOf(faction);
    // A group with a repair order is turned down here, since a yes would invite RepairGroup to
    // clear the trip already under way.
    if (!settings || IsRepairingGroup(group))
        return false;
    for (const Ref<AIUnitController>& pilot : group.GetControllers()) {
        const Ref<Unit> unit = pilot ? pilot->GetPilottedUnit() : nullptr;
        const Ref<DestructableUnit> destructable = unit ? unit->GetDestructable() : nullptr;
        // Both comparisons are strict: at the default of 0.2, damage of exactly 0.2 is not enough,
        // and a repair that would cost the faction its last credit is not affordable. The first
        // ship to pass settles the matter for the whole group, so the station search runs at most
        // once per call.
        if (destructable && destructable->GetNormalizedDamage() > settings->RepairMinHullDamage &&
            destructable->GetHullRepairCost() < faction.GetCredits())
            return HasRepairStationWithinReach(faction, group);
    }
    return false;
}

bool FactionAIRepairer::HasRepairStationWithinReach(const Faction& faction, const AIGroup& group) const {
    const Ref<Sector> home = group.GetHomeSceneOrCurrent();
    if (!home)
        return false;
    const AIGroupSettings* groupSettings = group.Settings.Get();
    // Without group settings, or with the restriction off, the largest int stands for no limit on
    // jumps.
    const int jumps = groupSettings && groupSettings->RestrictMaxJumps ? groupSettings->MaxJumpDistance
                                                                       : std::numeric_limits<int>::max();
    for (const Ref<Sector>& sector : SectorFinder::FindSectorsWithinJumpDistanceOf(*home, jumps)) {
        const std::vector<Ref<Unit>>* stations = sector ? sector->GetUnitsByType(UnitType::Station) : nullptr;
        if (!stations)
            continue;
        for (const Ref<Unit>& station : *stations)
            if (station && offersRepairsTo(*station, faction))
                return true;
    }
    return false;
}

void FactionAIRepairer::RepairGroup(AIGroup& group) const {
    group.RemoveAllObjectives();
    // The trip home goes in at the front of the emptied queue and the repair is added behind it,
    // so the group heads home first. A group without a home base skips the trip, and no random
    // number is drawn for it.
    if (group.HomeBaseUnit && GroupShouldReturnToBaseBeforeRepair(group)) {
        const Ref<ReturnToBaseObjective> home = VarnObjectHelper::NewGameObject<ReturnToBaseObjective>();
        home->SetCompletionMode(ObjectiveCompleteMode::Destroy);
        home->AllowCombatInterception = false;
        home->PreferCloak = ObjectivePreferCloak::OnlyIfAllCanCloak;
        group.InsertObjectiveInQueue(*home, 0);
    }
    const Ref<RepairAtNearestStationObjective> repair =
        VarnObjectHelper::NewGameObject<RepairAtNearestStationObjective>();
    const Ref<Faction> faction = group.GetFaction();
    // A faction with a single unit gives up when it is short of credits, as it has no other ship
    // to earn them meanwhile. With more units, or with no faction at all, the order waits.
    repair->InsufficientCreditsMode = faction && faction->GetUnits().size() == 1
                                          ? RepairGroupInsufficientCreditsMode::Abort
                                          : RepairGroupInsufficientCreditsMode::Wait;
    repair->AllowCombatInterception = false;
    repair->PreferCloak = ObjectivePreferCloak::OnlyIfAllCanCloak;
    // The timeout keeps a repair that cannot go ahead, such as one waiting for credits, from
    // holding the group for good.
    repair->AllowTimeout = true;
    group.EnqueueObjective(*repair);
    // Comes last, once the queue is complete: before the inserts there would be nothing in it to
    // start.
    group.AssignNextObjective();
}

bool FactionAIRepairer::IsRepairingGroup(const AIGroup& group) const {
    if (const Ref<AIActiveObjective> active = group.GetActiveObjective())
        if (isRepairOrder(active->GetObjectiveData()))
            return true;
    for (const Ref<AIObjective>& queued : group.ObjectiveQueue)
        if (isRepairOrder(queued))
            return true;
    return false;
}

// Unlike EvaluateGroupNeedsRepair, this counts shields as well and leaves out cost and stations,
// so a yes here does not mean that the group would be sent.
bool FactionAIRepairer::UnitIsInNeedOfRepair(const Faction& faction, const Unit& unit) const {
    const FactionAISettings* settings = settingsOf(faction);
    if (!settings)
        return false;
    const Ref<DestructableUnit> destructable = unit.GetDestructable();
    if (destructable && destructable->GetNormalizedDamage() > settings->RepairMinHullDamage)
        return true;
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<ShieldComponent> shield = holder ? holder->shieldComponent : nullptr;
    // Also keeps a shield without capacity out of the division below.
    if (!shield || shield->GetTotalCapacity() <= 0)
        return false;
    // The share of the shield that is missing: with three quarters of the capacity left it is
    // 0.25, which is above the default of 0.2.
    return 1 - shield->GetCurrentTotalShieldPoints() / shield->GetTotalCapacity() > settings->RepairMinShieldDamage;
}

bool FactionAIRepairer::GroupShouldReturnToBaseBeforeRepair(const AIGroup& group) const {
    const Ref<Faction> faction = group.GetFaction();
    if (faction && faction->factionType == FactionType::Bandit)
        return true;
    return Random::Shared().Value() < ReturnToBaseBeforeRepairChance;
}

} // namespace gatewake
