/*
 * Walks from the world's engine through its scavenger factions and their groups down to single
 * objectives, and passes each to FixObjective. Awake sets this off by subscribing to the
 * Initialised event of the world found above the object. Objectives given out after that walk are
 * not touched by it.
 */
#include "game/worldgen/modes/FixScavengersNotSellingEquipment.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FixScavengersNotSellingEquipment);

void FixScavengersNotSellingEquipment::Describe(Fields&) {}

void FixScavengersNotSellingEquipment::Awake() {
    world = GetComponentInParent<WorldBase>();
    if (world)
        world->Initialised.Subscribe(*this, &FixScavengersNotSellingEquipment::onWorldInitialised);
}

void FixScavengersNotSellingEquipment::onWorldInitialised(WorldBase& sender) {
    const Ref<EngineWQD> engine = sender.GetEngine();
    if (!engine)
        return;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction || faction->factionType != FactionType::Scavenger)
            continue;
        for (const Ref<AIGroup>& group : faction->GetGroups()) {
            if (!group)
                continue;
            // The objective being carried out is reached through the group's active one, apart
            // from the queue, so both places have to be visited.
            if (const Ref<AIActiveObjective> active = group->GetActiveObjective())
                FixObjective(active->GetObjectiveData().Get());
            for (const Ref<AIObjective>& queued : group->ObjectiveQueue)
                FixObjective(queued.Get());
        }
    }
}

// The cast yields null for a null pointer as well as for another kind of objective, so callers
// pass entries on unchecked.
void FixScavengersNotSellingEquipment::FixObjective(AIObjective* objective) {
    // Scavengers pick up what ships leave behind, most of it equipment: a sale that skipped it left them full.
    if (auto* sell = dynamic_cast<SellCargoObjective*>(objective))
        sell->SellEquipment = true;
}

} // namespace gatewake
