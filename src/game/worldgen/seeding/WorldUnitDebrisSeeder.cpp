/*
 * Waits for the new-game event of the world above it and then makes one random draw per sector.
 * Each sector that passes gets a position, a ship class and a cargo class; the debris is created
 * there, and the wreck's unit then makes a pod beside it. Neither the debris nor the pod expires.
 */
#include "game/worldgen/seeding/WorldUnitDebrisSeeder.h"

#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitDebris.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(WorldUnitDebrisSeeder);

void WorldUnitDebrisSeeder::Describe(Fields& fields) {
    fields("ChanceOfNewGameShipDebris", ChanceOfNewGameShipDebris, Fraction);
    fields("NewGameShipDebrisClasses", NewGameShipDebrisClasses);
}

// Without a world above it the component stays unsubscribed, so no event ever reaches it.
void WorldUnitDebrisSeeder::Awake() {
    world = GetGameObject().GetComponentInParent<WorldBase>();
    if (!world) {
        Log::Error("WorldUnitDebrisSeeder expects parent world object");
        return;
    }
    world->NewGame.Subscribe(*this, &WorldUnitDebrisSeeder::world_NewGame);
}

void WorldUnitDebrisSeeder::world_NewGame(WorldBase& sender) {
    // Unsubscribing before any wreck is made keeps a second raise of the event from scattering
    // more.
    sender.NewGame.Unsubscribe(*this, &WorldUnitDebrisSeeder::world_NewGame);
    const std::vector<Ref<Sector>> sectors = EngineWQD::GetInstance()->GetSectors();
    for (const Ref<Sector>& sector : sectors) {
        if (!sector)
            continue;
        // Security bends the draw towards 1: a sector of full security never holds a wreck.
        const float draw = std::pow(Random::Shared().Value(), 1 - sector->SecurityLevel);
        // At the default chance of 0.1, security 0 leaves the random value as it is, a 10% chance;
        // security 0.5 takes its square root, so only values below 0.01 pass, a 1% chance.
        if (draw < ChanceOfNewGameShipDebris)
            CreateShipDebris(*sector);
    }
}

void WorldUnitDebrisSeeder::CreateShipDebris(Sector& scene) {
    const Vec3 position = SectorExtensions::GetRandomSafeDeploymentPosition(
        scene, MinDebrisGateDistance, MaxDebrisGateDistance, DebrisRadius,
        GameController::GetInstance()->NonOVerlappingUnitsMask);
    CreateShipDebris(scene, position);
}

void WorldUnitDebrisSeeder::CreateShipDebris(Sector& scene, const Vec3& position) {
    const Ref<UnitClass> unitClass = CollectionExtensions::GetRandom(NewGameShipDebrisClasses);
    if (!unitClass)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    std::vector<Ref<CargoClass>> cargoClasses;
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
        if (cargoClass && cargoClass->IsTraded && !cargoClass->IsReserved)
            cargoClasses.push_back(cargoClass);
    const Ref<CargoClass> cargoClass = CollectionExtensions::GetRandom(cargoClasses);
    // Tested before the debris is made, so a game with no suitable cargo class gets no wreck
    // rather than one without a pod.
    if (!cargoClass)
        return;
    const Ref<UnitDebris> debris = unitClass->CreateDebris(*engine, scene, position);
    if (!debris)
        return;
    debris->Expires = false;
    const Ref<Unit> wreck = debris->GetUnit() ? debris->GetUnit() : debris->GetGameObject().GetComponent<Unit>();
    // Debris for which no unit is found stays in the sector without a pod.
    if (!wreck)
        return;
    // The upper end of `Range` is exclusive, hence the 1 added to let 9 be drawn.
    const int quantity = Random::Shared().Range(MinPodQuantity, MaxPodQuantity + 1);
    const Vec3 podPosition = position + Maths::RandomXZDirection() * PodDistance;
    if (const Ref<Cargo> pod = wreck->CreateCargoItem(cargoClass.Get(), quantity, podPosition))
        pod->Expires = false;
}

} // namespace gatewake
