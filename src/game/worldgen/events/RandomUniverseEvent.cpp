/*
 * Supplies what the random events share: seed counts, the world they belong to, and the message to
 * the local player. Derived events override Generate and call SendMessage themselves.
 */
#include "game/worldgen/events/RandomUniverseEvent.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

#include <memory>

namespace gatewake {

GATEWAKE_COMPONENT(RandomUniverseEvent);

void RandomUniverseEvent::Describe(Fields& fields) {
    fields("MinSeedCount", MinSeedCount);
    fields("MaxSeedCount", MaxSeedCount);
    fields.Ordered("MinSeedCount", "MaxSeedCount");
    // Optional, since Awake can fill it in. If no parent is a world either, it stays null, and the
    // cargo and derelict events then do nothing.
    fields("World", World, Optional);
}

void RandomUniverseEvent::Awake() {
    if (!World)
        World = GetComponentInParent<WorldBase>();
}

void RandomUniverseEvent::Generate(bool) {}

void RandomUniverseEvent::SendMessage(const WorldBase& world, Unit& unit, const std::string& messageText,
                                      const std::string& subjectText) {
    // The world's own engine comes before the global one. With no engine or local player, no
    // message is made.
    const Ref<EngineWQD> engine = world.GetEngine() ? world.GetEngine() : EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (!player)
        return;
    auto message = std::make_shared<PlayerActiveMessage>();
    message->MessageText = messageText;
    const Ref<Sector> sector = unit.GetSector();
    // A subject of "An unmanned ship has been sighted" in a sector named Vega reads "An unmanned
    // ship has been sighted in the Vega sector".
    message->SubjectText = Format("{0} in the {1} sector", subjectText, sector ? sector->Name : std::string());
    message->FromText = "# Unknown #";
    message->SubjectUnit = &unit;
    player->AddMessage(message, true);
}

} // namespace gatewake
