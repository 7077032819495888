/*
 * Keeps the world's name service in step with the index of a faction's generated name. Changing
 * the index frees the old name and reserves the new one; without a service the index is still
 * stored.
 */
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/setup/FactionNames.h"

namespace gatewake {

namespace {

/// The world's name service; none outside a running world.
FactionNames* factionNamesOf(const Faction& faction) {
    const Ref<EngineWQD> engine = faction.GetEngine() ? faction.GetEngine() : EngineWQD::GetInstance();
    return engine ? engine->factionNames.Get() : nullptr;
}

} // namespace

void Faction::SetGeneratedNameIndex(int value) {
    if (value == generatedNameIndex)
        return;
    FactionNames* names = factionNamesOf(*this);
    // Negative indices are neither freed nor reserved. Going from 3 to 7 frees 3 and reserves 7;
    // going from 3 to -1 just frees 3.
    if (names && generatedNameIndex >= 0)
        names->FreeName(generatedNameIndex);
    generatedNameIndex = value;
    if (names && value >= 0)
        names->ReserveName(value);
}

void Faction::UpdateGeneratedName() {
    if (FactionNames* names = factionNamesOf(*this))
        names->UpdateName(*this);
}

} // namespace gatewake
