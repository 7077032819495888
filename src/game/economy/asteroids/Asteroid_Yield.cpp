/*
 * Turns a yield into a pod in the world. YieldCargo picks the ore and checks its prefab and the
 * engine before it creates anything, then places the pod in the asteroid's sector, gives it a
 * lifetime, a push, an owner and a quantity, and raises YieldedCargo last. The explosion is only
 * an effect and does not decide whether a pod appears.
 */
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidClass.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Geometry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// The point a pod leaves from when the hit gave none: a designer's yield point, else the centre.
Vec3 spawnPointWithoutImpact(const Asteroid& asteroid) {
    // Empty slots are dropped before the draw, so the rest stay equally likely: with one of three
    // empty, the other two get half each.
    std::vector<Ref<GameObject>> points;
    for (const Ref<GameObject>& point : asteroid.RandomYieldPositions)
        if (point)
            points.push_back(point);
    if (points.empty())
        return asteroid.GetTransform().GetPosition();
    return points[Random::Shared().Range(0, static_cast<int>(points.size()))]->GetTransform().GetPosition();
}

} // namespace

Ref<Cargo> Asteroid::YieldCargo(std::optional<Vec3> absolutePointOfImpact, Unit* damageSource,
                                float spawnForceMultiplier) {
    // Drawn once and reused below, since a second call could return another ore than the one whose
    // prefab was checked.
    const Ref<CargoClass> cargoClass = GetRandomCargoYieldType();
    if (!cargoClass) {
        Log::Warning("Cannot yield cargo as unable to find random yield type");
        return nullptr;
    }
    if (!cargoClass->NonContainerPrefab) {
        Log::Warning("Cannot yield cargo of type: {0} because it has not set a NonContainer prefab", *cargoClass);
        return nullptr;
    }
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return nullptr;
    // Tick passes the point of impact; the fallback serves callers that have none.
    const Vec3 spawnPoint = absolutePointOfImpact ? *absolutePointOfImpact : spawnPointWithoutImpact(*this);
    if (unit && unit->GetActiveUnit() && unit->GetActiveUnit()->IsInDrawRange())
        CreateYieldExplosion(spawnPoint);

    const Ref<GameObject> podObject =
        Instantiate(Ref<GameObject>(&cargoClass->NonContainerPrefab->GetGameObject()), spawnPoint, Quat::Identity);
    const Ref<Unit> podUnit = podObject ? podObject->GetComponent<Unit>() : nullptr;
    const Ref<Cargo> pod = podObject ? podObject->GetComponent<Cargo>() : nullptr;
    if (!podUnit || !pod)
        return nullptr;
    podUnit->Init();
    pod->SetCargoClass(cargoClass.Get());
    pod->Expires = true;
    // Ore pods use CargoOreLifetime, not the CargoLifetime that Cargo::SetExpiryTime would apply.
    // Cargo::Tick ignores the time unless Expires is set.
    pod->SetExpiryTimeFromNow(engine->GetGameSettings().CargoOreLifetime);
    const Ref<Sector> sector = unit ? unit->GetSector() : nullptr;
    podUnit->SetSector(sector.Get());
    if (sector)
        podObject->SetParent(Ref<GameObject>(&sector->GetGameObject()), Keep::WorldPose);
    // Puts the pod at the spawn point whatever the change of sector and parent did to its
    // position.
    podObject->GetTransform().SetPosition(spawnPoint);
    if (const Ref<Rigidbody> body = podObject->GetComponent<Rigidbody>())
        ApplyCargoForces(spawnPoint, *body, spawnForceMultiplier);
    // The pod goes to the faction of the unit that hit; without such a unit its faction is left
    // alone.
    if (damageSource)
        podUnit->SetFaction(damageSource->GetFaction().Get());
    pod->Quantity = GetRandomYieldQuantity();
    // Raised after the quantity is set, so listeners see the finished pod.
    YieldedCargo.Raise(*this, *pod, damageSource);
    return pod;
}

void Asteroid::CreateYieldExplosion(const Vec3& absolutePointOfImpact) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !asteroidClass || !asteroidClass->YieldExplosionClass)
        return;
    asteroidClass->YieldExplosionClass->CreateExplosionEffect(*engine, absolutePointOfImpact, nullptr);
}

void Asteroid::ApplyCargoForces(const Vec3& absolutePointOfImpact, Rigidbody& rb, float spawnForceMultiplier) {
    // Needs a running engine, which YieldCargo has checked before it calls this.
    const GameSettings& settings = EngineWQD::GetInstance()->GetGameSettings();
    Random& random = Random::Shared();
    const Vec3 axis = random.Rotation() * Vec3::Forward;
    const float share = random.Value();
    const float speed =
        random.Range(settings.SpawnAsteroidMinAngularVelocity, settings.SpawnAsteroidMaxAngularVelocity);
    // The share scales the drawn speed down, so a speed of 2 with a share of 0.25 spins at 0.5,
    // and the spin can end up below the configured minimum.
    rb.SetAngularVelocity(axis * share * speed);
    // A pod thrown from the centre has no direction, and so only spins.
    Vec3 direction = (absolutePointOfImpact - GetTransform().GetPosition()).Normalized();
    // Turns the heading by a random angle to either side, so that pods knocked from the same point
    // spread out.
    Geometry::RotateVectorRandomlyY(direction, -settings.SpawnAsteroidMaxRandomAngle,
                                    settings.SpawnAsteroidMaxRandomAngle);
    const float strength = random.Range(settings.AsteroidSpawnMinForce, settings.AsteroidSpawnMaxForce);
    rb.AddForce(direction * strength * spawnForceMultiplier);
}

} // namespace gatewake
