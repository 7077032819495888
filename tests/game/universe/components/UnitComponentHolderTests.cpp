/*
 * Exercises the holder that ties a unit's components together: the order in which they recharge,
 * speed, shield damage, docking, pilots, ship names, construction and hull damage. The plain tests
 * build small ships by hand and call the holder directly, while the last two run inside a running
 * game. Components register with the holder as bays install them, and a tick then passes energy
 * down the sorted list. Docking is kept on both sides, in the holder and in the hangar bay, so
 * those tests read both after a change.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/UnitDamageInfo.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/cargo/PassengerModuleComponent.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentHolderExtensions.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/PwrGeneratorComponent.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/ShipNames.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifetime.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {

namespace {

/// A kind of component with its bay type, as the content defines one.
struct Kind {
    Ref<ComponentType> type;
    Ref<ComponentBayType> bayType;
};

// A higher recharge priority puts the components of this kind earlier in the holder's order. The
// caller keeps the returned kind, so it can change the priority after components have been
// installed.
Kind MakeKind(const std::string& name, int rechargePriority, bool requiresRecharge) {
    Kind kind{GameObject::Create(name + " type")->AddComponent<ComponentType>(),
              GameObject::Create(name + " bay")->AddComponent<ComponentBayType>()};
    kind.type->FriendlyName = name;
    kind.type->RechargePriority = rechargePriority;
    kind.type->RequiresRecharge = requiresRecharge;
    return kind;
}

template <class T>
Ref<T> MakeClass(const Kind& kind, std::string name) {
    const Ref<T> definition = GameObject::Create(std::move(name))->AddComponent<T>();
    definition->componentType = kind.type;
    definition->componentBayType = kind.bayType;
    definition->MinHullType = ShipHullType::Scout;
    return definition;
}

/// A frigate with a cargo bay and a component holder, and bays made as components are installed.
struct Ship {
    Ref<UnitClass> unitClass = GameObject::Create("Heron")->AddComponent<UnitClass>();
    Ref<GameObject> object = GameObject::Create("Ship");
    Ref<Unit> unit;
    Ref<UnitComponentHolder> holder;
    // Stays null for a ship made without a hangar.
    Ref<UnitHangarBay> hangarBay;

    /// A hangar, when asked for, is in place before the holder's initialisation, as on a template.
    explicit Ship(bool withHangar = false) {
        unitClass->HullType = ShipHullType::Frigate;
        unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        object->AddComponent<CargoBayComponent>();
        holder = object->AddComponent<UnitComponentHolder>();
        if (withHangar)
            addHangar();
        holder->Init();
    }

    template <class T>
    Ref<T> Install(ComponentClass& definition, std::string bayName) const {
        const Ref<ComponentBay> bay = GameObject::Create(std::move(bayName), object)->AddComponent<ComponentBay>();
        // The bay takes the bay type of the definition it is about to receive, so a mismatch of
        // types cannot be the cause of a refused installation.
        bay->bayType = definition.componentBayType;
        return bay->InstallComponent(definition).As<T>();
    }

private:
    void addHangar() {
        const Ref<GameObject> hangarObject = GameObject::Create("Hangar", object);
        hangarObject->AddComponent<UnitHangar>();
        hangarBay = GameObject::Create("Bay_1", hangarObject)->AddComponent<UnitHangarBay>();
        // Wide enough for the frigates of these tests, which leaves the docking rules as the
        // reason for a refusal.
        hangarBay->MaxHullType = ShipHullType::Battleship;
    }
};

/// Generator, capacitor, shield and laser, installed in the reverse of their recharge order. The unit has no faction,
/// so its shield does not regenerate.
struct PoweredShip : Ship {
    // The priorities 30, 20, 15 and 10 fix the designed order: generator, capacitor, shield,
    // laser.
    Kind generatorKind = MakeKind("Generator", 30, true);
    Kind capacitorKind = MakeKind("Capacitor", 20, false);
    Kind shieldKind = MakeKind("Shield", 15, true);
    Kind turretKind = MakeKind("Turret", 10, true);
    Ref<LaserTurretComponent> laser;
    Ref<ShieldComponent> shield;
    Ref<CapacitorComponent> capacitor;
    Ref<PwrGeneratorComponent> generator;

    PoweredShip() {
        const Ref<LaserTurretClass> laserClass = MakeClass<LaserTurretClass>(turretKind, "Laser");
        laserClass->EnergyCost = 30;
        laserClass->EnergyChargeRate = 20;
        const Ref<CapacitorClass> capacitorClass = MakeClass<CapacitorClass>(capacitorKind, "Capacitor");
        capacitorClass->Capacity = 1000;
        const Ref<PwrGeneratorClass> generatorClass = MakeClass<PwrGeneratorClass>(generatorKind, "Generator");
        generatorClass->PowerGenRate = 100;
        const Ref<ShieldClass> shieldClass = MakeClass<ShieldClass>(shieldKind, "Shield");
        shieldClass->Capacities = {50, 50, 50, 50, 50, 50};
        // Since the installation runs from the last place to the first, a correct order afterwards
        // can only come from sorting by priority.
        laser = Install<LaserTurretComponent>(*laserClass, "Nose");
        shield = Install<ShieldComponent>(*shieldClass, "Shell");
        capacitor = Install<CapacitorComponent>(*capacitorClass, "Store");
        generator = Install<PwrGeneratorComponent>(*generatorClass, "Core");
        // The tests count energy from nothing, so what a tick leaves in the capacitor and the
        // laser was produced in that tick.
        holder->RemoveAllComponentsCharge();
    }
};

} // namespace

TEST(UnitComponentHolderEnergy, TheGeneratorFeedsTheCapacitorAndOnlyTheComponentsAfterItInTheSameTick) {
    PoweredShip ship;
    ASSERT_TRUE(ship.laser && ship.shield && ship.capacitor && ship.generator);
    const std::vector<Ref<ComponentBase>> order{ship.generator, ship.capacitor, ship.shield, ship.laser};
    EXPECT_EQ(ship.holder->GetUnitComponents(), order);
    // The component's own priority is its place counted from the end: with four components the
    // first gets 4 and the last 1. It is not the 30 or 10 of its kind.
    EXPECT_EQ(ship.generator->RechargePriority, 4);
    EXPECT_EQ(ship.laser->RechargePriority, 1);
    EXPECT_EQ(ship.holder->Capacitor, ship.capacitor);
    EXPECT_EQ(ship.holder->shieldComponent, ship.shield);

    // The laser draws at its charge rate from what the generator made a moment before.
    ship.holder->Tick(1);
    EXPECT_FLOAT_EQ(ship.laser->GetChargedEnergy(), 20);
    EXPECT_FLOAT_EQ(ship.holder->GetCapacitorCharge(), 80);

    // Ahead of the generator the laser finds the capacitor empty.
    ship.turretKind.type->RechargePriority = 40;
    ship.holder->OrderUnitComponentsByRechargePriority();
    ship.holder->RemoveAllComponentsCharge();
    ship.holder->Tick(1);
    EXPECT_FLOAT_EQ(ship.laser->GetChargedEnergy(), 0);
    EXPECT_FLOAT_EQ(ship.holder->GetCapacitorCharge(), 100);
}

TEST(UnitComponentHolderEnergy, ASwitchedOffGeneratorMakesNothingAndAutoChargeOffStopsOnlyTheCharging) {
    PoweredShip ship;
    ship.generator->SetUserPowered(false);
    ship.holder->Tick(1);
    EXPECT_FLOAT_EQ(ship.holder->GetCapacitorCharge(), 0);

    ship.generator->SetUserPowered(true);
    // The generator is switched on again, so the missing 100 is due to the charging flag alone.
    ship.generator->AutoChargeEnabled = false;
    ship.holder->Tick(1);
    EXPECT_FLOAT_EQ(ship.holder->GetCapacitorCharge(), 0);
}

TEST(UnitComponentHolderEnergy, ManualMovesShiftOneComponentAndNeverReachTheFirstPlaceUpwards) {
    PoweredShip ship;
    using Order = std::vector<Ref<ComponentBase>>;
    const Order designed{ship.generator, ship.capacitor, ship.shield, ship.laser};
    // The capacitor is in second place, and a move up would put it first, which is refused. The
    // laser is already last, so moving it down changes nothing either.
    ship.holder->IncreaseComponentRechargePriority(*ship.capacitor);
    EXPECT_EQ(ship.holder->GetUnitComponents(), designed);
    ship.holder->DecreaseComponentRechargePriority(*ship.laser);
    EXPECT_EQ(ship.holder->GetUnitComponents(), designed);
    ship.holder->IncreaseComponentRechargePriority(*ship.laser);
    EXPECT_EQ(ship.holder->GetUnitComponents(), (Order{ship.generator, ship.capacitor, ship.laser, ship.shield}));
    // The first component may still be moved down. That swaps it with its neighbour, and this is
    // how the capacitor gets to the front.
    ship.holder->DecreaseComponentRechargePriority(*ship.generator);
    EXPECT_EQ(ship.holder->GetUnitComponents(), (Order{ship.capacitor, ship.generator, ship.laser, ship.shield}));
    // A new registration sorts by the kinds' priorities again.
    ship.holder->OrderUnitComponentsByRechargePriority();
    EXPECT_EQ(ship.holder->GetUnitComponents(), designed);
}

TEST(UnitComponentHolderEnergy, TheThrottleIsClampedAndTheTopSpeedComesFromTheClassOutsideTheActiveSector) {
    Ship ship;
    EXPECT_EQ(ship.holder->CalculateMaxSpeed(), 0);
    // Without an engine the throttle stays at 0, whatever is asked for.
    ship.holder->SetEngineThrottle(1);
    EXPECT_EQ(ship.holder->GetEngineThrottle(), 0);

    const Ref<UnitEngineClass> engineClass = MakeClass<UnitEngineClass>(MakeKind("Engine", 0, false), "Engine");
    engineClass->EnginePower = 30;
    // Top speed is power over drag times mass: 30 / (0.5 * 2) = 30. The ship has no rigid body, so
    // both values come from its class.
    ship.unitClass->Drag = 0.5f;
    ship.unitClass->Mass = 2;
    ship.Install<UnitEngineComponent>(*engineClass, "Drive");
    ship.holder->SetEngineThrottle(1.7f);
    EXPECT_EQ(ship.holder->GetEngineThrottle(), 1);
    EXPECT_FLOAT_EQ(ship.holder->CalculateMaxSpeed(), 30);
}

TEST(UnitComponentHolderEnergy, AHullWithoutDragOrMassGivesATopSpeedOfNoneNotNaN) {
    Ship ship;
    const Ref<UnitEngineClass> engineClass = MakeClass<UnitEngineClass>(MakeKind("Engine", 0, false), "Engine");
    engineClass->EnginePower = 30;
    ship.Install<UnitEngineComponent>(*engineClass, "Drive");
    // Either value at 0 makes the divisor 0, and the speed must then be 0. A division that went
    // ahead would give infinity, and that would spread to whatever is computed from the speed.
    for (const auto [drag, mass] : {std::pair{0.f, 1.f}, std::pair{0.5f, 0.f}}) {
        ship.unitClass->Drag = drag;
        ship.unitClass->Mass = mass;
        EXPECT_EQ(ship.holder->CalculateMaxSpeed(), 0) << drag << " " << mass;
    }
    // In the sector the body's values count, with the same guard.
    ship.unitClass->Drag = 0.5f;
    ship.unitClass->Mass = 2;
    // The class alone would give 30 again, so a result of 0 proves that the body's drag is the one
    // used. UpdateRBody has to run first, because it is what makes the unit take up the new body.
    const Ref<Rigidbody> body = ship.object->AddComponent<Rigidbody>();
    body->Drag = 0;
    ship.unit->UpdateRBody();
    ASSERT_EQ(ship.unit->GetRBody(), body);
    EXPECT_EQ(ship.holder->CalculateMaxSpeed(), 0);
    // The stored top speed is a separate value, refreshed by this call, and it has to come out of
    // the same guard.
    ship.holder->UpdateMaxSpeed();
    EXPECT_EQ(ship.holder->GetCurrentMaxSpeed(), 0);
}

TEST(UnitComponentHolderShields, EachShieldDamageTypeTakesItsShareAndLeavesTheRestForTheHull) {
    using Points = std::array<float, 6>;
    constexpr Points Full{50, 50, 50, 50, 50, 50};
    // Facings form a ring. Spread puts half of the 100 on the facing hit and a quarter on either
    // neighbour, here 1 and 5: the front gives its 40 of 50, the neighbours 25 each, so 90 is
    // absorbed and 10 remains. Envelope divides the hit by six, 10 each for 60. A facing of 6
    // counts as 0, and -1 means that no facing is hit. The depleted flag reports a facing emptied
    // by this hit, so one that was empty before leaves it false.
    const struct {
        const char* what;
        ShieldDamageType type;
        float damage;
        int facing;
        Points before;
        Points after;
        float shieldDamage;
        float remaining;
        bool depleted;
    } cases[] = {
        {"normal within the facing", ShieldDamageType::Normal, 30, 0, Full, {20, 50, 50, 50, 50, 50}, 30, 0, false},
        {"normal beyond the facing", ShieldDamageType::Normal, 80, 0, Full, {0, 50, 50, 50, 50, 50}, 50, 30, true},
        {"normal on an empty facing",
         ShieldDamageType::Normal,
         30,
         2,
         {50, 50, 0, 50, 50, 50},
         {50, 50, 0, 50, 50, 50},
         0,
         30,
         false},
        {"normal past the last facing", ShieldDamageType::Normal, 30, 6, Full, {20, 50, 50, 50, 50, 50}, 30, 0, false},
        {"normal without a facing", ShieldDamageType::Normal, 30, -1, Full, Full, 0, 30, false},
        {"ignore", ShieldDamageType::Ignore, 30, 0, Full, Full, 0, 30, false},
        {"spread", ShieldDamageType::Spread, 100, 0, {40, 40, 40, 40, 40, 40}, {0, 15, 40, 40, 40, 15}, 90, 10, true},
        // While the total exceeds the hit the envelope absorbs all of it, though the thin facing gives only 5.
        {"envelope", ShieldDamageType::Envelope, 60, 0, {50, 50, 5, 50, 50, 50}, {40, 40, 0, 40, 40, 40}, 60, 0, true},
        {"envelope beyond the total", ShieldDamageType::Envelope, 400, 0, Full, {0, 0, 0, 0, 0, 0}, 300, 100, true},
    };
    Ship ship;
    const Ref<ShieldClass> shieldClass = MakeClass<ShieldClass>(MakeKind("Shield", 0, true), "Shield");
    shieldClass->Capacities = Full;
    const Ref<ShieldComponent> shield = ship.Install<ShieldComponent>(*shieldClass, "Shell");
    ASSERT_TRUE(shield);
    // All cases share one shield. Each sets all six facings first, so none depends on what the one
    // before it left behind.
    for (const auto& test : cases) {
        for (int facing = 0; facing < 6; ++facing)
            shield->SetShieldsPoints(facing, test.before[facing]);
        // The envelope cases depend on the total, so it is brought up to date after the facings
        // have been written one by one.
        shield->UpdateCurrentTotalShieldPoints();
        // A new record for each case keeps the damage and the depleted flag of earlier hits out of
        // the comparison.
        UnitDamageInfo info;
        // Starts as the whole hit and is changed by the call, so afterwards it holds what is left
        // for the hull.
        float remaining = test.damage;
        ship.holder->DamageShields(test.damage, test.facing, test.type, info, remaining);
        for (int facing = 0; facing < 6; ++facing)
            EXPECT_FLOAT_EQ(shield->GetShieldPoints(facing), test.after[facing]) << test.what << ", facing " << facing;
        EXPECT_FLOAT_EQ(info.ShieldDamage, test.shieldDamage) << test.what;
        EXPECT_FLOAT_EQ(remaining, test.remaining) << test.what;
        EXPECT_EQ(info.AnyShieldDepleted, test.depleted) << test.what;
    }
}

TEST(UnitComponentHolderDocking, AUnitNeverDocksInItsOwnHangarOrInOneThatItCarries) {
    const Ship carrier(true);
    const Ship escort(true);
    const Ref<UnitHangarBay> carrierBay = carrier.hangarBay;
    const Ref<UnitHangarBay> escortBay = escort.hangarBay;
    ASSERT_TRUE(carrier.holder->HangarComponent && escort.holder->HangarComponent);

    // The refusal must leave both sides untouched: the holder is not docked and the bay is still
    // empty.
    carrier.holder->SetDockedInHangarBay(carrierBay.Get());
    EXPECT_FALSE(carrier.holder->IsDocked());
    EXPECT_EQ(carrierBay->GetDockedUnit(), nullptr);

    ASSERT_TRUE(escort.holder->TryDockInHangar(carrier.holder->HangarComponent.Get()));
    EXPECT_EQ(escort.holder->GetDockUnit(), carrier.unit);
    // The escort is aboard the carrier now, so docking the other way round would close a circle.
    // Both ways in have to refuse it, the attempt through the hangar and the direct assignment of
    // a bay.
    EXPECT_FALSE(carrier.holder->TryDockInHangar(escort.holder->HangarComponent.Get()));
    carrier.holder->SetDockedInHangarBay(escortBay.Get());
    EXPECT_FALSE(carrier.holder->IsDocked());
    // A unit that is not docked is its own root. In a circle of carriers there would be no topmost
    // unit to find.
    EXPECT_EQ(carrier.unit->GetRootUnit(), carrier.unit);
    escort.holder->SetDockedInHangarBay(nullptr);
}

TEST(UnitComponentHolderDocking, ABayHandedAnotherUnitKeepsItAndTellsItsHangarOnce) {
    const Ship carrier(true);
    Ship first;
    Ship second;
    ASSERT_TRUE(first.holder->TryDockInHangar(carrier.holder->HangarComponent.Get()));
    std::vector<std::pair<Ref<UnitComponentHolder>, Ref<UnitComponentHolder>>> changes;
    // Records the old and the new occupant of each change, so that the test can check the number
    // of notifications as well as their content.
    carrier.holder->HangarComponent->DockedUnitsChanged.Subscribe(
        *carrier.unit, [&](UnitHangar&, UnitHangarBay&, UnitComponentHolder* oldUnit, UnitComponentHolder* newUnit) {
            changes.emplace_back(oldUnit, newUnit);
        });

    // The bay still holds the first ship. One call must release it, dock the second and report a
    // single change from first to second, not an undocking followed by a docking.
    carrier.hangarBay->SetDockedUnit(second.holder.Get());
    EXPECT_EQ(carrier.hangarBay->GetDockedUnit(), second.holder);
    EXPECT_EQ(second.holder->GetDockedInHangarBay(), carrier.hangarBay);
    EXPECT_FALSE(first.holder->IsDocked());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, first.holder);
    EXPECT_EQ(changes[0].second, second.holder);

    // A unit that refuses the bay is not kept by it.
    carrier.hangarBay->SetDockedUnit(nullptr);
    changes.clear();
    // Declared before the call that raises the error, as it has to be in place when the message
    // arrives.
    const ExpectedError refused("would carry itself");
    carrier.hangarBay->SetDockedUnit(carrier.holder.Get());
    EXPECT_EQ(carrier.hangarBay->GetDockedUnit(), nullptr);
    EXPECT_TRUE(changes.empty());
}

TEST(UnitComponentHolderDocking, DestroyingACarrierTakesItsDockedShipsWithIt) {
    const Ship carrier(true);
    const Ship escort;
    ASSERT_TRUE(escort.holder->TryDockInHangar(carrier.holder->HangarComponent.Get()));
    Destroy(carrier.object);
    // Destroy takes effect with the frame, so one has to run before the references can be checked.
    // The escort is not named in the call and goes because it is docked.
    RunFrames(1);
    EXPECT_FALSE(carrier.object);
    EXPECT_FALSE(escort.object);

    const Ship station(true);
    const Ship ship;
    ASSERT_TRUE(ship.holder->TryDockInHangar(station.holder->HangarComponent.Get()));
    // The immediate form has to take the docked ship along as well, without a frame in between.
    DestroyImmediate(station.object);
    EXPECT_FALSE(ship.holder);
}

TEST(UnitComponentHolderDocking, DockingAtNoUnitOrAtOneWithoutHangarIsRefusedWithAnError) {
    Ship ship;
    const Ship station;
    // Nothing is docked, so there is nothing to undo, and the call reports that by returning
    // false.
    EXPECT_FALSE(ship.holder->UndockIfDocked());
    const ExpectedError error("Attemping to dock at null target");
    EXPECT_FALSE(ship.holder->TryDockInUnit(nullptr));
    EXPECT_FALSE(ship.holder->TryDockInUnit(station.unit.Get()));
    EXPECT_FALSE(ship.holder->IsDocked());
}

TEST(UnitComponentHolderPilot, APilotBringsHisFactionAndLeavingTheSeatCutsTheThrottle) {
    Ship ship;
    ship.unitClass->IsPilottable = true;
    const Kind drives = MakeKind("Engine", 0, false);
    // An engine is needed for the throttle checks below, as a ship without one keeps its throttle
    // at 0.
    ship.Install<UnitEngineComponent>(*MakeClass<UnitEngineClass>(drives, "Engine"), "Engine bay");
    const Ref<Faction> navy = GameObject::Create("Navy")->AddComponent<Faction>();
    const Ref<Person> captain = GameObject::Create("Captain")->AddComponent<Person>();
    captain->SetFaction(navy.Get());

    // One call changes three places: the unit takes the pilot's faction, the person's current unit
    // becomes this ship, and the crew list gains him once.
    ship.holder->SetPilot(captain.Get());
    EXPECT_EQ(ship.unit->GetFaction(), navy);
    EXPECT_EQ(captain->GetCurrentUnit(), ship.unit);
    EXPECT_EQ(ship.holder->GetCrew(), std::vector{captain});
    ship.holder->SetEngineThrottle(1);
    // Seating the same pilot again is no change of pilot, so the throttle must stay where it was.
    ship.holder->SetPilot(captain.Get());
    EXPECT_EQ(ship.holder->GetEngineThrottle(), 1);

    // The pilot stays aboard as crew, but nobody flies the ship.
    ship.holder->SetPilot(nullptr);
    EXPECT_EQ(ship.holder->GetEngineThrottle(), 0);
    EXPECT_EQ(captain->GetCurrentUnit(), ship.unit);
    EXPECT_FALSE(captain->IsPilot());
}

TEST(UnitComponentHolderNames, ANamedShipShowsItsModifiedClassThenItsNameInQuotes) {
    Ship ship;
    // The plus sign marks a modified ship and follows the class and series directly. The expected
    // text is built from the class, so the test does not depend on how that name is put together.
    const std::string classAndSeries = ship.unitClass->GetClassAndSeriesName(false) + "+";
    ship.holder->IsModified = true;
    EXPECT_EQ(UnitComponentHolderExtensions::GetClassAndName(*ship.holder, false), classAndSeries);
    ship.holder->SetShipName("Resolute");
    EXPECT_EQ(UnitComponentHolderExtensions::GetClassAndName(*ship.holder, false),
              classAndSeries + " class \"Resolute\"");
    // The second argument selects the short form, which leaves out the word "class" between the
    // two names.
    EXPECT_EQ(UnitComponentHolderExtensions::GetClassAndName(*ship.holder, true), classAndSeries + " \"Resolute\"");
    // A name set by hand belongs to no entry of the list, so the index stays at -1.
    EXPECT_EQ(ship.holder->GetShipNameIndex(), -1);
}

TEST(UnitComponentHolderNames, AShipHoldsItsNameUntilItTakesAnotherAndASavedIndexOutsideTheListDrawsAnew) {
    const Ref<ShipNames> names = GameObject::Create("ShipNames")->AddComponent<ShipNames>();
    names->NamesFile = Resources::Create<TextAsset>("ShipNames");
    // The index of a name is its line, counted from 0: Warhound is 0 and Lantern 1. Only Lantern
    // fits the civilian usage below, so the draw has a single possible result.
    names->NamesFile->Text = "Warhound,7,2\nLantern,7,4";
    names->LoadNamesFromFile();
    const ShipNameUsage civilian = ShipNameUsage::Unspecified | ShipNameUsage::CivilianOnly;

    Ship first;
    first.holder->AutoAssignShipName(names.Get(), civilian);
    EXPECT_EQ(first.holder->GetShipName(), "Lantern");
    EXPECT_EQ(first.holder->GetShipNameIndex(), 1);
    Ship second;
    // The one fitting name is held by the first ship, so the second gets none: an empty name and
    // the index -1, not a duplicate.
    second.holder->AutoAssignShipName(names.Get(), civilian);
    EXPECT_EQ(second.holder->GetShipName(), "");
    EXPECT_EQ(second.holder->GetShipNameIndex(), -1);

    // A saved name frees the one the ship had, which the next ship may then draw.
    first.holder->AssignShipName(*names, 0);
    EXPECT_EQ(first.holder->GetShipName(), "Warhound");
    second.holder->AutoAssignShipName(names.Get(), civilian);
    EXPECT_EQ(second.holder->GetShipName(), "Lantern");

    // An index that the list no longer holds gives a fresh name of the ship's own kind, and the fixture's is a warship:
    // the freed civilian name does not fit it.
    second.holder->AssignShipName(*names, 5);
    EXPECT_EQ(second.holder->GetShipName(), "");
    EXPECT_EQ(second.holder->GetShipNameIndex(), -1);
    // For the first ship the same draw succeeds, because the only holder of Warhound is the ship
    // itself. It ends with the same name and the valid index 0 in place of 9.
    first.holder->AssignShipName(*names, 9);
    EXPECT_EQ(first.holder->GetShipName(), "Warhound");
    EXPECT_EQ(first.holder->GetShipNameIndex(), 0);
}

TEST(UnitComponentHolderEnergy, AnImmobilisedUnitMovesAgainAtTheFirstTickAfterItsTimeOutButNotWhileBeingBuilt) {
    Ship ship;
    ship.holder->Immobilize(0.5f);
    // The time-out runs on game time, not on the length of the tick. No time has passed yet, so
    // this tick must not release the unit.
    ship.holder->Tick(0);
    EXPECT_FALSE(ship.holder->IsMobile);

    ship.holder->IsUnderConstruction = true;
    // The 0.6 seconds exceed the time-out of 0.5, so from here on construction is the only thing
    // that holds the unit.
    RunSeconds(0.6);
    ship.holder->Tick(0);
    EXPECT_FALSE(ship.holder->IsMobile);

    ship.holder->IsUnderConstruction = false;
    // No further time passes, and the first tick after construction is enough to release it.
    ship.holder->Tick(0);
    EXPECT_TRUE(ship.holder->IsMobile);
}

} // namespace gatewake

namespace gatewake {

using UnitComponentHolderConstruction = RunningGame;

TEST_F(UnitComponentHolderConstruction, AStationIsBuiltAtItsHitPointRateAndCompletesOnceAtFullHealth) {
    const Ref<UnitClass> depotClass =
        LoadYaml("UnitClass: {className: Depot, maxHealth: 1000}")->GetComponent<UnitClass>();
    const Ref<GameObject> object = GameObject::Create("Depot");
    const Ref<Unit> unit = object->AddComponent<Unit>();
    const Ref<DestructableUnit> hull = object->AddComponent<DestructableUnit>();
    object->AddComponent<CargoBayComponent>();
    const Ref<UnitComponentHolder> holder = object->AddComponent<UnitComponentHolder>();
    unit->Init();
    unit->SetUnitClass(depotClass.Get());
    int completions = 0;
    // Counts the notifications of completion, which must come once and not again with later ticks.
    engine->UnitConstructed.Subscribe(*object, [&](EngineWQD&, Unit&) { ++completions; });

    // With the default settings a site starts at a tenth of its health, and each second builds 10 points, of which
    // 9 go to the health.
    holder->StartConstruction();
    EXPECT_TRUE(holder->IsUnderConstruction);
    EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), 100);
    // Ten points of 1000 are a progress of 0.01, and the health goes from 100 to 100 + 9 = 109.
    holder->Tick(1);
    EXPECT_FLOAT_EQ(holder->GetConstructionProgress(), 0.01f);
    EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), 109);

    // Damage lowers the health, never the progress.
    hull->SetCurrentHealth(59);
    holder->Tick(49);
    EXPECT_FLOAT_EQ(holder->GetConstructionProgress(), 0.5f);
    EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), 500);
    EXPECT_EQ(completions, 0);

    // The last tick may build past the end: the progress ends at 1 and the health at the maximum.
    hull->SetCurrentHealth(990);
    holder->Tick(50.5f);
    EXPECT_FALSE(holder->IsUnderConstruction);
    EXPECT_EQ(holder->GetConstructionProgress(), 1);
    EXPECT_EQ(hull->GetCurrentHealth(), 1000);
    // The site is finished, so another tick must neither build nor announce it a second time.
    holder->Tick(10);
    EXPECT_EQ(completions, 1);

    // Values set directly are held between 0 and 1 as well.
    holder->SetConstructionProgress(1.3f);
    EXPECT_EQ(holder->GetConstructionProgress(), 1);
    holder->SetConstructionProgress(-0.2f);
    EXPECT_EQ(holder->GetConstructionProgress(), 0);
}

using UnitComponentHolderDamage = RunningGame;

TEST_F(UnitComponentHolderDamage, AHullHitReachesOnlyComponentsThatCanBeDamagedAndOnlyWhenItHasSize) {
    Ship ship;
    const Kind storage = MakeKind("Capacitor", 0, false);
    const Ref<CapacitorComponent> capacitor =
        ship.Install<CapacitorComponent>(*MakeClass<CapacitorClass>(storage, "Capacitor"), "Capacitor bay");
    const Kind cabins = MakeKind("Cabins", 0, false);
    // The flag sits on the component type, so it exempts every component of this kind. It is set
    // before the module is installed.
    cabins.type->CanBeDamaged = false;
    const Ref<PassengerModuleComponent> module =
        ship.Install<PassengerModuleComponent>(*MakeClass<PassengerModuleClass>(cabins, "Cabins"), "Cabin bay");

    // A hit of nothing gives every roll 1, which is never below the threshold.
    for (int hit = 0; hit < 20; ++hit)
        ship.holder->ApplyHullDamageToComponents(0);
    // Twenty hits are tried because the damage is rolled: a single hit might spare the capacitor
    // by luck.
    EXPECT_FALSE(capacitor->IsDamaged());

    // A hit fifty times the hull's health makes each roll all but 0.
    ship.holder->ApplyHullDamageToComponents(50 * ship.unitClass->GetMaxHealth());
    EXPECT_TRUE(capacitor->IsDamaged());
    EXPECT_FALSE(module->IsDamaged());
}

} // namespace gatewake
