/*
 * Follows a ship's hull points from the class that sets their maximum through direct changes,
 * kills, a respawn and hits. `Hull` builds the ship and counts its `Killed` events, so a case can
 * tell an empty hull from a destroyed one. The first cases change the hull without an engine,
 * where `ApplyDamage` has no effect. The later ones run on `RunningGame`, since a hit needs the
 * engine: it may be scaled for the player's side, and what the shield facing does not absorb
 * reaches the hull.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

namespace {

Ref<UnitClass> MakeClass(int maxHealth) {
    // Doubled braces come out as single ones, so 200 gives `UnitClass: {className: Heron,
    // maxHealth: 200}`.
    return LoadYaml(Format("UnitClass: {{className: Heron, maxHealth: {0}}}", maxHealth))->GetComponent<UnitClass>();
}

/// A ship with its hull part and component holder.
struct Hull {
    Ref<UnitClass> unitClass;
    // The parts below are added to this object as they are initialised, so it has to stay declared
    // before them.
    Ref<GameObject> object = GameObject::Create("Ship");
    Ref<Unit> unit = object->AddComponent<Unit>();
    Ref<DestructableUnit> hull = object->AddComponent<DestructableUnit>();
    int kills = 0;

    explicit Hull(int maxHealth = 100) : unitClass(MakeClass(maxHealth)) {
        object->AddComponent<CargoBayComponent>();
        object->AddComponent<UnitComponentHolder>();
        unit->Init();
        // Setting the class is what fills the hull, up to the class maximum.
        unit->SetUnitClass(unitClass.Get());
        // The handler captures `this`, so a Hull must stay where it was constructed: a copied or
        // moved one would still count into the old object.
        unit->Killed.Subscribe(*unit, [this](Unit&, const DestroyedUnitArgs&) { ++kills; });
    }
};

} // namespace

TEST(DestructableUnitHull, IsUnsetUntilTheClassFillsItAndDiesOnceAtZero) {
    const Ref<GameObject> bare = GameObject::Create("Bare");
    const Ref<DestructableUnit> unsetHull = bare->AddComponent<DestructableUnit>();
    EXPECT_EQ(unsetHull->GetCurrentHealth(), -1);

    Hull ship;
    EXPECT_EQ(ship.hull->GetCurrentHealth(), 100);
    EXPECT_FALSE(ship.hull->IsHullDamaged());

    // -20 is clamped to 0 and destroys the ship; the two kills after it find it destroyed already
    // and raise no second event.
    ship.hull->SetCurrentHealth(-20);
    EXPECT_TRUE(ship.hull->IsDestroyed());
    EXPECT_EQ(ship.hull->GetCurrentHealth(), 0);
    ship.hull->Kill();
    ship.hull->KillUnit(nullptr, nullptr);
    EXPECT_EQ(ship.kills, 1);

    // A destroyed hull may be filled, but only a respawn revives it.
    ship.hull->RestoreHealth();
    EXPECT_EQ(ship.hull->GetCurrentHealth(), 100);
    EXPECT_TRUE(ship.hull->IsDestroyed());
    ship.hull->Respawn();
    EXPECT_FALSE(ship.hull->IsDestroyed());
    EXPECT_EQ(ship.hull->GetCurrentHealth(), 100);
    EXPECT_TRUE(ship.object->IsActiveSelf());
}

TEST(DestructableUnitHull, WithoutDestructionItKeepsAThousandthOfAPointButAKillStillDestroys) {
    Hull ship;
    ship.hull->AllowDestruction = false;
    // Values below zero and exactly zero are both raised to the floor, so neither reaches the
    // point at which a hull dies.
    ship.hull->SetCurrentHealth(-5);
    EXPECT_FLOAT_EQ(ship.hull->GetCurrentHealth(), DestructableUnit::UndestroyableHealth);
    EXPECT_FALSE(ship.hull->IsDestroyed());
    ship.hull->SetCurrentHealth(0);
    EXPECT_FLOAT_EQ(ship.hull->GetCurrentHealth(), DestructableUnit::UndestroyableHealth);

    // Kill() goes past `AllowDestruction`, which guards against death by loss of points.
    ship.hull->Kill();
    EXPECT_TRUE(ship.hull->IsDestroyed());
    EXPECT_EQ(ship.kills, 1);
}

TEST(DestructableUnitHull, NormalisedHealthFollowsTheClassAndItsSetterNeverKills) {
    const Ref<GameObject> bare = GameObject::Create("Bare");
    const Ref<DestructableUnit> classless = bare->AddComponent<DestructableUnit>();
    // Without a class there is no maximum to divide by, and the hull counts as whole.
    EXPECT_EQ(classless->GetHealthNormalized(), 1);

    Hull ship(200);
    // 50 of 200 points: a share of 0.25 is left, 0.75 is lost, and the damage comes to 150 points.
    ship.hull->SetCurrentHealth(50);
    EXPECT_FLOAT_EQ(ship.hull->GetHealthNormalized(), 0.25f);
    EXPECT_FLOAT_EQ(ship.hull->GetNormalizedDamage(), 0.75f);
    EXPECT_FLOAT_EQ(ship.hull->GetTotalHullDamage(), 150);

    // Full damage puts the hull at 0 and leaves the ship undestroyed, whereas `SetCurrentHealth`
    // at or below zero destroys a ship that allows it.
    ship.hull->SetNormalizedDamage(1);
    EXPECT_EQ(ship.hull->GetCurrentHealth(), 0);
    EXPECT_FALSE(ship.hull->IsDestroyed());

    // A hull of no points would make every share of it a division by zero; content is refused where it says so.
    EXPECT_THROW(MakeClass(0), ContentError);
}

TEST(DestructableUnitDamage, WithoutAnEngineAHitChangesNothingAndTellsNobody) {
    Hull ship;
    int damaged = 0;
    ship.hull->Damaged.Subscribe(*ship.unit, [&](DestructableUnit&, Ref<Unit>, Ref<Faction>, float) { ++damaged; });
    const UnitDamageInfo info = ship.hull->ApplyDamage(Vec3::Forward * 10, nullptr, nullptr, DamageType{40, 0});
    EXPECT_EQ(info.ShieldDamage, 0);
    EXPECT_EQ(ship.hull->GetCurrentHealth(), 100);
    // Not even the running total is booked, unlike a hit on an invulnerable unit, which counts
    // although the hull keeps its points.
    EXPECT_EQ(ship.hull->GetTotalDamageReceived(), 0);
    EXPECT_EQ(damaged, 0);
}

// A running engine, and the game settings of its controller.
using DestructableUnitInGame = RunningGame;

TEST_F(DestructableUnitInGame, AHitIsTakenOnTheShieldFacingTowardTheSourceAndTheRestOnTheHull) {
    ASSERT_EQ(EngineWQD::GetInstance(), engine);
    Hull ship;
    const Ref<ComponentType> shieldType = GameObject::Create("Shield type")->AddComponent<ComponentType>();
    const Ref<ComponentBayType> bayType = GameObject::Create("Shield bay")->AddComponent<ComponentBayType>();
    const Ref<ShieldClass> shieldClass = GameObject::Create("Shield")->AddComponent<ShieldClass>();
    shieldClass->componentType = shieldType;
    shieldClass->componentBayType = bayType;
    shieldClass->MinHullType = ShipHullType::Scout;
    shieldClass->Capacities.fill(30);
    const Ref<ComponentBay> bay = GameObject::Create("Bay", ship.object)->AddComponent<ComponentBay>();
    bay->bayType = bayType;
    const Ref<ShieldComponent> shield = bay->InstallComponent(*shieldClass).As<ShieldComponent>();
    // Fatal, because the lines below dereference the shield.
    ASSERT_TRUE(shield);
    // Every facing starts at its full 30, so the later readings show exactly what the hits took.
    for (int facing = 0; facing < ShieldClass::FacingCount; ++facing)
        shield->SetShieldsPoints(facing, 30);

    int damaged = 0;
    float reported = 0;
    ship.hull->Damaged.Subscribe(*ship.unit, [&](DestructableUnit&, Ref<Unit>, Ref<Faction>, float damage) {
        ++damaged;
        reported = damage;
    });

    // From straight behind: facing 3 takes 30 of the 50 and the hull the other 20.
    const UnitDamageInfo behind = ship.hull->ApplyDamage(Vec3::Forward * -100, nullptr, nullptr, DamageType{50, 0});
    EXPECT_FLOAT_EQ(behind.ShieldDamage, 30);
    EXPECT_TRUE(behind.AnyShieldDepleted);
    EXPECT_FLOAT_EQ(shield->GetShieldPoints(3), 0);
    EXPECT_FLOAT_EQ(shield->GetShieldPoints(0), 30);
    EXPECT_FLOAT_EQ(ship.hull->GetCurrentHealth(), 80);

    // From ahead, the front facing absorbs it all and the hull is untouched; shields bypassed reach it at once.
    ship.hull->ApplyDamage(Vec3::Forward * 100, nullptr, nullptr, DamageType{10, 0});
    EXPECT_FLOAT_EQ(shield->GetShieldPoints(0), 20);
    EXPECT_FLOAT_EQ(ship.hull->GetCurrentHealth(), 80);
    ship.hull->ApplyDamage(Vec3::Forward * 100, nullptr, nullptr, DamageType{10, 0, ShieldDamageType::Ignore});
    // The front still holds 20 points and could have absorbed the 10, so the hull falling from 80
    // to 70 shows that it was bypassed.
    EXPECT_FLOAT_EQ(shield->GetShieldPoints(0), 20);
    EXPECT_FLOAT_EQ(ship.hull->GetCurrentHealth(), 70);

    // An invulnerable unit books the hit and reports it, and loses nothing.
    ship.hull->IsInvulnerable = true;
    ship.hull->ApplyDamage(Vec3::Forward * 100, nullptr, nullptr, DamageType{10, 0});
    EXPECT_FLOAT_EQ(ship.hull->GetCurrentHealth(), 70);
    // All four hits count in full, whatever the shield absorbed: 50 + 10 + 10 + 10 = 80.
    EXPECT_FLOAT_EQ(ship.hull->GetTotalDamageReceived(), 80);
    EXPECT_EQ(damaged, 4);
    EXPECT_FLOAT_EQ(reported, 10);
}

TEST_F(DestructableUnitInGame, WhatHitsThePlayersSideIsScaledByTheDifficultyAndAnUnbreakableHullKeepsItsThousandth) {
    const Ref<GameDifficultyLevel> normal = GameObject::Create("Normal")->AddComponent<GameDifficultyLevel>();
    controller->DifficultyLevel = normal;
    const Ref<Faction> guild = GameObject::Create("Guild")->AddComponent<Faction>();
    const Ref<GameObject> pilotObject = GameObject::Create("Pilot");
    const Ref<Person> pilot = pilotObject->AddComponent<Person>();
    pilot->SetFaction(guild.Get());
    // The player's side is known by the pilot's faction: the person and the player sit on one
    // object, and of the two ships below only `own` is given that faction.
    engine->SetLocalPlayer(pilotObject->AddComponent<GamePlayer>());

    Hull own;
    own.unit->SetFaction(guild.Get());
    Hull stranger;
    float reported = 0;
    own.hull->Damaged.Subscribe(*own.unit,
                                [&](DestructableUnit&, Ref<Unit>, Ref<Faction>, float damage) { reported = damage; });

    own.hull->ApplyDamage(Vec3::Forward * 100, nullptr, nullptr, DamageType{10, 0, ShieldDamageType::Ignore});
    stranger.hull->ApplyDamage(Vec3::Forward * 100, nullptr, nullptr, DamageType{10, 0, ShieldDamageType::Ignore});
    // This difficulty level lets three quarters of a hit through to the player's side: 10 * 0.75 =
    // 7.5, leaving 92.5. The total and the event carry the scaled figure, while the stranger loses
    // the full 10.
    EXPECT_FLOAT_EQ(own.hull->GetCurrentHealth(), 92.5f);
    EXPECT_FLOAT_EQ(own.hull->GetTotalDamageReceived(), 7.5f);
    EXPECT_FLOAT_EQ(reported, 7.5f);
    EXPECT_FLOAT_EQ(stranger.hull->GetCurrentHealth(), 90);

    stranger.hull->AllowDestruction = false;
    // The first hit drops the hull from 90 to the floor; the second starts on the floor and must
    // leave it there, with no kill either time.
    for (int hit = 0; hit < 2; ++hit) {
        stranger.hull->ApplyDamage(Vec3::Forward * 100, nullptr, nullptr, DamageType{500, 0});
        EXPECT_FLOAT_EQ(stranger.hull->GetCurrentHealth(), DestructableUnit::UndestroyableHealth) << "hit " << hit;
        EXPECT_FALSE(stranger.hull->IsDestroyed());
    }
    EXPECT_EQ(stranger.kills, 0);
}

} // namespace gatewake
