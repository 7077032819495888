/*
 * Waits for the world's Initialised event, then removes the matching units from the engine in two
 * passes, collecting and destroying. With no World assigned it never subscribes and nothing is
 * removed.
 */
#include "game/worldgen/modes/RemoveManualRequisitionPointsOnLoadGame.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(RemoveManualRequisitionPointsOnLoadGame);

void RemoveManualRequisitionPointsOnLoadGame::Describe(Fields& fields) {
    fields("World", World, Optional);
}

void RemoveManualRequisitionPointsOnLoadGame::Awake() {
    if (World)
        World->Initialised.Subscribe(*this, &RemoveManualRequisitionPointsOnLoadGame::onWorldInitialised);
}

void RemoveManualRequisitionPointsOnLoadGame::onWorldInitialised(WorldBase& sender) {
    if (const Ref<EngineWQD> engine = sender.GetEngine()) {
        // Collected first: destroying a unit takes it out of the engine's list.
        std::vector<Ref<Unit>> handouts;
        // Both conditions must hold: misc units that provide no points stay, and so do other unit
        // types that provide some.
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit && unit->GetUnitType() == UnitType::Misc && unit->RpProvision > 0)
                handouts.push_back(unit);
        for (const Ref<Unit>& unit : handouts)
            Destroy(Ref<GameObject>(&unit->GetGameObject()));
    }
    // Placed outside the engine test, so the handler runs for one initialisation only, even if
    // there was no engine then.
    sender.Initialised.UnsubscribeAll(*this);
}

} // namespace gatewake
