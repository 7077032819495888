#include "game/engine/core/EngineWQD.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/diplomacy/FactionValidTradeTargetsController.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

namespace {

/// The tractor pulls its target back within this share of its firing range before grabbing it again.
constexpr float TractorRestoreRangeShare = 0.5f;

/// The next place of a rotating walk; a list that has shrunk past the index starts again from the front.
int nextIndex(int index, std::size_t count) {
    return Maths::WrapValue(index + 1, 0, static_cast<int>(count));
}

bool isInInactiveSector(const Sector* sector, const Sector* activeSector) {
    return sector && sector != activeSector;
}

} // namespace

void EngineWQD::Update() {
    easeTimeCompression();
    updatePilotingTime();
    if (!world || !world->HasInitialised())
        return;
    cancelAutoPilotWhenNoOrder();
    updatePlayerCombatTimeout();
    if (hud && !hud->GetScreenObject().IsActiveInHierarchy())
        hud->UpdateInactive();
    if (RestoreTractorBeam && Time::Now() > RestoreTractorBeam->InitTime)
        restoreTractorBeam();
    updateFactions();
    updateInactiveUnits();
    updateInactiveGroups();
    updateInactiveGroupSpawners();
    cleanupEmptyGroups();
    ScenarioElapsedTime += Time::Delta();
}

void EngineWQD::easeTimeCompression() {
    if (playerTimeCompression && !playerAddedTimeCompression) {
        const float scale = Time::GetScale();
        if (scale < 1) {
            // Something else, such as a pause, has taken the scale over.
            playerTimeCompression = false;
        } else {
            float eased = scale - GetGameSettings().TimeScaleChangeRate * Time::Delta();
            if (eased < 1) {
                eased = 1;
                playerTimeCompression = false;
            }
            Time::SetScale(eased);
        }
    }
    playerAddedTimeCompression = false;
}

void EngineWQD::updatePilotingTime() {
    if (IsPlayerPilot())
        ElapsedTimeAsPilot += Time::Delta();
    else
        ElapsedTimeAsPilot = 0;
}

void EngineWQD::cancelAutoPilotWhenNoOrder() {
    if (!localPlayer || !GetPlayerUnit() || !IsPlayerUnitOwnedByPlayer())
        return;
    if (!PlayerUnitAutoPilotEnabled())
        return;
    Unit& unit = *GetPlayerUnit();
    const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(unit);
    if (!group || group->HasAnyObjectives() || (FleetController && FleetController->IsPlayerFleet(*group)))
        return;
    OrdersHelper::CancelAutoPilot(unit);
}

void EngineWQD::updatePlayerCombatTimeout() {
    if (playerInCombat && (!localPlayer || Time::Now() > playerCombatTimeout))
        playerInCombat = false;
}

void EngineWQD::restoreTractorBeam() {
    const RestoreTractorBeamArgs args = *RestoreTractorBeam;
    RestoreTractorBeam.reset();
    Log::Info("Restoring player tractor target: {0}", args.TargetUnit);
    Unit* target = args.TargetUnit.Get();
    TractorTurretComponent* turret = args.TractorTurret.Get();
    // The turret may have been destroyed while the ship came out of the wormhole, as may the target.
    if (!target || !turret)
        return;
    const Vec3 turretPosition = turret->GetTransform().GetPosition();
    const Vec3 offset = target->GetTransform().GetPosition() - turretPosition;
    const double range = turret->turretClass ? turret->turretClass->MaxFiringRange * TractorRestoreRangeShare : 0;
    if (offset.Length() > range)
        target->GetTransform().SetPosition(turretPosition + offset.Normalized() * range);
    turret->Fire(target);
}

void EngineWQD::updateFactions() {
    if (Factions.empty() || Time::Now() <= nextFactionUpdate)
        return;
    curFactionUpdateIndex = nextIndex(curFactionUpdateIndex, Factions.size());
    if (const Ref<Faction> faction = Factions[curFactionUpdateIndex]) {
        if (!faction->GetUnits().empty())
            FactionValidTradeTargetsController::Populate(*faction);
        if (GetDebugSettings().FactionAIUpdateEnabled && faction->GetFactionAI())
            faction->GetFactionAI()->Tick();
    }
    nextFactionUpdate = Time::Now() + GetPerformanceSettings().TimeBetweenFactionUpdates;
}

void EngineWQD::updateInactiveUnits() {
    const int budget = GetInactiveUnitUpdateCount();
    for (int ticked = 0; ticked < budget && !units.empty(); ++ticked) {
        curInactiveUnitIndex = nextIndex(curInactiveUnitIndex, units.size());
        const Ref<Unit> unit = units[curInactiveUnitIndex];
        if (!unit) {
            units.erase(units.begin() + curInactiveUnitIndex);
            // The unit moved into this place is visited next.
            --curInactiveUnitIndex;
            continue;
        }
        if (isInInactiveSector(unit->GetSector().Get(), activeSector.Get()))
            unit->Tick();
    }
}

void EngineWQD::updateInactiveGroups() {
    if (AIGroups.empty())
        return;
    const int budget = GetInactiveGroupUpdateCount();
    for (int ticked = 0; ticked < budget && !AIGroups.empty(); ++ticked) {
        curInactiveGroupIndex = nextIndex(curInactiveGroupIndex, AIGroups.size());
        const Ref<AIGroup> group = AIGroups[curInactiveGroupIndex];
        if (group && isInInactiveSector(group->GetSector().Get(), activeSector.Get()))
            group->Tick();
    }
}

void EngineWQD::updateInactiveGroupSpawners() {
    if (GroupSpawners.empty())
        return;
    curInactiveGroupSpawnerIndex = nextIndex(curInactiveGroupSpawnerIndex, GroupSpawners.size());
    const Ref<AIGroupSpawner> spawner = GroupSpawners[curInactiveGroupSpawnerIndex];
    if (!spawner) {
        GroupSpawners.erase(GroupSpawners.begin() + curInactiveGroupSpawnerIndex);
        return;
    }
    // The sector the spawner stands in, not the home of the groups it makes.
    if (isInInactiveSector(spawner->GetSector().Get(), activeSector.Get())) {
        spawner->Tick();
    }
}

void EngineWQD::cleanupEmptyGroups() {
    if (AIGroups.empty())
        return;
    badGroupCheckIndex = nextIndex(badGroupCheckIndex, AIGroups.size());
    const Ref<AIGroup> group = AIGroups[badGroupCheckIndex];
    if (!group) {
        AIGroups.erase(AIGroups.begin() + badGroupCheckIndex);
        return;
    }
    // Its destruction deregisters it.
    if (IsGroupNeedingDestruction(*group))
        Destroy(Ref<GameObject>(group->GetGameObject()));
}

bool EngineWQD::IsGroupNeedingDestruction(AIGroup& group) {
    const bool hasPilots = std::ranges::any_of(group.GetControllers(),
                                               [](const auto& controller) { return static_cast<bool>(controller); });
    return !hasPilots && group.Settings && group.Settings->DestroyWhenNoPilots;
}

double EngineWQD::GetGameWorldElapsedTime() const {
    return ScenarioElapsedTime * GetGameSettings().GameTimeToRealTimeConversion;
}

void EngineWQD::ChangeScenarioElapsedTime(double scenarioElapsedTime) {
    ScenarioElapsedTime = scenarioElapsedTime;
    TimeOfLastAutoSave = scenarioElapsedTime;
}

int EngineWQD::GetInactiveUpdateCount(int count, float preferredTimeBetweenUpdates) const {
    const float frameTime = Time::Delta();
    const float scale = Time::GetScale();
    // The scale enters twice, through the frame time and as a factor, as the budget was tuned that way.
    const float wanted = scale * ((static_cast<float>(count) / preferredTimeBetweenUpdates) / (1.0f / frameTime));
    const int n = ToInt(wanted);
    if (n > count)
        return count;
    return std::max(n, 1);
}

int EngineWQD::GetInactiveUnitUpdateCount() const {
    return GetInactiveUpdateCount(static_cast<int>(units.size()),
                                  GetPerformanceSettings().PreferredTimeBetweenUnitUpdates);
}

int EngineWQD::GetInactiveGroupUpdateCount() const {
    return GetInactiveUpdateCount(static_cast<int>(AIGroups.size()),
                                  GetPerformanceSettings().PreferredTimeBetweenGroupUpdates);
}

} // namespace gatewake
