/*
 * Checks the rules by which a unit's parts are swapped for others and its hold is stocked. Small
 * builders make component classes with only the values a rule looks at, and the tests hand them to
 * the seeder's static functions, mostly after installing them on a TestShip. Chances and limits
 * come from a settings object that each test adjusts for itself. The candidate list is kept by the
 * seeder between calls: one function fills it and another reads it.
 */
#include "support/TestSupport.h"

#include "game/economy/cargo/CargoBayItems.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/bays/CompatibleComponentsCacher.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/worldgen/seeding/ModdedUnitSeeder.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/core/Random.h"

#include <memory>

namespace gatewake {

namespace {

// The bay type is written through the definition's componentBayType, so MakeComponentClass has to
// supply that object.
template <class T>
Ref<T> MakeClassForBay(const std::string& name, BayType bayType) {
    const Ref<T> definition = MakeComponentClass<T>(name);
    definition->componentBayType->bayType = bayType;
    return definition;
}

// All guns share the turret bay type and differ only in ProjectileTurretType, so a test that swaps
// one for another varies just that.
Ref<ProjectileTurretClass> MakeGun(const std::string& name, TurretType type) {
    const Ref<ProjectileTurretClass> gun = MakeClassForBay<ProjectileTurretClass>(name, BayType::Turret);
    gun->ProjectileTurretType = type;
    return gun;
}

// Fields a test does not set keep their defaults. The candidates test relies on this, as it
// expects downgrades to be refused until it allows them.
Ref<ModdedUnitSettings> MakeSettings() {
    return GameObject::Create("Mods")->AddComponent<ModdedUnitSettings>();
}

Ref<ComponentBay> bayOf(const ComponentBase& component) {
    return component.GetBay();
}

} // namespace

// Each kind of power part is judged by one number: Capacity, EnginePower, PowerGenRate or the
// first entry of a shield's Capacities.
TEST(ModdedUnitSeederDowngrade, ComparesTheMainValueOfPowerBaysAndNothingElse) {
    const Ref<CapacitorClass> smallCapacitor = MakeClassForBay<CapacitorClass>("Small", BayType::Capacitor);
    const Ref<CapacitorClass> bigCapacitor = MakeClassForBay<CapacitorClass>("Big", BayType::Capacitor);
    smallCapacitor->Capacity = 100;
    bigCapacitor->Capacity = 200;
    const Ref<UnitEngineClass> slowEngine = MakeClassForBay<UnitEngineClass>("Slow", BayType::Engine);
    const Ref<UnitEngineClass> fastEngine = MakeClassForBay<UnitEngineClass>("Fast", BayType::Engine);
    slowEngine->EnginePower = 10;
    fastEngine->EnginePower = 20;
    const Ref<PwrGeneratorClass> weakGenerator = MakeClassForBay<PwrGeneratorClass>("Weak", BayType::PowerGenerator);
    const Ref<PwrGeneratorClass> strongGenerator =
        MakeClassForBay<PwrGeneratorClass>("Strong", BayType::PowerGenerator);
    weakGenerator->PowerGenRate = 50;
    strongGenerator->PowerGenRate = 80;
    const Ref<ShieldClass> thinShield = MakeClassForBay<ShieldClass>("Thin", BayType::Shield);
    const Ref<ShieldClass> thickShield = MakeClassForBay<ShieldClass>("Thick", BayType::Shield);
    // Only the first entry differs between the two shields, so it alone must decide the result.
    thinShield->Capacities[0] = 100;
    thickShield->Capacities[0] = 300;
    // The lasers get no values at all. They stand for parts outside the power bays, where going
    // from one class to another is no downgrade.
    const Ref<LaserTurretClass> pulse = MakeClassForBay<LaserTurretClass>("Pulse", BayType::Turret);
    const Ref<LaserTurretClass> beam = MakeClassForBay<LaserTurretClass>("Beam", BayType::Turret);

    // The pointers do not own the classes; the references above keep them alive until the test
    // ends.
    struct Case {
        const ComponentClass* installed;
        const ComponentClass* candidate;
        bool downgrade;
    };
    // The installed class comes first, the candidate second. Going from capacity 200 to 100 is a
    // downgrade, from 100 to 200 is not. A null installed class means an empty bay, which a part
    // can only improve, while a null candidate would empty the bay and counts as a downgrade.
    const Case cases[] = {
        {smallCapacitor.Get(), bigCapacitor.Get(), false},
        {bigCapacitor.Get(), smallCapacitor.Get(), true},
        {fastEngine.Get(), slowEngine.Get(), true},
        {slowEngine.Get(), fastEngine.Get(), false},
        {strongGenerator.Get(), weakGenerator.Get(), true},
        {thickShield.Get(), thinShield.Get(), true},
        {thinShield.Get(), thickShield.Get(), false},
        {beam.Get(), pulse.Get(), false},
        {nullptr, pulse.Get(), false},
        {pulse.Get(), nullptr, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModdedUnitSeeder::IsDowngrade(c.installed, c.candidate), c.downgrade)
            << (c.installed ? c.installed->GetObjectName() : "none") << " to "
            << (c.candidate ? c.candidate->GetObjectName() : "none");
}

// The ship carries one laser and one launcher, so the answer for a new launcher depends on which
// of the two bays it would go into.
TEST(ModdedUnitSeederMissiles, TheGunInTheBayBeingReplacedDoesNotCountAsTheOneThatStays) {
    const TestShip ship;
    const Ref<LaserTurretClass> laserClass = MakeClassForBay<LaserTurretClass>("Laser", BayType::Turret);
    const Ref<ProjectileTurretClass> missiles = MakeGun("Missiles", TurretType::Missiles);
    const Ref<LaserTurretComponent> onlyGun = ship.Install<LaserTurretComponent>(*laserClass);
    const Ref<ProjectileTurretComponent> launcher = ship.Install<ProjectileTurretComponent>(*missiles);
    // Both components are dereferenced below, so the test stops here if the ship had no bay for
    // one of them.
    ASSERT_TRUE(onlyGun && launcher);

    // The laser would go with the swap: the ship would be left with launchers alone.
    EXPECT_TRUE(ModdedUnitSeeder::IsUpgradeSingleMissileWeapon(*bayOf(*onlyGun), *missiles));
    // A launcher in another bay keeps the laser flying beside it.
    EXPECT_FALSE(ModdedUnitSeeder::IsUpgradeSingleMissileWeapon(*bayOf(*launcher), *missiles));
    // A plain gun is never refused.
    EXPECT_FALSE(
        ModdedUnitSeeder::IsUpgradeSingleMissileWeapon(*bayOf(*onlyGun), *MakeGun("Cannon", TurretType::Default)));
}

TEST(ModdedUnitSeederMissiles, OnlyLasersOtherThanTractorsAndPlainGunsCountAsWeapons) {
    struct Case {
        const char* name;
        // The class is built only when its case runs. As<ComponentClass> brings the different
        // class types to the one return type the table needs.
        std::function<Ref<ComponentClass>()> make;
        bool counts;
    };
    // The last four entries are all projectile guns in turret bays, so their turret type alone
    // decides whether they count.
    const Case cases[] = {
        {"laser", [] { return MakeClassForBay<LaserTurretClass>("Laser", BayType::Turret).As<ComponentClass>(); },
         true},
        {"tractor",
         [] { return MakeClassForBay<TractorTurretClass>("Tractor", BayType::TractorBeam).As<ComponentClass>(); },
         false},
        {"plain gun", [] { return MakeGun("Cannon", TurretType::Default).As<ComponentClass>(); }, true},
        {"mines", [] { return MakeGun("Mines", TurretType::Mine).As<ComponentClass>(); }, false},
        {"decoys", [] { return MakeGun("Decoys", TurretType::Countermeasure).As<ComponentClass>(); }, false},
        {"missiles", [] { return MakeGun("Missiles", TurretType::Missiles).As<ComponentClass>(); }, false},
    };
    for (const Case& c : cases) {
        // A new ship for each case, or a weapon installed earlier would count for the later ones.
        const TestShip ship;
        ship.Install<ComponentBase>(*c.make());
        EXPECT_EQ(ModdedUnitSeeder::UnitHasNonMissileLaserOrProjectileWeapons(*ship.unit), c.counts) << c.name;
    }
}

TEST(ModdedUnitSeederCandidates, LeaveOutTheInstalledClassWeakerPartsAndLoneLaunchers) {
    const TestShip ship;
    const Ref<CapacitorClass> installedClass = MakeClassForBay<CapacitorClass>("Mid", BayType::Capacitor);
    installedClass->Capacity = 200;
    const Ref<CapacitorClass> weaker = MakeClassForBay<CapacitorClass>("Low", BayType::Capacitor);
    weaker->Capacity = 100;
    const Ref<CapacitorClass> stronger = MakeClassForBay<CapacitorClass>("High", BayType::Capacitor);
    stronger->Capacity = 400;
    // The seeder learns the current class from the bay, so the middle capacitor has to be really
    // installed and not just listed.
    const Ref<ComponentBase> installed = ship.Install<ComponentBase>(*installedClass);
    BayCompatibleComponents compatible;
    // The installed class is in the list on purpose, to show that it is taken out.
    compatible.ComponentClasses = {installedClass, weaker, stronger};
    const Ref<ModdedUnitSettings> settings = MakeSettings();

    // With 200 installed, the capacitor of 100 is weaker and drops out, the installed one is no
    // change, and only the one of 400 remains.
    ModdedUnitSeeder::PopulateComponentClassCache(*installed->GetBay(), compatible, *settings);
    EXPECT_EQ(ModdedUnitSeeder::GetComponentClassCache(), std::vector<Ref<ComponentClass>>{stronger});

    settings->AllowDowngrade = true;
    // Filling the list again replaces the earlier result; if it were added to, the strong
    // capacitor would appear twice. The installed class stays out even now, and the order follows
    // the compatible list.
    ModdedUnitSeeder::PopulateComponentClassCache(*installed->GetBay(), compatible, *settings);
    EXPECT_EQ(ModdedUnitSeeder::GetComponentClassCache(), (std::vector<Ref<ComponentClass>>{weaker, stronger}));
}

TEST(ModdedUnitSeederBays, AnElectronicsBayIsModdedOnlyWhenAllowed) {
    const TestShip ship;
    const Ref<ComponentBay> bay = GameObject::Create("Scanner bay", ship.object)->AddComponent<ComponentBay>();
    bay->bayType = GameObject::Create("Electronics")->AddComponent<ComponentBayType>();
    bay->bayType->bayType = BayType::Electronics;
    const Ref<ModdedUnitSettings> settings = MakeSettings();
    // Both chances are certain, so a refusal can only come from the kind of bay and not from an
    // unlucky draw.
    settings->ProbabilityOfModdedMisc = 1;
    settings->ProbabilityOfModdedTurret = 1;
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_FALSE(ModdedUnitSeeder::ShouldModComponentBayRandomly(*bay, *settings));
    settings->ModEquipmentBay = true;
    // One draw is enough, because a chance of 1 leaves nothing to luck.
    EXPECT_TRUE(ModdedUnitSeeder::ShouldModComponentBayRandomly(*bay, *settings));
}

TEST(ModdedUnitSeederBays, ABayWithoutATypeTakesTheChanceOfEveryOtherBayNotATurrets) {
    const TestShip ship;
    const Ref<ComponentBay> bay = GameObject::Create("Bay", ship.object)->AddComponent<ComponentBay>();
    const Ref<ModdedUnitSettings> settings = MakeSettings();
    // Chances of 1 and 0 make the answer certain and show which one was read: a bay wrongly taken
    // for a turret's would be modded here.
    settings->ProbabilityOfModdedTurret = 1;
    settings->ProbabilityOfModdedMisc = 0;
    EXPECT_FALSE(ModdedUnitSeeder::ShouldModComponentBayRandomly(*bay, *settings));
    settings->ProbabilityOfModdedMisc = 1;
    EXPECT_TRUE(ModdedUnitSeeder::ShouldModComponentBayRandomly(*bay, *settings));
}

TEST(ModdedUnitSeederEquipment, AddsTheTurretsAmmunitionScaledAndCutToTheAllowedShareOfTheHold) {
    // With a volume of 1 the number of shells equals the room they take.
    const Ref<CargoClass> shells = GameObject::Create("Shells")->AddComponent<CargoClass>();
    shells->Volume = 1;
    shells->IsEquipment = true;
    const Ref<ProjectileTurretClass> cannon = MakeGun("Cannon", TurretType::Default);
    // The ammunition is listed on the gun's own object, ten shells for one gun.
    cannon->GetGameObject().AddComponent<CargoBayItems>()->Items.push_back(CargoBayItem(shells, 10));
    const Ref<ModdedUnitSettings> settings = MakeSettings();

    // The scale is drawn at random, so many seeds are tried; the ten shells must come out between
    // 6 and 25 each time. A new ship for each seed keeps earlier shells out of the count.
    for (int seed = 0; seed < 30; ++seed) {
        Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        const TestShip ship;
        // Far more room than the shells can need, so only the scale limits them here.
        ship.holder->CargoCapacity = 1000;
        ship.Install<ProjectileTurretComponent>(*cannon);
        ModdedUnitSeeder::AddUnitEquipment(*ship.unit, *settings, 1);
        const int held = ship.holder->GetCargoCountOf(*shells);
        EXPECT_GE(held, 6);
        EXPECT_LE(held, 25);
    }

    const TestShip cramped;
    cramped.holder->CargoCapacity = 8;
    cramped.Install<ProjectileTurretComponent>(*cannon);
    settings->MinCargoLoadoutMultiplier = 2;
    // Ten shells scaled by at least 2 would be 20 or more, but half of a hold of 8 leaves room for
    // 4.
    ModdedUnitSeeder::AddUnitEquipment(*cramped.unit, *settings, 0.5f);
    EXPECT_EQ(cramped.holder->GetCargoCountOf(*shells), 4);
}

} // namespace gatewake
