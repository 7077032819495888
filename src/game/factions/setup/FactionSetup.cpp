/*
 * Hands a scenario's prepared attitudes to the engine when the ApplyNow flag is found set in a
 * frame, or when ApplyAttitudes is called directly. Both lists are emptied as they are applied, so
 * a second call finds nothing left to do.
 */
#include "game/factions/setup/FactionSetup.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionSetup);

namespace {

/// Applies the entries from the front, dropping each, so that every entry is applied once.
template <class Entry>
void applyAndDrop(std::vector<Entry>& entries, EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay) {
    while (!entries.empty()) {
        // The entry is moved out and erased before Apply runs, so no reference into the vector is
        // held while outside code executes.
        Entry entry = std::move(entries.front());
        entries.erase(entries.begin());
        entry.Apply(engine, sourceFaction, forceTwoWay);
    }
}

} // namespace

void FactionSetup::Describe(Fields& fields) {
    fields("ApplyNow", ApplyNow);
    fields("Attitudes", Attitudes);
    fields("ForceTwoWay", ForceTwoWay);
    fields("GlobalAttitudes", GlobalAttitudes);
    fields("sourceFaction", sourceFaction, Optional);
}

void FactionSetup::Awake() {
    if (!sourceFaction)
        sourceFaction = GetComponent<Faction>();
}

void FactionSetup::Update() {
    if (ApplyNow)
        ApplyAttitudes();
}

void FactionSetup::ApplyAttitudes() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine) {
        Log::Warning("FactionSetup: could not apply faction attitudes because can't find the engine");
    } else {
        applyAndDrop(Attitudes, *engine, sourceFaction.Get(), ForceTwoWay);
        applyAndDrop(GlobalAttitudes, *engine, sourceFaction.Get(), ForceTwoWay);
    }
    // Cleared on both paths: without an engine the entries stay listed, but Update does not retry
    // or log the warning every frame.
    ApplyNow = false;
}

} // namespace gatewake
