// What a destroyed unit spills: cargo pods pushed away from the wreck, and the wreck itself.

#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitLootData.h"
#include "game/util/maths/Geometry.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <cstddef>

namespace gatewake {

namespace {

/// Both ends included. A table whose minimum passes its maximum gives the maximum.
int drawQuantity(int min, int max) {
    // Lowering the minimum settles a reversed table: for 5 and 3 it becomes 3, and the draw from 3
    // up to but not including 4 can only give 3.
    min = std::min(min, max);
    // The integer draw leaves out its upper end, hence the + 1 below. At MaxInt that sum would
    // overflow, so the range is drawn one lower and the result moved up by one.
    if (max == MaxInt)
        return Random::Shared().Range(min - 1, max) + 1;
    return Random::Shared().Range(min, max + 1);
}

} // namespace

// Cargo and wreck have separate switches: the world's flag governs the pods, the game settings
// govern the debris. Turning one off leaves the other working.
void Unit::GenerateLoot() {
    if (!unitClass || !engine)
        return;
    if (engine->world && engine->world->GenerateUnitLoot) {
        // A unit with its own loot table uses that table alone. The general cargo is not a second
        // chance when the table's rolls yield nothing.
        if (const Ref<UnitLootData> lootData = GetComponent<UnitLootData>())
            dropLootItems(*lootData);
        else
            dropLootableCargo();
    }
    const UnitType type = GetUnitType();
    const bool leavesWreck = type == UnitType::Ship || type == UnitType::Station;
    if (engine->GetGameSettings().DestroyedUnitsCreateDebris && leavesWreck && GetSector())
        unitClass->CreateDebris(*engine, *GetSector(), GetTransform().GetPosition());
}

void Unit::dropLootItems(const UnitLootData& lootData) {
    for (const UnitLootItem& item : lootData.LootItems) {
        if (!item.cargoClass)
            continue;
        // Each entry rolls on its own, so one unit may drop several items or none. With a
        // probability of 0.25, a roll of 0.25 or more skips the entry, before any quantity is
        // drawn.
        if (Random::Shared().Double() >= item.SpawnProbability)
            continue;
        // A table from 0 to 2 can draw 0, which leaves no pod at all.
        if (const int quantity = drawQuantity(item.MinQuantity, item.MaxQuantity); quantity >= 1)
            CreateLootItem(*item.cargoClass, quantity);
    }
}

void Unit::dropLootableCargo() {
    const GameSettings& settings = engine->GetGameSettings();
    for (std::size_t i = 0; i < settings.LootableCargoClasses.size(); ++i) {
        // The class draws by position in the settings list, so the index here and the cargo class
        // taken below must stay the same entry.
        const int quantity = unitClass->DrawLootableCargoQuantity(settings, static_cast<int>(i));
        // An empty pod is no loot.
        if (quantity >= 1 && settings.LootableCargoClasses[i])
            CreateLootItem(*settings.LootableCargoClasses[i], quantity);
    }
}

// Needs unitClass, which GenerateLoot checks before it drops anything. The result is also null
// when the pod was made but carries no cargo component.
Ref<Cargo> Unit::CreateLootItem(CargoClass& cargoClass, int quantity) {
    const Ref<Sector> sector = GetSector();
    if (!sector) {
        Log::Error("Attempting to create cargo item with null scene");
        return nullptr;
    }
    if (!engine)
        return nullptr;
    const float radius = unitClass->GetShieldRingRadius();
    // Both limits scale with the shield ring, so larger units scatter their pods farther out.
    const float distance = Random::Shared().Range(LootMinSpawnDistance * radius, LootMaxSpawnDistance * radius);
    // Kept for the push further down, so that a pod drifts away on the side where it appeared.
    const Vec3 direction = Maths::RandomXZDirection();
    const Vec3 position = GetTransform().GetPosition() + direction * distance;
    const Ref<Unit> pod = spawnCargoPod(&cargoClass, engine->CargoContainerPrefab.Get(), quantity, *sector, position);
    if (!pod)
        return nullptr;
    // The activity tested is that of this unit, not of the pod. Without a body, or from an
    // inactive unit, the pod stays where it was placed and is still returned.
    if (const Ref<Rigidbody> body = pod->GetComponent<Rigidbody>(); body && isActiveInEngine)
        ApplyCargoForces(direction, *body);
    return pod->CargoComponent;
}

// Places the pod exactly at the given position in this unit's sector, without the scatter and push
// of loot.
Ref<Cargo> Unit::CreateCargoItem(CargoClass* cargoClass, int quantity, const Vec3& position) {
    const Ref<Sector> sector = GetSector();
    if (!sector || !engine)
        return nullptr;
    const Ref<Unit> pod = spawnCargoPod(cargoClass, engine->CargoContainerPrefab.Get(), quantity, *sector, position);
    return pod ? pod->CargoComponent : nullptr;
}

// Copies the template cargo's own object instead of the engine's container prefab, and takes the
// sector from the caller, so this unit needs neither an engine nor a sector.
Ref<Cargo> Unit::CreateCargoItem(CargoClass* cargoClass, Cargo& cargoTemplate, int quantity, Sector& scene,
                                 const Vec3& position) {
    const Ref<Unit> pod = spawnCargoPod(cargoClass, &cargoTemplate.GetGameObject(), quantity, scene, position);
    return pod ? pod->CargoComponent : nullptr;
}

// The common path of all pod creation. A pod without a cargo component is still returned, and the
// callers then hand on its null component.
Ref<Unit> Unit::spawnCargoPod(CargoClass* cargoClass, GameObject* podTemplate, int quantity, Sector& scene,
                              const Vec3& position) {
    if (!cargoClass) {
        Log::Error("Cannot create cargo item. Null cargo class");
        return nullptr;
    }
    // A world without a pod template has nothing to spill cargo into.
    if (!podTemplate)
        return nullptr;
    const Ref<Unit> pod = InstantiateInSector(*podTemplate, scene, position);
    if (!pod)
        return nullptr;
    pod->Init();
    if (const Ref<Cargo> cargo = pod->CargoComponent) {
        cargo->Expires = true;
        cargo->SetCargoClass(cargoClass);
        cargo->SetExpiryTime();
    }
    pod->SetSector(&scene);
    // Fetched again after the sector change, so the quantity goes to the component the pod holds
    // at that point.
    if (const Ref<Cargo> cargo = pod->CargoComponent)
        cargo->Quantity = quantity;
    return pod;
}

Ref<Unit> Unit::InstantiateInSector(GameObject& unitTemplate, Sector& scene, const Vec3& position) {
    Random& random = Random::Shared();
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(&unitTemplate), position, random.Rotation());
    copy->SetParent(Ref<GameObject>(&scene.GetGameObject()), Keep::WorldPose);
    // This second rotation replaces the one given at instantiation. Both draws advance the shared
    // random source, so dropping either would shift every later result for the same seed.
    copy->GetTransform().SetRotation(random.Rotation());
    return copy->GetComponent<Unit>();
}

void Unit::ApplyCargoForces(const Vec3& spawnDirection, Rigidbody& body) {
    const GameSettings& settings = EngineWQD::GetInstance()->GetGameSettings();
    Random& random = Random::Shared();
    // The limits bound this draw, not the final speed: a spin of 4 with a share of 0.5 turns the
    // pod at 2, which may lie below the configured minimum.
    const float spin = random.Range(settings.LootContainerMinAngularVelocity, settings.LootContainerMaxAngularVelocity);
    const Vec3 axis = random.Rotation() * Vec3::Forward;
    const float share = random.Value();
    body.SetAngularVelocity(axis * share * spin);
    // A copy, because the turn below changes its vector in place and the caller's direction is
    // const.
    Vec3 push = spawnDirection;
    Geometry::RotateVectorRandomlyXY(push, -LootPushMaxTurn, LootPushMaxTurn);
    body.AddForce(push * random.Range(settings.LootSpawnMinForce, settings.LootSpawnMaxForce));
}

} // namespace gatewake
