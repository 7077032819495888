/*
 * Creates a faction's groups, gives them their default settings and stance, and finds work for
 * those that fall idle. The member SpawnGroup picks the template, lets the static overload build
 * and place the group, and then applies the faction's defaults on top. ProcessIdleGroups later
 * walks the idle groups, and each one gets a home base if it lacks one, leaves its dock when
 * allowed and receives objectives. The stance is set at spawn and again after each assignment,
 * with an aggression that depends on the faction type.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionObjectiveAssigner.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

#include <cmath>
#include <numbers>

namespace gatewake {

namespace {

constexpr float groupSpawnClearance = 100;
constexpr int groupSpawnIterations = 4;
constexpr int bountyHunterMaxJumpDistance = 10;

} // namespace

// ---- Groups ----

Ref<AIGroup> FactionAIBase::SpawnGroup(Faction& faction, AIGroup* groupTemplate, Sector& sector, const Vec3& position,
                                       Unit* homeBase) {
    if (!groupTemplate) {
        Log::Error("{0}: Cannot create a group: its template is missing", faction);
        return nullptr;
    }
    // The home base's sector wins over the sector passed in, since the group is placed around that
    // base. The argument is used only when there is no base or the base has no sector.
    Sector* groupSector = homeBase && homeBase->GetSector() ? homeBase->GetSector().Get() : &sector;
    const Ref<AIGroup> group =
        Instantiate(Ref<AIGroup>(groupTemplate), Vec3{}, Quat{}, Ref<GameObject>(&groupSector->GetGameObject()));
    if (!group)
        return nullptr;
    group->Init();
    group->SetFaction(&faction);
    group->HomeBaseUnit = homeBase;
    group->SetSector(groupSector);
    if (group->Settings) {
        group->Settings->DestroyWhenNoPilots = true;
        group->Settings->PreferCloak = true;
    }
    // The position argument counts only for a group without a home base. With one, the place is
    // worked out from the base below.
    if (!homeBase) {
        group->GetTransform().SetPosition(position);
        return group;
    }
    // Picks a random point in the horizontal plane around the base, one to three shield ring radii
    // from its centre. A radius of 200 gives a distance from 200 to 600. Without a unit class the
    // radius is 0, so the search starts at the base's own centre.
    const float ring = homeBase->GetUnitClass() ? homeBase->GetUnitClass()->GetShieldRingRadius() : 0;
    const float angle = Random::Shared().Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float distance = Random::Shared().Range(ring, ring * 3);
    const Vec3 around = homeBase->GetTransform().GetPosition() + Vec3{std::cos(angle), 0, std::sin(angle)} * distance;
    const LayerMask mask =
        GameController::GetInstance() ? GameController::GetInstance()->NonOVerlappingUnitsMask : LayerMask{};
    group->GetTransform().SetPosition(
        PhysicsNonOverlappingPositionFinder::Find(around, groupSpawnClearance, mask, groupSpawnIterations));
    return group;
}

Ref<AIGroup> FactionAIBase::SpawnGroup(Sector& sector, const Vec3& position, Unit* homeBase) {
    if (!faction)
        return nullptr;
    // The defaults must follow the spawn, because they override values set there, such as
    // PreferCloak for miners.
    const Ref<AIGroup> group = SpawnGroup(*faction, GetGroupTemplate().Get(), sector, position, homeBase);
    if (group)
        SetGroupDefaults(*group);
    return group;
}

// The stance comes first, so the aggression is set even on a group that has no settings object.
void FactionAIBase::SetGroupDefaults(AIGroup& group) {
    SetGroupStance(group);
    if (!group.Settings || !faction)
        return;
    AIGroupSettings& settings = *group.Settings;
    // Only traders travel without a jump limit. MaxJumpDistance is still filled in for them, but
    // the restriction flag is off.
    settings.RestrictMaxJumps = faction->factionType != FactionType::Trader;
    settings.DestroyWhenNoPilots = true;
    settings.MaxJumpDistance =
        faction->factionType == FactionType::BountyHunter ? bountyHunterMaxJumpDistance : DefaultMaxJumpDistance;
    if (faction->factionType == FactionType::Miner)
        settings.PreferCloak = false;
}

void FactionAIBase::SetGroupStances() {
    if (!faction)
        return;
    // Walks a copy of the group list, so the faction's own list may change during the loop.
    for (const Ref<AIGroup>& group : faction->GetGroups().ToVector())
        if (group && CanOrderGroup(*group))
            SetGroupStance(*group);
}

void FactionAIBase::SetGroupStance(AIGroup& group) {
    SetDefaultGroupStance(group);
}

void FactionAIBase::SetDefaultGroupStance(AIGroup& group) {
    if (group.Settings) {
        group.Settings->AllowCombatInterception = true;
        group.Settings->AllowAttack = true;
    }
    group.SetAggression(GetGroupDefaultAggression());
}

// Scales the faction's aggression linearly by type. At 0.5 a trader gets 0.25, a navy or bandit
// 0.575, a mercenary 0.6 and the default case 0.3. Passenger transports and equipment dealers stay
// at 0.1 whatever the faction's value.
float FactionAIBase::GetGroupDefaultAggression() const {
    if (!faction)
        return 0;
    const float a = faction->Agression;
    switch (faction->factionType) {
    case FactionType::Trader:
        return 0.4f * a + 0.05f;
    case FactionType::Navy:
    case FactionType::Bandit:
        return 0.75f * a + 0.2f;
    case FactionType::PassengerTransport:
    case FactionType::EquipmentDealer:
        return 0.1f;
    case FactionType::Mercenary:
        return 0.4f * a + 0.4f;
    default:
        return 0.5f * a + 0.05f;
    }
}

// Stricter than CanUseGroup: the group must also be able to move, since orders are pointless for
// an immobile one.
bool FactionAIBase::CanOrderGroup(const AIGroup& group) {
    return !group.ExcludeFromFactionAI && group.IsMobile();
}

bool FactionAIBase::CanUseGroup(const AIGroup& group) {
    return !group.ExcludeFromFactionAI;
}

Ref<AIGroup> FactionAIBase::GetFirstIdleUsableGroup() const {
    if (!faction)
        return nullptr;
    for (const Ref<AIGroup>& group : faction->GetGroups())
        if (group && group->IdleAndNoObjectives() && CanOrderGroup(*group))
            return group;
    return nullptr;
}

// ---- Idle groups ----

void FactionAIBase::ProcessIdleGroups() {
    if (!faction)
        return;
    // A copy: the assigner may make or end groups.
    for (const Ref<AIGroup>& group : faction->GetGroups().ToVector())
        if (group && group->IdleAndNoObjectives() && CanOrderGroup(*group))
            ProcessIdleGroup(*group);
}

void FactionAIBase::ProcessIdleGroup(AIGroup& group) {
    // The home base is filled in before the early returns, so a group without pilots or without a
    // flying leader still gets one.
    if (!group.HomeBaseUnit)
        group.HomeBaseUnit = FindBestHomeBaseForGroup(group);
    if (group.GetControllers().empty())
        return;
    const Ref<AIUnitController> leader = group.GetLeader();
    const Ref<Unit> leaderUnit = leader ? leader->GetPilottedUnit() : nullptr;
    if (!leaderUnit || !leaderUnit->IsValidAndNotDestroyed() || leaderUnit->GetUnitType() != UnitType::Ship)
        return;
    const Ref<Unit> dock = UnitExtensions::GetDockUnit(*leaderUnit);
    const Ref<UnitClass> dockClass = dock ? dock->GetUnitClass() : nullptr;
    // Undocks only from a unit with a station purpose, and only once every controller's dock
    // cooldown has run out. Objectives are assigned below in either case.
    if (dockClass && dockClass->stationPurpose != StationPurpose::None && group.AllControllersDockCooldownElapsed())
        group.UndockAll();
    AssignObjectivesToIdleGroup(group, *leaderUnit);
}

void FactionAIBase::AssignObjectivesToIdleGroup(AIGroup& group, Unit& groupLeaderUnit) {
    (void)groupLeaderUnit;
    if (!faction)
        return;
    FactionObjectiveAssigner::AssignObjectives(faction->factionType, group);
    // The assigner's objectives must exist before the next one can be made active. The stance goes
    // last, so the group ends up with the faction's default values.
    group.AssignNextObjectiveIfNull();
    SetGroupStance(group);
}

// Picks at random among the faction's dockable units with repair facilities. Nothing is ranked by
// distance or by the group's needs, and the result is null when no unit qualifies.
Ref<Unit> FactionAIBase::FindBestHomeBaseForGroup(const AIGroup& group) const {
    (void)group;
    if (!faction)
        return nullptr;
    std::vector<Ref<Unit>> candidates;
    for (const Ref<Unit>& unit : faction->GetUnits())
        if (unit && unit->IsDockable() && unit->GetUnitClass() && unit->GetUnitClass()->HasRepairFacilities)
            candidates.push_back(unit);
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

} // namespace gatewake
