/*
 * Keeps a faction's ships repaired and crewed and gives it a leader. Idle ships are gathered into
 * groups by distance and size limits, each group is spawned at its first ship, and every ship then
 * gets a pilot, taken from the faction's idle people before a new one is spawned. A pilot counts
 * as idle while it has no group, so joining one is what marks it as taken. Leaders come from a
 * station with a hangar if there is one, else from the existing pilots.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupExtensions.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIRepairer.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionLeaderPicker.h"
#include "game/factions/ai/IdleUnitGrouper.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

namespace {

/// Agression above which the faction's new pilots come from the aggressor template.
constexpr float aggressorPilotMinAgression = 0.75f;
constexpr float idleGroupMaxDistance = 1500;

} // namespace

// ---- Repairs ----

void FactionAIBase::RepairGroups() {
    // Tested before the clock, so a faction short of credits does not use up its turn and can
    // repair as soon as it has the money.
    if (!faction || !repairer->HasEnoughCreditsToAttemptRepairs(*faction))
        return;
    const float now = static_cast<float>(Time::Now());
    if (now <= nextCheckForRepairsTime)
        return;
    // Moved on even when no group turns out to need repair, which limits the scan itself: a pass
    // at 10 seconds bars the next until after 13.
    nextCheckForRepairsTime = now + CheckForRepairsFrequency;
    // Walks a copy, so the loop stays valid if the faction's own group list changes meanwhile.
    for (const Ref<AIGroup>& group : std::vector(faction->GetGroups().begin(), faction->GetGroups().end())) {
        if (!group || group->ExcludeFromFactionAI || IsGroupActiveMercenaryGroup(*group) || !CanRepairGroup(*group))
            continue;
        if (repairer->EvaluateGroupNeedsRepair(*faction, *group)) {
            repairer->RepairGroup(*group);
            // At most one group is sent in each pass; others in need wait for a later one.
            return;
        }
    }
}

bool FactionAIBase::IsGroupActiveMercenaryGroup(const AIGroup& group) const {
    const Ref<Faction> owner = group.GetFaction();
    // Asks the AI of the group's own faction, which need not be this one. Having hire details is
    // enough; their expiry time is not compared here.
    const Ref<FactionAIBase> ai = owner ? owner->GetFactionAI() : nullptr;
    return ai && ai->GetMercenaryHireInfo().has_value();
}

bool FactionAIBase::CanRepairGroup(const AIGroup& group) {
    if (!group.IsMobile())
        return false;
    // A group in combat may leave for repair only when all its units are cloaked or decloaking.
    return !group.GetInCombat() || AIGroupExtensions::AreAllUnitsCloakedOrDecloaking(group);
}

// ---- Crewing idle ships ----

Ref<Person> FactionAIBase::GetPilotTemplate() const {
    if (!engine)
        return nullptr;
    // The comparison is strict: an Agression of exactly 0.75 still gives the generic pilot, as
    // does having no faction.
    const Ref<AIUnitController> pilot = faction && faction->Agression > aggressorPilotMinAgression
                                            ? engine->AggressorPilotPrefab
                                            : engine->GenericPilotPrefab;
    return pilot ? pilot->GetComponent<Person>() : nullptr;
}

Ref<AIGroup> FactionAIBase::GetGroupTemplate() const {
    return engine ? engine->GenericGroupPrefab : nullptr;
}

void FactionAIBase::AssignPilotsToIdleShips() {
    const Ref<AIGroup> groupTemplate = GetGroupTemplate();
    const Ref<Person> pilotTemplate = GetPilotTemplate();
    const Ref<FactionAISettings> settings = GetAISettings();
    if (!groupTemplate || !pilotTemplate || !settings || !faction)
        return;
    std::vector<Ref<Unit>> idle = GetUsableIdleUnits();
    if (idle.empty())
        return;
    const std::vector<IdleUnitGrouper::IdleUnitGroup> groups =
        IdleUnitGrouper::GetIdleUnitGroups(idle, settings->MinGroupUnitCount, settings->MaxGroupUnitCount,
                                           idleGroupMaxDistance, GroupStealthShipsTogether());
    for (const IdleUnitGrouper::IdleUnitGroup& group : groups) {
        CreateGroupAndControllerForUnits(*groupTemplate, *pilotTemplate, group.Units);
        // Grouped ships leave the idle list even if their group could not be made, so the loop
        // below does not crew them a second time. Ships left without a pilot are found again at
        // the next call.
        for (const Ref<Unit>& unit : group.Units)
            idle.erase(std::remove(idle.begin(), idle.end(), unit), idle.end());
    }
    // What remains fitted no group; each such ship gets a group of its own, whatever the minimum
    // group size.
    for (const Ref<Unit>& ship : idle) {
        if (!ship || !ship->GetSector())
            continue;
        const Ref<AIGroup> group =
            SpawnGroup(*faction, groupTemplate.Get(), *ship->GetSector(), ship->GetTransform().GetPosition(), nullptr);
        if (!group)
            continue;
        SetGroupDefaults(*group);
        FindOrCreateControllerForUnit(*pilotTemplate, *group, *ship);
    }
}

std::vector<Ref<Unit>> FactionAIBase::GetUsableIdleUnits() const {
    std::vector<Ref<Unit>> result;
    const std::vector<Ref<Unit>>* ships = faction ? faction->GetUnitsByType(UnitType::Ship) : nullptr;
    if (!ships)
        return result;
    for (const Ref<Unit>& ship : *ships) {
        if (!ship || !CanUseShip(*ship))
            continue;
        // A ship without a component holder is left out, since there would be nothing to seat a
        // pilot in.
        const Ref<UnitComponentHolder> holder = ship->GetComponents();
        if (holder && !holder->GetPilot())
            result.push_back(ship);
    }
    return result;
}

bool FactionAIBase::CanUseShip(const Unit& unit) const {
    const Ref<FactionAISettings> settings = GetAISettings();
    // Ships on the faction's exclusion list are never crewed from here, nor are those without a
    // class or of a ship type other than Normal.
    if (settings && settings->GetExcludedUnitIds().Contains(unit.UniqueId))
        return false;
    return unit.GetUnitClass() && unit.GetUnitClass()->shipType == ShipType::Normal;
}

Ref<AIGroup> FactionAIBase::CreateGroupAndControllerForUnits(AIGroup& groupTemplate, Person& pilotTemplate,
                                                             const std::vector<Ref<Unit>>& units) {
    // The first unit decides the group's sector and position, so it must exist and be in a sector.
    // Later null entries are merely skipped.
    if (units.empty() || !units.front() || !units.front()->GetSector() || !faction)
        return nullptr;
    const Ref<AIGroup> group = SpawnGroup(*faction, &groupTemplate, *units.front()->GetSector(),
                                          units.front()->GetTransform().GetPosition(), nullptr);
    if (!group)
        return nullptr;
    SetGroupDefaults(*group);
    for (const Ref<Unit>& unit : units)
        if (unit)
            FindOrCreateControllerForUnit(pilotTemplate, *group, *unit);
    return group;
}

Ref<AIGroup> FactionAIBase::CreateGroupAndControllerForUnits(const std::vector<Ref<Unit>>& units) {
    const Ref<AIGroup> groupTemplate = GetGroupTemplate();
    const Ref<Person> pilotTemplate = GetPilotTemplate();
    if (!groupTemplate || !pilotTemplate)
        return nullptr;
    return CreateGroupAndControllerForUnits(*groupTemplate, *pilotTemplate, units);
}

void FactionAIBase::FindOrCreateControllerForUnit(Person& pilotTemplate, AIGroup& group, Unit& unit) {
    Ref<AIUnitController> pilot = FindIdleController();
    if (!pilot)
        pilot = SpawnAndInitialiseController(pilotTemplate, unit);
    if (!pilot)
        return;
    pilot->SetPilottedUnitComponents(unit.GetComponents().Get());
    // Ends the pilot's idleness. Without a group it would be found again for the next ship and
    // taken out of this one.
    pilot->SetAIGroup(&group);
}

Ref<AIUnitController> FactionAIBase::FindIdleController() const {
    if (!faction)
        return nullptr;
    const Ref<FactionAISettings> settings = GetAISettings();
    // The leader normally stays out of the pool, but a faction that prefers a single ship may put
    // its leader at the controls.
    const bool leaderFlies = settings && settings->PreferSingleShip;
    for (const Ref<Person>& person : faction->GetPeople()) {
        if (!person || (!leaderFlies && person == faction->GetLeaderPerson()))
            continue;
        // The cast leaves out people with no controller or with one that is not an AI's.
        const Ref<AIUnitController> pilot =
            person->unitController ? person->unitController.As<AIUnitController>() : nullptr;
        if (pilot && !pilot->GetAIGroup())
            return pilot;
    }
    return nullptr;
}

Ref<AIUnitController> FactionAIBase::SpawnAndInitialiseController(Person& pilotTemplate, Unit& unit) {
    const Ref<AIUnitController> pilot = WorldHelper::SpawnController(&pilotTemplate, unit.GetComponents().Get());
    // Without a faction the pilot is returned as spawned, with no skill range, weapon preference
    // or owner set.
    if (!pilot || !faction)
        return pilot;
    pilot->SetCombatEfficiencyFromFactionRange(*faction);
    if (const Ref<AIUnitControllerProfile> profile = pilot->GetProfile())
        profile->RestrictedWeaponPreference = Random::Shared().Value();
    if (const Ref<Person> person = pilot->GetPerson())
        person->SetFaction(faction.Get());
    return pilot;
}

// ---- Leaders ----

void FactionAIBase::CreateOrPickLeaderIfNone() {
    // The station comes first: once it yields a leader, the second step finds the post filled and
    // does nothing.
    CreateLeaderAtOwnedStationIfNone();
    PickLeaderFromExisingPilotsIfNone();
}

void FactionAIBase::CreateLeaderAtOwnedStationIfNone() {
    if (!faction || faction->GetLeaderPerson())
        return;
    // Found before the person is created, so a faction with no suitable station leaves no unused
    // pilot behind.
    const Ref<Unit> station = GetBestStationForLeader();
    if (!station)
        return;
    const Ref<Person> leader = CreateLeaderPilot();
    if (!leader)
        return;
    leader->SetFaction(faction.Get());
    leader->SetCurrentUnit(station.Get());
    faction->SetLeaderPerson(leader.Get());
}

void FactionAIBase::PickLeaderFromExisingPilotsIfNone() {
    // When no pilot can be picked the post stays empty, and a later call tries again.
    if (faction && !faction->GetLeaderPerson())
        faction->SetLeaderPerson(FactionLeaderPicker::PickBasedOnShipSize(*faction).Get());
}

Ref<Unit> FactionAIBase::GetBestStationForLeader() const {
    const std::vector<Ref<Unit>>* stations = faction ? faction->GetUnitsByType(UnitType::Station) : nullptr;
    if (!stations)
        return nullptr;
    Ref<Unit> best;
    int bestCost = 0;
    for (const Ref<Unit>& station : *stations) {
        if (!station || !UnitExtensions::HasHangar(*station))
            continue;
        const int cost = station->GetUnitClass() ? station->GetUnitClass()->SaleCost : 0;
        // Testing for no best yet lets a station of cost 0 or without a class win when it is the
        // only one. On a tie the earlier station stays: of costs 500, 900 and 900, the second is
        // chosen.
        if (!best || cost > bestCost) {
            best = station;
            bestCost = cost;
        }
    }
    return best;
}

// Gives a person without faction or unit; the caller must set both.
Ref<Person> FactionAIBase::CreateLeaderPilot() {
    const Ref<Person> pilotTemplate = GetPilotTemplate();
    if (!pilotTemplate)
        return nullptr;
    const Ref<Person> person = Instantiate(pilotTemplate);
    if (!person)
        return nullptr;
    person->Init();
    person->RandomizeGenderAndName();
    person->DestroyGameObjectOnKill = true;
    return person;
}

} // namespace gatewake
