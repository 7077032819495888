/*
 * Follows a hit on an asteroid from the yield roll to the pod that is thrown. RegisterDamage only
 * answers whether a hit yields, RegisterDamageWithYield leaves the throw to the next Tick, and
 * YieldCargo throws at once. The fixture subscribes to YieldedCargo and records pods and sources
 * in parallel lists, which the tests read to see what was really thrown. Universe::SetUp has to
 * run first, because the engine it provides receives the economy settings.
 */
#include "game/universe/support/Universe.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidClass.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/factions/Faction.h"

#include <cmath>

namespace gatewake {
namespace {

/// An asteroid in a sector with a one-ore yield table whose pods come from a bare pod template.
class AsteroidTest : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        economy = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();
        engine->EconomySettings = economy;
        sector = AddSector("Belt", 0);
        const Ref<GameObject> podTemplate = GameObject::CreateTemplate("Pod");
        podTemplate->AddComponent<Unit>();
        pod = podTemplate->AddComponent<Cargo>();
        ore = GameObject::Create("Ore")->AddComponent<CargoClass>();
        ore->ClassName = "Ore";
        ore->NonContainerPrefab = pod;
        table = GameObject::Create("Table")->AddComponent<AsteroidClass>();
        table->CargoYieldTypes = {ore};
        // Weights pair with CargoYieldTypes by index, so a single weight of 1 makes ore the
        // certain draw.
        table->CargoSpawnProbabilityWeights = {1};
        const Ref<Unit> rock = AddUnit(*MakeClass(UnitType::Asteroid), *sector, {500, 0, 0});
        asteroid = rock->GetGameObject().AddComponent<Asteroid>();
        asteroid->asteroidClass = table;
        asteroid->Init();
        // A pod and its source are pushed together, so index i in one list belongs to index i in
        // the other. The source is null when nobody is credited with the hit.
        asteroid->YieldedCargo.Subscribe(*asteroid, [this](Asteroid&, Cargo& thrown, Unit* source) {
            thrownPods.push_back(&thrown);
            sources.push_back(source);
        });
    }

    // Gives the ship a faction of its own, so that a pod's faction tells which miner it was
    // credited to.
    Ref<Unit> makeMiner(const std::string& factionName) {
        const Ref<Unit> miner = AddUnit(*MakeClass(UnitType::Ship), *sector, {});
        const Ref<Faction> faction = GameObject::Create(factionName)->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        miner->SetFaction(faction.Get());
        return miner;
    }

    Ref<EngineEconomySettings> economy;
    Ref<Sector> sector;
    Ref<Cargo> pod;
    Ref<CargoClass> ore;
    Ref<AsteroidClass> table;
    Ref<Asteroid> asteroid;
    std::vector<Ref<Cargo>> thrownPods;
    std::vector<Unit*> sources;
};

TEST_F(AsteroidTest, AHitYieldsByItsStrengthAndNeverWithoutDamage) {
    // With a probability of 1 the roll cannot fail, because 1 to any power is 1. The refusals for
    // 0 and -5 therefore come from the damage itself, not from chance.
    table->ProbabilityOfYield = 1;
    EXPECT_FALSE(asteroid->RegisterDamage(0));
    EXPECT_FALSE(asteroid->RegisterDamage(-5));
    EXPECT_TRUE(asteroid->RegisterDamage(10));
    // Zero to a positive power stays 0, so even a damaging hit yields nothing.
    table->ProbabilityOfYield = 0;
    EXPECT_FALSE(asteroid->RegisterDamage(10));

    // The chance is ProbabilityOfYield ^ (1 / power): about 7 % for a feeble hit and 39 % for a full one.
    table->ProbabilityOfYield = 0.2f;
    int feeble = 0;
    int full = 0;
    for (int i = 0; i < 4000; ++i) {
        feeble += asteroid->RegisterDamage(0.01f) ? 1 : 0;
        full += asteroid->RegisterDamage(25) ? 1 : 0;
    }
    // The powers are 0.6 for the feeble hit and 1.7 for the full one, giving about 0.068 and
    // 0.388. Over 4000 rolls the standard deviations are near 0.004 and 0.008, so both tolerances
    // leave room for ordinary random spread.
    EXPECT_NEAR(feeble / 4000.0, std::pow(0.2, 1 / 0.6), 0.02);
    EXPECT_NEAR(full / 4000.0, std::pow(0.2, 1 / 1.7), 0.03);
}

TEST_F(AsteroidTest, TwoYieldingHitsBeforeATickThrowOnePodForTheLaterHit) {
    table->ProbabilityOfYield = 1;
    const Ref<Unit> first = makeMiner("First");
    const Ref<Unit> second = makeMiner("Second");
    asteroid->RegisterDamageWithYield(10, {480, 0, 0}, first.Get());
    asteroid->RegisterDamageWithYield(10, {510, 0, 20}, second.Get());
    // The second hit has replaced the first as the pending yield. The first tick throws it and
    // clears it, so the second tick has nothing left to throw.
    asteroid->Tick();
    asteroid->Tick();
    ASSERT_EQ(thrownPods.size(), 1u);
    EXPECT_EQ(sources[0], second.Get());
    const Cargo& thrown = *thrownPods[0];
    EXPECT_THAT(thrown.GetTransform().GetPosition(), IsNear(Vec3(510, 0, 20), 0.01));
    EXPECT_EQ(thrown.GetUnit()->GetFaction(), second->GetFaction());
    EXPECT_EQ(thrown.GetUnit()->GetSector(), sector);
    EXPECT_EQ(thrown.GetCargoClass(), ore);
}

TEST_F(AsteroidTest, APodWithoutAPointLeavesFromTheCentreWithItsTemplatesFactionAndOreLifetime) {
    table->MinYieldQuantity = 2;
    table->MaxYieldQuantity = 2;
    economy->AsteroidYieldQuantityMultiplier = 2.5f;
    engine->ScenarioElapsedTime = 100;
    // Without a point the pod starts at the asteroid's own position, (500, 0, 0). The quantity is
    // fixed at 2 by equal limits, and the multiplier makes it 2 * 2.5 = 5.
    const Ref<Cargo> thrown = asteroid->YieldCargo(std::nullopt, nullptr, 0.2f);
    ASSERT_TRUE(thrown);
    EXPECT_THAT(thrown->GetTransform().GetPosition(), IsNear(Vec3(500, 0, 0), 0.01));
    EXPECT_FALSE(thrown->GetUnit()->GetFaction());
    EXPECT_EQ(thrown->Quantity, 5);
    EXPECT_TRUE(thrown->Expires);
    // The ore lifetime applies although the fixture leaves the class's IsOre unset: it comes from
    // the pod being an asteroid's yield. It counts from the scenario time of 100.
    EXPECT_DOUBLE_EQ(thrown->GetExpiryTime(), 100 + settings().CargoOreLifetime);
    EXPECT_EQ(sources, std::vector<Unit*>{nullptr});
}

TEST_F(AsteroidTest, AYieldTableThatNamesNoClassYieldsNothing) {
    const Ref<CargoClass> other = GameObject::Create("Other")->AddComponent<CargoClass>();
    struct Case {
        std::vector<Ref<CargoClass>> types;
        std::vector<float> weights;
        bool yields;
    };
    // Weights are by index: missing ones, or one beyond the list, leave nothing to draw.
    const Case cases[] = {
        {{}, {1}, false}, {{ore}, {}, false}, {{ore}, {0, 1}, false}, {{ore, other}, {0, 1}, true}, {{ore}, {1}, true},
    };
    // With one type and weights {0, 1}, all the weight lies at index 1, where there is no type.
    // Adding a second type puts one there, and the draw succeeds.
    for (const Case& c : cases) {
        table->CargoYieldTypes = c.types;
        table->CargoSpawnProbabilityWeights = c.weights;
        EXPECT_EQ(static_cast<bool>(asteroid->GetRandomCargoYieldType()), c.yields);
    }
    table->CargoYieldTypes = {ore};
    table->CargoSpawnProbabilityWeights = {};
    EXPECT_FALSE(asteroid->YieldCargo(Vec3(500, 0, 0), nullptr, 1));
    EXPECT_TRUE(thrownPods.empty());
}

TEST_F(AsteroidTest, AClassWithoutAPodTemplateIsNotThrown) {
    ore->NonContainerPrefab = nullptr;
    // The draw itself succeeds here, since the table still names ore. The throw stops at the
    // absent pod template, and subscribers are not told.
    EXPECT_FALSE(asteroid->YieldCargo(Vec3(500, 0, 0), nullptr, 1));
    EXPECT_TRUE(thrownPods.empty());
}

TEST_F(AsteroidTest, GroupsAreAssignedOnce) {
    const Ref<AIGroup> group = GameObject::Create("Group")->AddComponent<AIGroup>();
    asteroid->AssignGroup(*group);
    asteroid->AssignGroup(*group);
    EXPECT_EQ(asteroid->GetAssignedGroups().size(), 1u);
    // One removal empties the list, however often the group was assigned.
    asteroid->UnassignGroup(*group);
    EXPECT_TRUE(asteroid->GetAssignedGroups().empty());
}

} // namespace
} // namespace gatewake
