/*
 * Uncovers the units of each listed faction for the local player's faction. The factions are kept
 * as references with a list of ids beside them, and Execute and the save methods work on that same
 * pair.
 */
#include "game/scripting/actions/player/Action_DiscoverUnitsFromFactions.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_DiscoverUnitsFromFactions);

void Action_DiscoverUnitsFromFactions::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Factions", Factions);
    keep(fields, factionIds);
}

void Action_DiscoverUnitsFromFactions::keepIds() {
    note(Factions, factionIds);
}

// Without a game, a local player or a faction for that player, there is nobody to discover for and
// the action stops.
void Action_DiscoverUnitsFromFactions::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<GamePlayer> player = game ? game->GetLocalPlayer() : nullptr;
    const Ref<Faction> faction = player ? player->GetFaction() : nullptr;
    if (!faction)
        return;
    const Ref<FactionDiscovery> discovery = faction->GetDiscovery();
    // Two factions with three units each give six DiscoverUnit calls, less one for each null entry
    // in their lists.
    for (const Ref<Faction>& other : current(Factions, factionIds)) {
        // A copy: discovering may change what the faction's list holds.
        const std::vector<Ref<Unit>> units = other->GetUnits();
        for (const Ref<Unit>& unit : units)
            if (unit)
                discovery->DiscoverUnit(unit.Get(), false);
    }
}

// ReadBinary takes back what writeList puts out here, so the two must change together.
void Action_DiscoverUnitsFromFactions::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    writeList(writer, Factions, factionIds);
}

// readList is handed the id list along with the references, and keepIds is not called afterwards.
void Action_DiscoverUnitsFromFactions::ReadBinary(BinaryReader& reader, EngineWQD&) {
    readList(reader, Factions, factionIds);
}

} // namespace gatewake
