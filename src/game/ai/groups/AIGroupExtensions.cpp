/*
 * Answers questions about a group by walking its controllers and looking at the ship each one
 * flies. Two local helpers go from member to component holder to unit and yield none at the first
 * missing link, so the loops pass over a pilot without a ship instead of failing on it. Nothing is
 * kept between calls.
 */
#include "game/ai/groups/AIGroupExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/factions/Faction.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"

namespace gatewake {

namespace {

Ref<UnitComponentHolder> holderOf(const Ref<AIUnitController>& member) {
    return member ? member->GetPilottedUnitComponents() : nullptr;
}

Ref<Unit> shipOf(const Ref<AIUnitController>& member) {
    const Ref<UnitComponentHolder> holder = holderOf(member);
    return holder ? holder->GetUnit() : nullptr;
}

} // namespace

bool AIGroupExtensions::IsPlayerFaction(const AIGroup& group) {
    const Ref<Faction> faction = group.GetFaction();
    return faction && faction->IsPlayerFaction();
}

// Stops at the first ship that needs repair, so a true result says nothing about how many do. A
// group without ships needs none.
bool AIGroupExtensions::AreRepairsNeeded(const AIGroup& group, bool examineShields, bool examineComponents,
                                         float threshold) {
    for (const Ref<AIUnitController>& member : group.GetControllers()) {
        const Ref<Unit> ship = shipOf(member);
        if (ship && UnitExtensions::RequiresRepair(*ship, examineShields, examineComponents, threshold))
            return true;
    }
    return false;
}

bool AIGroupExtensions::CanAllUnitsCloak(const AIGroup& group) {
    for (const Ref<AIUnitController>& member : group.GetControllers()) {
        const Ref<UnitComponentHolder> holder = holderOf(member);
        if (!holder)
            continue;
        // One ship that lacks a cloak or is docked rules out the whole group, while a pilot
        // without a ship does not count against it.
        if (!holder->cloakComponent || holder->IsDocked())
            return false;
    }
    return true;
}

void AIGroupExtensions::CloakAllUnitsImmediate(AIGroup& group) {
    for (const Ref<AIUnitController>& member : group.GetControllers()) {
        const Ref<UnitComponentHolder> holder = holderOf(member);
        // A mixed group ends up partly cloaked, because ships without a cloak are left as they
        // are.
        if (holder && holder->cloakComponent)
            holder->cloakComponent->SetState(CloakState::Cloaked);
    }
}

// Any one ship cloaked or cloaking is enough, whatever the others do.
bool AIGroupExtensions::AreAllUnitsCloakedOrDecloaking(const AIGroup& group) {
    for (const Ref<AIUnitController>& member : group.GetControllers()) {
        const Ref<UnitComponentHolder> holder = holderOf(member);
        if (!holder || !holder->cloakComponent)
            continue;
        const CloakState state = holder->cloakComponent->GetState();
        if (state == CloakState::Cloaked || state == CloakState::Cloaking)
            return true;
    }
    return false;
}

int AIGroupExtensions::GetUnitsSaleCost(const AIGroup& group) {
    int cost = 0;
    for (const Ref<AIUnitController>& member : group.GetControllers()) {
        const Ref<Unit> ship = shipOf(member);
        // Adds the price of the ship class alone, so cargo and fitted components do not change the
        // sum. Two ships of 500 and a pilot without a ship give 1000.
        if (ship && ship->GetUnitClass())
            cost += ship->GetUnitClass()->SaleCost;
    }
    return cost;
}

} // namespace gatewake
