/*
 * Holds one AI group per unit id and hands it back on request. Setting by unit reduces to setting
 * by id, so both forms share one map. Stale entries stay listed until a caller runs
 * DestroyInvalidGroups, which removes the entry together with the group's game object.
 */
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"

#include "game/ai/groups/AIGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifetime.h"

#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(PlayerAutopilotCachedGroupController);

void PlayerAutopilotCachedGroupController::SetUnitCachedGroup(Unit* unit, AIGroup* group) {
    if (!unit) {
        Log::Error("Null unit reference: {0}", *this);
        return;
    }
    SetUnitCachedGroup(unit->UniqueId, group);
}

void PlayerAutopilotCachedGroupController::SetUnitCachedGroup(int unitId, AIGroup* group) {
    // Replaces an earlier entry without calling Destroy on its group; a null group leaves an empty
    // entry that the next sweep drops.
    unitGroups[unitId] = Ref<AIGroup>(group);
}

Ref<AIGroup> PlayerAutopilotCachedGroupController::GetUnitCachedGroup(const Unit* unit) const {
    if (!unit)
        return nullptr;
    return unitGroups.GetOr(unit->UniqueId);
}

void PlayerAutopilotCachedGroupController::DestroyInvalidGroups() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Entries are dropped while walking, so walk a copy.
    const std::vector<std::pair<int, Ref<AIGroup>>> entries(unitGroups.begin(), unitGroups.end());
    for (const auto& [unitId, group] : entries) {
        if (!group) {
            unitGroups.Remove(unitId);
            continue;
        }
        // Without an engine no unit is found, so every group still listed is destroyed.
        const Ref<Unit> unit = engine ? engine->GetUnitByid(unitId) : nullptr;
        if (unit && unit->IsOwnedByPlayer())
            continue;
        Destroy(Ref<GameObject>(&group->GetGameObject()));
        unitGroups.Remove(unitId);
    }
}

} // namespace gatewake
