/*
 * Once per interval, and after the engine has loaded, passes each other faction to this
 * component's faction, which it looks up on its own object if none was set.
 */
#include "game/factions/diplomacy/FactionNeutralitySyncer.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionNeutralitySyncer);

void FactionNeutralitySyncer::Describe(Fields& fields) {
    fields("Faction", faction, Optional);
}

void FactionNeutralitySyncer::Update() {
    if (!faction)
        faction = GetComponent<Faction>();
    if (!faction || !EngineWQD::LoadedAndReady)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const double now = Time::Now();
    if (!engine || now <= nextUpdateTime)
        return;
    // Walks a copy of the list, so a change to the engine's factions during a sync cannot
    // invalidate the loop.
    for (const Ref<Faction>& other : std::vector<Ref<Faction>>(engine->Factions))
        if (other && other != faction)
            faction->SyncNeutralityIfAttitudeExists(*other);
    nextUpdateTime = static_cast<float>(now) + UpdateInterval;
}

} // namespace gatewake
