#include "game/ai/groups/PlayerFleetController.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/scene/ComponentExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(PlayerFleetController);

Ref<PlayerFleetController> PlayerFleetController::OfRunningEngine() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->FleetController : nullptr;
}

void PlayerFleetController::Awake() {
    engine = ComponentExtensions::FindInParents<EngineWQD>(*this);
    if (!engine) {
        Log::Error("Cannot find engine");
        return;
    }
    engine->WorldLoaded.Subscribe(*this, &PlayerFleetController::onWorldLoaded);
}

namespace {

/// A world with no player in it, none placed and none to spawn, as the one behind the main menu or a battle that
/// only AI groups fight: nobody there commands fleets.
bool bringsNoPlayer(const EngineWQD& loaded) {
    const WorldBase* world = loaded.world.Get();
    return world && !loaded.GetLocalPlayer() && !world->InitialPlayer && !world->PlayerPrefab;
}

} // namespace

void PlayerFleetController::onWorldLoaded(EngineWQD& loaded) {
    // A world that should have a player and has none is worth the warning; one that never has one is not.
    if (!bringsNoPlayer(loaded))
        CreateAIGroupsAsNeeded();
    // Fleets are made once a world.
    loaded.WorldLoaded.Unsubscribe(*this, &PlayerFleetController::onWorldLoaded);
}

void PlayerFleetController::CreateAIGroupsAsNeeded() {
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    if (!player || !faction) {
        Log::Warning("Could not create groups for player. No player found or does not have faction");
        return;
    }
    CollectionExtensions::TrimNulls(playerFleetGroups);
    const int maxFleets = engine->GetGameSettings().MaxPlayerFleets;
    while (static_cast<int>(playerFleetGroups.size()) < maxFleets) {
        const Ref<Sector> sector = engine->GetLocalPlayerScene();
        const Ref<AIGroup> group =
            OrdersHelper::CreateGroup(faction.Get(), sector.Get(), engine->GetLocalPlayerPosition());
        // A fleet stays listed while it has no ship.
        group->Settings->DestroyWhenNoPilots = false;
        playerFleetGroups.push_back(group);
    }
}

bool PlayerFleetController::CanAssignNewShipsToFleet(int fleetIndex, int addedShips) const {
    // A fleet destroyed since the last top-up stays listed until the next one and takes no ships meanwhile.
    if (!GetGroup(fleetIndex))
        return false;
    return GetFleetShipCount(fleetIndex) + addedShips < FleetShipLimit;
}

Ref<AIGroup> PlayerFleetController::GetGroup(int index) const {
    if (index < 0 || index >= static_cast<int>(playerFleetGroups.size()))
        return nullptr;
    return playerFleetGroups[static_cast<std::size_t>(index)];
}

std::optional<int> PlayerFleetController::GetControllerFleetIndex(const AIUnitController& controller) const {
    const Ref<AIGroup> group = controller.GetAIGroup();
    if (!group)
        return std::nullopt;
    const auto found = std::ranges::find(playerFleetGroups, group);
    if (found == playerFleetGroups.end())
        return std::nullopt;
    return static_cast<int>(found - playerFleetGroups.begin());
}

bool PlayerFleetController::IsPlayerFleet(const AIGroup& group) const {
    return std::ranges::any_of(playerFleetGroups, [&](const Ref<AIGroup>& fleet) { return fleet.Get() == &group; });
}

int PlayerFleetController::GetFleetShipCount(int index) const {
    const Ref<AIGroup> fleet = playerFleetGroups.at(static_cast<std::size_t>(index));
    return fleet ? static_cast<int>(fleet->GetControllers().size()) : 0;
}

std::optional<int> PlayerFleetController::GetUnitFleetIndex(const Unit& unit) const {
    const Ref<AIUnitController> controller = OrdersHelper::FindController(unit);
    if (!controller)
        return std::nullopt;
    return GetControllerFleetIndex(*controller);
}

} // namespace gatewake
