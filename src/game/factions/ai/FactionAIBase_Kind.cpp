/*
 * Holds the choices that follow from a faction's type, and spreads groups along their routes when
 * a new game starts. The type decides which ships the faction uses, whether it builds stealth
 * ships and how it answers docking requests. RandomizeGroupOnNewGame takes a patrol's ends or the
 * group's target and hands them to TryLerpGroup, which moves the group and its ships to a random
 * point on the way. A group with neither is docked at its home base if all its ships fit.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjectiveTarget.h"
#include "game/ai/objectives/definitions/combat/PatrolObjectiveBase.h"
#include "game/ai/patrols/IPatrolPathNode.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"

namespace gatewake {

namespace {

/// Opinion above which a faction lets another dock inside its ships.
constexpr float shipDockMinOpinion = 0.8f;
constexpr int placementIterations = 4;

} // namespace

// An empty result means no restriction, and a missing faction gives the same answer.
std::optional<UnitPurpose> FactionAIBase::GetSpecificUnitPurpose() const {
    return faction ? GetUnitPurposesFromFactionType(faction->factionType) : std::nullopt;
}

std::optional<UnitPurpose> FactionAIBase::GetUnitPurposesFromFactionType(FactionType factionType) {
    switch (factionType) {
    case FactionType::Trader:
        return UnitPurpose::Trader;
    case FactionType::Scavenger:
        // The purposes are flags joined together, so a scavenger may use warships, traders and
        // couriers alike.
        return UnitPurpose::Warship | UnitPurpose::Trader | UnitPurpose::Courier;
    case FactionType::Miner:
        return UnitPurpose::Miner;
    case FactionType::BountyHunter:
    case FactionType::Navy:
    case FactionType::Bandit:
    case FactionType::Mercenary:
        return UnitPurpose::Warship;
    case FactionType::PassengerTransport:
        return UnitPurpose::PassengerTransport;
    case FactionType::Explorer:
        return UnitPurpose::Courier;
    case FactionType::EquipmentDealer:
        return UnitPurpose::EquipmentDealer;
    default:
        // None, station builders, outlaws and any combination of types take any ship.
        return std::nullopt;
    }
}

bool FactionAIBase::BuildStealthShips() const {
    if (!faction)
        return false;
    const FactionType type = faction->factionType;
    return type == FactionType::BountyHunter || type == FactionType::Navy || type == FactionType::Bandit;
}

float FactionAIBase::GetPreferenceToBuildCloakedShips() const {
    return factionTypeInfo ? factionTypeInfo->PreferenceToBuildCloakedShips : 0;
}

bool FactionAIBase::RequestDock(Unit& dockTarget, Faction* requestorFaction) {
    // An ownerless ship asks for nobody: there is no attitude to look up.
    if (!faction || !requestorFaction)
        return false;
    // A faction's own units may always dock, before opinion or alliance is looked at.
    if (requestorFaction == faction.Get())
        return true;
    // Stations, and everything owned by an equipment dealer, follow the general attitude rule.
    // Other factions' ships go on to the stricter test below.
    if (dockTarget.GetUnitType() != UnitType::Ship || faction->factionType == FactionType::EquipmentDealer)
        return faction->RequestDockByAttitude(*requestorFaction);
    // Having no attitude on record is not a refusal yet, since an alliance alone is enough. An
    // opinion of exactly 0.8 does not pass on its own.
    const Ref<FactionAttitude> attitude = faction->GetAttitude(*requestorFaction);
    if (attitude && attitude->GetOpinion() > shipDockMinOpinion)
        return true;
    return faction->IsAlliedTo(requestorFaction);
}

// Tries three sources in order: an active patrol, a valid target, then the home base. The first
// that applies settles the matter even if the move fails, so a patrol group is never docked as a
// fallback.
void FactionAIBase::RandomizeGroupOnNewGame(AIGroup& group) {
    const Ref<AIActiveObjective> active = group.GetActiveObjective();
    const Ref<AIObjective> definition = active ? active->GetObjectiveData() : nullptr;
    if (const Ref<PatrolObjectiveBase> patrol = definition ? definition.As<PatrolObjectiveBase>() : nullptr) {
        const int count = patrol->GetNodeCount();
        // One node gives no stretch to place the group on, so it stays where it is.
        if (count < 2)
            return;
        const IPatrolPathNode* first = patrol->GetNodeAtIndex(0);
        const IPatrolPathNode* last = patrol->GetNodeAtIndex(count - 1);
        if (first && last && first->GetSector() && last->GetSector())
            TryLerpGroup(group, *first->GetSector(), first->GetPosition(), *last->GetSector(), last->GetPosition());
        return;
    }
    const AIObjectiveTarget& target = group.GetTarget();
    if (target.GetIsValid() && target.GetTargetScene()) {
        // The target must be reachable before the group is moved towards it.
        if (group.FindPathToTarget())
            TryLerpGroup(group, *target.GetTargetScene(), target.GetTargetPosition());
        return;
    }
    if (group.HomeBaseUnit && group.CanDockAllAtUnit(*group.HomeBaseUnit))
        group.DockAll(*group.HomeBaseUnit);
}

// Starts from the group's present place, and fails when the group is in no sector.
bool FactionAIBase::TryLerpGroup(AIGroup& group, Sector& targetSector, const Vec3& targetPosition) {
    const Ref<Sector> start = group.GetSector();
    if (!start)
        return false;
    return TryLerpGroup(group, *start, group.GetTransform().GetPosition(), targetSector, targetPosition);
}

bool FactionAIBase::TryLerpGroup(AIGroup& group, Sector& startSector, const Vec3& startPosition, Sector& targetSector,
                                 const Vec3& targetPosition) {
    if (!engine || !engine->pathFinder)
        return false;
    // Keeps the group away from both ends: a draw of 0 gives 0.05, 0.5 gives 0.5 and 1 gives 0.95.
    const float t = Random::Shared().Value() * 0.9f + 0.05f;
    Ref<Sector> sector;
    Vec3 position;
    // Lerp follows the route through the path finder and fills in sector and position, which may
    // lie in a sector between the two ends. Nothing has been moved yet if it fails.
    if (!WorldHelper::Lerp(startSector, startPosition, targetSector, targetPosition, *engine->pathFinder, t, sector,
                           position) ||
        !sector)
        return false;
    // The group has to move before its ships, because each ship's formation place is computed from
    // the group's transform.
    group.SetGroupPosition(*sector, position);
    const LayerMask mask =
        GameController::GetInstance() ? GameController::GetInstance()->NonOVerlappingUnitsMask : LayerMask{};
    for (const Ref<AIUnitController>& pilot : group.GetControllers()) {
        const Ref<UnitComponentHolder> holder = pilot ? pilot->GetPilottedUnitComponents() : nullptr;
        const Ref<Unit> ship = holder ? holder->GetUnit() : nullptr;
        if (!ship)
            continue;
        // The hangar link is cleared before the ship is moved, otherwise it would still count as
        // docked while out in space.
        holder->SetDockedInHangarBay(nullptr);
        ship->SetSector(sector.Get());
        const Vec3 formation = group.GetTransform().TransformPoint(pilot->FormationPosition);
        const float radius = ship->GetUnitClass() ? ship->GetUnitClass()->GetShieldRingRadius() : 0;
        ship->GetTransform().SetPosition(
            PhysicsNonOverlappingPositionFinder::Find(formation, radius, mask, placementIterations));
    }
    // The path is worked out again from the new place. Its result does not matter here, as the
    // group has already been moved and the call reports success.
    group.FindPathToTarget();
    return true;
}

} // namespace gatewake
