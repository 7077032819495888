/*
 * Fires single weapons at a target and compares the health it lost with the damage worked out from
 * the weapon's class. SetUp makes one sector, two hostile factions and the target's class. Drone
 * and Arm both build their ships through Place, and Arm also installs the component and switches
 * on its turret. A test then calls Fire, lets Fly advance the clock and the frames together, and
 * reads the result with Lost, which relies on the target having started at full health.
 */
#include "support/TestSupport.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/Countermeasure.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/sectors/Sector.h"
#include "platform/content/Resources.h"
#include "platform/physics/Collider.h"

#include <memory>
#include <string>

namespace gatewake {

namespace {

const char* const ComponentClassesFolder = "Prefabs/WorldData/ComponentClasses/";

/// A fighter in the sector with one turret of the catalogue in its in-sector form.
struct Armed {
    TestShip ship;
    Ref<TurretComponent> component;
    Ref<ActiveTurret> turret;
};

} // namespace

/// The catalogue's own weapons, read from the game's content and fired headless from a fighter at a drone of 10,000
/// hull points: every family's shot gets there and does the damage its class gives it.
class CatalogueShots : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        // Without random spread the shots fly where they are aimed, so the damage limits in the
        // tests hold on every run.
        settings().TurretInaccuracyEnabled = false;
        controller->DamageableMask = LayerMask::All;
        // The layer is looked up by name and dereferenced without a check, so the game's content
        // must define it.
        controller->MissileLayer = LayerMask::Of(*Resources::FindLayer("Missiles"));
        engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
        sector = GameObject::Create("Sector")->AddComponent<Sector>();
        sector->Init();
        red = MakeFaction("Red", 1);
        blue = MakeFaction("Blue", 2);
        blue->SetNeutralityWith(*red, Neutrality::Hostile);
        // The maxHealth here and the 10000 in Lost have to stay equal, or every damage figure
        // shifts by the difference.
        droneClass = LoadYaml("UnitClassDisplayData: {Radius: 5}\n"
                              "UnitClass: {className: Drone, maxHealth: 10000, HullType: Fighter, DisplayData: .}")
                         ->GetComponent<UnitClass>();
    }

    /// Frames of that many seconds with the scenario clock running, as a loaded world runs it: shots read their age
    /// from it.
    void Fly(double seconds) {
        // The cast drops a fraction of a frame, so a time shorter than one frame runs none. The
        // clock moves before each frame, so that frame already sees the new time.
        for (int frame = 0; frame < static_cast<int>(seconds / TestFrameSeconds); ++frame) {
            engine->ScenarioElapsedTime += TestFrameSeconds;
            RunFrames();
        }
    }

    Ref<Faction> MakeFaction(const std::string& name, int id) {
        const Ref<Faction> faction = GameObject::Create(name)->AddComponent<Faction>();
        faction->UniqueId = id;
        faction->SetEngine(engine.Get());
        return faction;
    }

    static Ref<TurretClass> Catalogue(const std::string& name) {
        return Resources::Load<TurretClass>(ComponentClassesFolder + name);
    }

    /// A ship of the drone's class with a hull, a collider of radius 5 and its in-sector form, facing along `forward`.
    void Place(TestShip& ship, const Vec3& position, const Vec3& forward, Faction& faction) {
        ship.unitClass = droneClass;
        ship.unit->SetUnitClass(droneClass.Get());
        ship.object->SetParent(Ref<GameObject>(&sector->GetGameObject()), Keep::WorldPose);
        ship.object->GetTransform().SetPosition(position);
        ship.object->GetTransform().SetRotation(Quat::LookRotation(forward));
        ship.object->AddComponent<DestructableUnit>();
        ship.object->AddComponent<SphereCollider>()->SetRadius(5);
        ship.unit->Init();
        ship.unit->SetSector(sector.Get());
        ship.unit->SetFaction(&faction);
        ship.object->AddComponent<ActiveUnit>()->SetUnit(ship.unit.Get());
        ship.object->AddComponent<ActiveUnitComponents>()->SetUnitComponents(ship.holder.Get());
        // Fills the hull up to the class's maximum, so that Lost starts from 0.
        ship.unit->GetDestructable()->RestoreHealth();
    }

    /// A ship with the named component installed and, for a launcher, ten rounds of its first shot's ammunition.
    std::unique_ptr<Armed> Arm(const std::string& componentName, const Vec3& position, const Vec3& forward,
                               Faction& faction) {
        auto armed = std::make_unique<Armed>();
        Place(armed->ship, position, forward, faction);
        const Ref<TurretClass> turretClass = Catalogue(componentName);
        // An ASSERT cannot be used in a function that returns a value, so a missing class is
        // recorded here and the half-built ship is returned. Its empty turret then stops the test
        // at the caller's own ASSERT.
        EXPECT_TRUE(turretClass) << componentName;
        if (!turretClass)
            return armed;
        // The rounds go into the cargo bay before the launcher is installed. A projectile class
        // without ammunition skips this step; at(0) requires the launcher to list at least one
        // projectile.
        if (const Ref<ProjectileTurretClass> launcher = turretClass.As<ProjectileTurretClass>())
            if (const Ref<CargoClass> ammo = launcher->CompatibleProjectiles.at(0)->AmmoClass)
                EXPECT_TRUE(armed->ship.unit->GetCargoBayComponent()->AddToCargo(*ammo, 10, true));
        armed->component = armed->ship.Install<TurretComponent>(*turretClass);
        // Picks the same first entry whose ammunition was loaded above, so the launcher has rounds
        // for what it is set to fire.
        if (const Ref<ProjectileTurretComponent> launcher = armed->component.As<ProjectileTurretComponent>())
            launcher->SelectFirstProjectileClass();
        // The in-sector turret belongs to an active unit, so it is read only after this call.
        armed->component->OnUnitActive();
        armed->turret = armed->component->activeTurret;
        EXPECT_TRUE(armed->turret) << componentName;
        return armed;
    }

    // The target faces back towards the origin, where the tests put their shooters, and belongs to
    // the faction hostile to blue. Its component and turret stay empty.
    std::unique_ptr<Armed> Drone(const Vec3& position) {
        auto drone = std::make_unique<Armed>();
        Place(drone->ship, position, -Vec3::Forward, *red);
        return drone;
    }

    // Damage taken, as the starting 10000 less what is left: a hull at 9940 has lost 60.
    static float Lost(const Armed& armed) { return 10000 - armed.ship.unit->GetDestructable()->GetCurrentHealth(); }

    Ref<Sector> sector;
    Ref<Faction> red;
    Ref<Faction> blue;
    Ref<UnitClass> droneClass;
};

TEST_F(CatalogueShots, LasersAndGunsHitTheDroneWithTheirShotsFullDamageLessTheirSpread) {
    const struct {
        const char* component;
        // A laser loses a little at 50 units; flak adds its burst.
        float lowestShare;
        float highestShare;
    } cases[] = {
        {"PulseLaserS1", 0.75f, 1},    {"PulseLaserS2", 0.75f, 1}, {"BeamLaserM1", 0.75f, 1},
        {"AutocannonS1", 0.8f, 1.01f}, {"RailgunM1", 0.8f, 1.01f}, {"FlakGunS1", 0.8f, 3},
    };
    for (const auto& row : cases) {
        // Each row gets a new target at full health, so damage does not add up from one weapon to
        // the next.
        const auto drone = Drone({0, 0, 50});
        const auto gunner = Arm(row.component, {}, Vec3::Forward, *blue);
        ASSERT_TRUE(gunner->turret);
        const TurretClass& turretClass = *gunner->component->turretClass;
        // The class gives a shot's damage as energy times conversion. With 20 and 3, for example,
        // that is 60, and a lowest share of 0.75 asks for at least 45.
        const float fullShot = turretClass.EnergyCost * turretClass.EnergyToDamageConversion;
        ASSERT_TRUE(gunner->turret->Fire(drone->ship.unit.Get())) << row.component;
        Fly(2);
        EXPECT_GE(Lost(*drone), row.lowestShare * fullShot) << row.component;
        EXPECT_LE(Lost(*drone), row.highestShare * fullShot) << row.component;
        // One call to Fire must also come to its end by itself within the two seconds.
        EXPECT_EQ(gunner->turret->GetFireState(), TurretFireState::NotFiring) << row.component;
    }
}

TEST_F(CatalogueShots, ALaunchedMissileHomesOntoADroneOffItsLineAndItsBlastAddsToTheHit) {
    for (const char* launcher : {"MissileLauncherS1", "TorpedoLauncherM1"}) {
        // The target stands 80 to the side of the line of fire and about 310 away. A shot flying
        // straight on would miss its hull of radius 5 by a wide margin, so a hit takes steering.
        const auto drone = Drone({80, 0, 300});
        const auto gunner = Arm(launcher, {}, Vec3::Forward, *blue);
        ASSERT_TRUE(gunner->turret);
        const auto rack = gunner->component.As<ProjectileTurretComponent>();
        ASSERT_TRUE(rack->CurProjectileClass) << launcher;
        ASSERT_TRUE(gunner->turret->Fire(drone->ship.unit.Get()));
        // A missile flies at 120, a torpedo at 60.
        Fly(8);
        const TurretClass& turretClass = *gunner->component->turretClass;
        // Only 0.8 of the direct damage is required as the lower limit; there is no upper one,
        // because the blast comes on top.
        const float directHit = 0.8f * turretClass.EnergyCost * turretClass.EnergyToDamageConversion;
        EXPECT_GT(Lost(*drone), directHit) << launcher;
        // Arm loaded ten rounds, so 9 means that one launch used exactly one.
        EXPECT_EQ(rack->GetAvailableAmmoCount(), 9) << launcher;
    }
}

TEST_F(CatalogueShots, AMineDriftsOutAndGoesOffBesideTheDroneOnlyWhenItsFuseIsSpent) {
    const auto drone = Drone({0, 0, 50});
    const auto layer = Arm("MineLayerS1", {}, Vec3::Forward, *blue);
    ASSERT_TRUE(layer->turret);
    // A mine is laid without a target, so no aim is given.
    ASSERT_TRUE(layer->turret->Fire(nullptr));
    Fly(3);
    // After 3 seconds the mine has done nothing; the next check is at 4.5 in all, so the fuse must
    // run out between the two.
    EXPECT_EQ(Lost(*drone), 0);
    Fly(1.5);
    // 35 units out the blast is about 15 from the drone's hull, well inside its 150.
    EXPECT_GT(Lost(*drone), 300);
    EXPECT_EQ(layer->turret->GetFireState(), TurretFireState::NotFiring);
}

TEST_F(CatalogueShots, ADecoyThrownTowardAnIncomingMissilePullsItOffTheShip) {
    const auto attacker = Arm("MissileLauncherS1", {}, Vec3::Forward, *blue);
    // The defender faces the attacker, which sends its decoy out towards the missile and not away
    // from it.
    const auto defender = Arm("DecoyLauncherS1", {0, 0, 300}, -Vec3::Forward, *red);
    ASSERT_TRUE(attacker->turret && defender->turret);
    ASSERT_TRUE(attacker->turret->Fire(defender->ship.unit.Get()));
    // At 120 a second the missile has covered about 24 of the 300 units, so it is in flight but
    // still far off when the decoy is thrown.
    Fly(0.2);
    ASSERT_TRUE(defender->turret->Fire(nullptr));
    // The missile would need about 2.5 seconds to arrive, so six leave ample time for a hit that
    // the decoy had failed to prevent.
    Fly(6);
    // Exactly 0 also rules out damage from a blast near the ship.
    EXPECT_EQ(Lost(*defender), 0);
    EXPECT_EQ(defender->component.As<ProjectileTurretComponent>()->GetAvailableAmmoCount(), 9);
}

} // namespace gatewake
