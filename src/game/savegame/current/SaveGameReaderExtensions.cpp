/*
 * Two switches map a saved kind to the class that stands for it, one for faction AIs and one for
 * mission offers. Each case passes its class to a small template, which has `VarnObjectHelper`
 * build a game object and returns the result as a reference to the base type. Reading the kind
 * beforehand and filling the object afterwards are left to the caller.
 */
#include "game/savegame/current/SaveGameReaderExtensions.h"

#include "game/economy/missions/MissionSpecType.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/missions/delivery/DeliverShipMissionSpec.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIMiner.h"
#include "game/factions/ai/FactionAINavy.h"
#include "game/factions/ai/FactionAIPatroller.h"
#include "game/factions/ai/FactionAIStationBuilder.h"
#include "game/factions/ai/FactionAITrader.h"
#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

namespace {

// `std::derived_from` also holds for a class and itself, which lets the Generic kind build a plain
// `FactionAIBase`.
template <std::derived_from<FactionAIBase> T>
Ref<FactionAIBase> makeFactionAI(Faction* faction) {
    // A null faction is accepted: the test comes before the dereference, and the new object then
    // gets a null parent.
    return VarnObjectHelper::NewGameObject<T>(faction ? Ref<GameObject>(&faction->GetGameObject()) : nullptr);
}

template <std::derived_from<MissionSpec> T>
Ref<MissionSpec> makeMissionSpec() {
    return VarnObjectHelper::NewGameObject<T>();
}

} // namespace

Ref<FactionAIBase> SaveGameReaderExtensions::CreateFactionAIType(Faction* faction, FactionAIType type) {
    switch (type) {
    case FactionAIType::Trader:
        return makeFactionAI<FactionAITrader>(faction);
    case FactionAIType::Miner:
        return makeFactionAI<FactionAIMiner>(faction);
    case FactionAIType::Patroller:
        return makeFactionAI<FactionAIPatroller>(faction);
    case FactionAIType::StationBuilder:
        return makeFactionAI<FactionAIStationBuilder>(faction);
    case FactionAIType::Generic:
        return makeFactionAI<FactionAIBase>(faction);
    case FactionAIType::Navy:
        return makeFactionAI<FactionAINavy>(faction);
    }
    // Reached when the value matches no case, which an enum over `int` can hold after a cast. With
    // no default label, a compiler can warn about an enumerator left out above.
    return nullptr;
}

// Unlike the faction AIs, a mission offer is built without a parent object.
Ref<MissionSpec> MissionSpecCreator::CreateMissionSpecFromType(MissionSpecType type) {
    switch (type) {
    case MissionSpecType::Courier:
        return makeMissionSpec<CourierMissionSpec>();
    case MissionSpecType::DeliverShip:
        return makeMissionSpec<DeliverShipMissionSpec>();
    case MissionSpecType::DestroyGroup:
        return makeMissionSpec<DestroyGroupMissionSpec>();
    case MissionSpecType::Breakdown:
        return makeMissionSpec<BreakdownMissionSpec>();
    }
    return nullptr;
}

} // namespace gatewake
