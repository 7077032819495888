/*
 * Exercises a faction's AI and the helpers it hands work to, in a world where home and near are
 * one jump apart and island has no route to either. A test typically builds a faction with its AI,
 * shapes ships, groups, credits and attitudes, calls a decision directly and reads the outcome
 * from the objects it touched. Decisions that depend on chance are repeated, until the first
 * success or often enough for refusals to mean something. Settings, the scenario clock and the
 * list of distress calls are shared state, so tests set what they depend on before they call.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/groups/AIGroupSettings.h"

#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/ai/objectives/AIActivePatrolObjective.h"
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAICargoBuySellCheck.h"
#include "game/factions/ai/FactionAIMercenary.h"
#include "game/factions/ai/FactionAIRepairer.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionAIStationBuilder.h"
#include "game/factions/ai/FactionRetirer.h"
#include "game/factions/ai/IdleUnitGrouper.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Enum.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

class FactionAITest : public ObjectiveWorld {
protected:
    static constexpr int MaxBounty = FactionAIBase::MaxPlaceableBounty;

    void SetUp() override {
        ObjectiveWorld::SetUp();
        // Each test gets a settings component of its own, so limits and probabilities changed in
        // one test are not carried to the next through this object.
        settings().factionSettings = GameObject::Create("FactionSettings")->AddComponent<FactionSettings>();
        near = AddSector("Near", 16000);
        island = AddSector("Island", 32000);
        // This is the one link in the map. Several tests rely on island staying cut off, to prove
        // that a missing route, reported as -1 jumps, is not taken for a short one. Joining island
        // to either sector would turn their expected refusals into successes.
        Join(*home, *near);
        shipClass = MakeClass(UnitType::Ship);
    }

    /// A faction of the given type with a plain AI under it.
    Ref<FactionAIBase> makeAI(const std::string& name, FactionType type = FactionType::Trader) const {
        const Ref<Faction> faction = makeFaction(name);
        faction->factionType = type;
        // Init is not told which faction it serves. The AI's object is created under the
        // faction's, and the type is already set, so both are in place when Init runs.
        const Ref<FactionAIBase> ai = GameObject::Create("AI", faction->GetGameObject())->AddComponent<FactionAIBase>();
        ai->Init();
        return ai;
    }

    // The damage component is added before Init. addFlownGroup depends on it, because it goes on
    // to set the hull damage through GetDestructable, as do the tests that expect a ship to be
    // destroyed.
    Ref<Unit> addShip(Faction& owner, Sector& sector, const Vec3& position = {}) {
        const Ref<Unit> ship = addUnit(*shipClass, sector, position);
        ship->GetGameObject().AddComponent<DestructableUnit>();
        ship->Init();
        ship->SetFaction(&owner);
        return ship;
    }

    /// A group of the faction in the sector whose one pilot flies a ship with room in its hold.
    Ref<AIGroup> addCrewedGroup(Faction& owner, Sector& sector) {
        const Ref<Unit> ship = addUnit(*shipClass, sector);
        ship->SetFaction(&owner);
        // The bay and its capacity of 50 are in place before the components are initialised. The
        // scavenger test asserts that the group has free cargo space, and this hold is what
        // provides it.
        ship->GetGameObject().AddComponent<CargoBayComponent>();
        ship->GetComponents()->CargoCapacity = 50;
        ship->GetComponents()->Init();
        const Ref<AIGroup> group = makeGroup(&owner, sector);
        // Controller and person share one object below the ship. The group is joined last, when
        // the controller already has its person and its ship, so the group does not take in a
        // half-built pilot.
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(brain->AddComponent<Person>().Get());
        pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
        pilot->SetAIGroup(group.Get());
        return group;
    }

    /// A group of the faction whose one pilot flies a ship of `addShip` with the given hull damage.
    Ref<AIGroup> addFlownGroup(Faction& owner, Sector& sector, float damage, const Vec3& position = {}) {
        const Ref<Unit> ship = addShip(owner, sector, position);
        // Damage runs from 0 for a sound hull upwards. The repair tests use 0.5 as damage that
        // calls for repair and 0.1 as too slight to matter.
        ship->GetDestructable()->SetNormalizedDamage(damage);
        const Ref<AIGroup> group = makeGroup(&owner, sector, position);
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        const Ref<Person> person = brain->AddComponent<Person>();
        pilot->SetPerson(person.Get());
        // The person joins the faction too, not just the ship and the group. Bounties and hunts
        // are aimed at a person, so tests about them need a pilot whose own allegiance is set.
        person->SetFaction(&owner);
        pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
        pilot->SetAIGroup(group.Get());
        return group;
    }

    /// A station of its own class in the sector, owned by the faction, that mends ships when `repairs` is set.
    Ref<Unit> addStation(Faction& owner, Sector& sector, bool repairs) {
        // The repair flag sits on the class and not on the station. With one shared class, a yard
        // that mends ships and a station that does not could not stand in the same test.
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Station);
        unitClass->HasRepairFacilities = repairs;
        const Ref<Unit> station = addUnit(*unitClass, sector, {500, 0, 0});
        station->Init();
        station->SetFaction(&owner);
        return station;
    }

    /// The repair order the group holds, running or queued.
    static Ref<RepairAtNearestStationObjective> repairOrderOf(const AIGroup& group) {
        // The running objective is examined first and the queue after it, so a repair is found
        // whether or not it has started. Null entries in the queue are passed over, and a null
        // result means that neither place holds a repair. The order itself is returned, which lets
        // a test check that a later round left the same one in place.
        if (const Ref<AIActiveObjective> active = group.GetActiveObjective())
            if (const Ref<AIObjective> definition = active->GetObjectiveData())
                if (const Ref<RepairAtNearestStationObjective> repair =
                        definition.As<RepairAtNearestStationObjective>())
                    return repair;
        for (const Ref<AIObjective>& queued : group.ObjectiveQueue)
            if (const Ref<RepairAtNearestStationObjective> repair =
                    queued ? queued.As<RepairAtNearestStationObjective>() : nullptr)
                return repair;
        return nullptr;
    }

    // Time is asked for in whole frames of the longest permitted length, so the total is rounded
    // up and does not fall short of the request. If a frame were 0.5 seconds, 1.2 seconds would
    // take three frames.
    static void runFor(double seconds) {
        for (double run = 0; run < seconds; run += FrameLoop::MaxFrameSeconds)
            FrameLoop::RunFrame(FrameLoop::MaxFrameSeconds);
    }

    Ref<Sector> near;
    Ref<Sector> island;
    // Shared by the ships from addShip and addCrewedGroup, so a change to it, such as its
    // requisition cost, affects them all. A test that needs one ship to differ in price or combat
    // rating makes a second class and assigns it to that ship.
    Ref<UnitClass> shipClass;
};

TEST_F(FactionAITest, InitBindsTheAIAndGivesTheFactionSettings) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    // The assertion stops the test here if the binding failed, because the lines below dereference
    // the faction. The next check covers the opposite direction, from the faction back to its AI.
    ASSERT_TRUE(ai->GetFaction());
    EXPECT_EQ(ai->GetFaction()->GetFactionAI(), ai);
    EXPECT_TRUE(ai->GetFaction()->AISettings);
    EXPECT_EQ(ai->GetEngine(), engine);
}

TEST_F(FactionAITest, NeighboursAllyOnlyWhenTheirHomesAreReachableWithinTwoJumps) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const Ref<FactionAIBase> other = makeAI("Diggers");
    ai->HomeSector = home;
    const Ref<FactionAttitude> attitude =
        ai->GetFaction()->CreateOrSetAttitude(*other->GetFaction(), 1, Neutrality::Neutral);
    ASSERT_TRUE(attitude);
    // A home with no route to ours (jump distance -1) is out of range, however good the opinion.
    other->HomeSector = island;
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_FALSE(ai->AllyWithOtherFactionRandomly(*attitude));
    other->HomeSector = near;
    bool allied = false;
    // near is one jump from home, inside the limit of two. A draw may still refuse, so the loop
    // runs until the first agreement and the test fails only if all hundred draws refuse. The
    // alliance must then stand on both sides, although one AI alone made the decision.
    for (int draw = 0; draw < 100 && !allied; ++draw)
        allied = ai->AllyWithOtherFactionRandomly(*attitude);
    EXPECT_TRUE(allied);
    EXPECT_TRUE(ai->GetFaction()->IsAlliedTo(other->GetFaction().Get()));
    EXPECT_TRUE(other->GetFaction()->IsAlliedTo(ai->GetFaction().Get()));
}

TEST_F(FactionAITest, AFactionWithAnAIRefusesAShipWithoutOwnerAndAdmitsItsOwn) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const Ref<Unit> station = addUnit(*stationClass, *home);
    // The null pointer is given a type so that the call picks the overload taking a faction. It
    // represents a visiting ship that belongs to nobody.
    EXPECT_FALSE(ai->GetFaction()->RequestDock(*station, static_cast<Faction*>(nullptr)));
    EXPECT_TRUE(ai->GetFaction()->RequestDock(*station, ai->GetFaction().Get()));
}

TEST_F(FactionAITest, EitherKindOfRepairOrderCountsAsRepairing) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const FactionAIRepairer& repairer = ai->GetRepairer();
    const Ref<AIGroup> group = makeGroup(ai->GetFaction().Get(), *home);
    // A move order goes in ahead of the repair order, so a check that looked no further than the
    // first entry would miss the repair.
    group->EnqueueObjective(*makeDefinition<MoveToObjective>());
    EXPECT_FALSE(repairer.IsRepairingGroup(*group));
    // The repair check queues this kind: seeing only the manual kind would resend the same group at every check.
    group->EnqueueObjective(*makeDefinition<RepairAtNearestStationObjective>());
    EXPECT_TRUE(repairer.IsRepairingGroup(*group));
    const Ref<AIGroup> manual = makeGroup(ai->GetFaction().Get(), *home);
    manual->EnqueueObjective(*makeDefinition<ManualRepairGroupObjective>());
    EXPECT_TRUE(repairer.IsRepairingGroup(*manual));
    // Once its orders are gone, orders of another kind, made where they lived, are not read as repairs.
    manual->RemoveAllObjectives();
    // Several new orders make it more likely that one is created at the address of the removed
    // repair order. A check that remembered orders by address would then report a repair that no
    // longer exists.
    for (int order = 0; order < 4; ++order)
        manual->EnqueueObjective(*makeDefinition<MoveToObjective>());
    EXPECT_FALSE(repairer.IsRepairingGroup(*manual));
}

TEST_F(FactionAITest, AMercenaryTakesOnItsEmployersEnemiesAndLeavesWhenEitherSideTurnsHostile) {
    const Ref<FactionAIBase> mercenary = makeAI("Guns", FactionType::Mercenary);
    const Ref<Faction> employer = makeFaction("Player");
    const Ref<Faction> enemy = makeFaction("Raiders");
    employer->SetNeutralityWith(*enemy, Neutrality::Hostile);
    // The time given lies 3600 ahead of the clock, which does not move in this test. When the hire
    // ends below, it is therefore hostility that ended it.
    mercenary->SetMercenaryHireInfo(MercenaryHireInfo{employer, engine->ScenarioElapsedTime + 3600});
    FactionAIMercenary::Update(*mercenary);
    EXPECT_TRUE(mercenary->GetFaction()->IsHostileTo(enemy.Get()));
    ASSERT_TRUE(mercenary->GetMercenaryHireInfo());

    // The employer turning on the mercenary ends the hire at once, before its attitudes are copied.
    employer->SetNeutralityWith(*mercenary->GetFaction(), Neutrality::Hostile);
    FactionAIMercenary::Update(*mercenary);
    EXPECT_FALSE(mercenary->GetMercenaryHireInfo());

    // So does the mercenary turning on the employer.
    employer->SetNeutralityWith(*mercenary->GetFaction(), Neutrality::Neutral);
    mercenary->SetMercenaryHireInfo(MercenaryHireInfo{employer, engine->ScenarioElapsedTime + 3600});
    mercenary->GetFaction()->SetNeutralityWith(*employer, Neutrality::Hostile);
    FactionAIMercenary::Update(*mercenary);
    EXPECT_FALSE(mercenary->GetMercenaryHireInfo());
}

TEST_F(FactionAITest, ALoneShipFactionRetiresOnceThoughEachShipItLosesWouldRetireItAgain) {
    const Ref<FactionAIBase> ai = makeAI("Freelancer", FactionType::BountyHunter);
    // A faction that prefers a single ship retires when it loses one, and retirement destroys its
    // ships. Two ships bring out the danger: the first loss arrives while retirement is still
    // under way. The call must return with both ships gone and the retiring mark cleared, which
    // shows that it neither looped nor stopped halfway.
    ai->GetAISettings()->PreferSingleShip = true;
    const Ref<Faction> faction = ai->GetFaction();
    const Ref<Unit> first = addShip(*faction, *home);
    const Ref<Unit> second = addShip(*faction, *home, {200, 0, 0});
    FactionRetirer::RetireFaction(*faction);
    EXPECT_FALSE(FactionRetirer::IsRetiring(*faction));
    EXPECT_FALSE(faction->IsValidInGame());
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_TRUE(second->IsDestroyed());
}

TEST_F(FactionAITest, AFactionRetiresWhenEmptyOldEnoughAndIdleLongEnough) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const Ref<Faction> faction = ai->GetFaction();
    Faction::GetFactionSettings().FactionRetireMinFactionAge = 600;
    engine->ScenarioElapsedTime = 1000;
    faction->SetSpawnTime(0);
    // At time 1000 a faction spawned at 0 is well past the minimum age of 600. A last build at 500
    // means 500 of idleness, which is too little, while a last build at 399 means 601, which is
    // enough.
    ai->SetLastBuiltUnitTime(500);
    EXPECT_FALSE(FactionRetirer::ShouldRetireFaction(*faction));
    ai->SetLastBuiltUnitTime(399);
    EXPECT_TRUE(FactionRetirer::ShouldRetireFaction(*faction));
    // The faction is now 500 old, below the minimum of 600, while its idle time is still 601. Age
    // alone causes this refusal.
    faction->SetSpawnTime(500);
    EXPECT_FALSE(FactionRetirer::ShouldRetireFaction(*faction));
    // A bandit needs only to be old enough.
    faction->factionType = FactionType::Bandit;
    faction->SetSpawnTime(0);
    // A build at the current moment leaves no idle time, which would keep another type of faction
    // going. The bandit retires all the same.
    ai->SetLastBuiltUnitTime(1000);
    EXPECT_TRUE(FactionRetirer::ShouldRetireFaction(*faction));
}

TEST_F(FactionAITest, IdleShipsGroupAroundTheirSeedOnly) {
    const Ref<Faction> faction = makeFaction("Haulers");
    const Ref<Unit> a = addShip(*faction, *home, {0, 0, 0});
    const Ref<Unit> b = addShip(*faction, *home, {1000, 0, 0});
    const Ref<Unit> c = addShip(*faction, *home, {1000, 0, 2000});
    const Ref<Unit> elsewhere = addShip(*faction, *near);
    // With a minimum of one ship and a reach of 1500, b joins a at a distance of 1000. c is about
    // 2236 from a and 2000 from b, so it starts a group of its own. The last ship is in another
    // sector and cannot share a group with the rest.
    const auto groups = IdleUnitGrouper::GetIdleUnitGroups({a, b, c, elsewhere}, 1, 3, 1500, true);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].Units, (std::vector<Ref<Unit>>{a, b}));
    EXPECT_EQ(groups[1].Units, (std::vector<Ref<Unit>>{c}));
    EXPECT_EQ(groups[2].Units, (std::vector<Ref<Unit>>{elsewhere}));
    // Candidates below the minimum are dropped, so each ship then gets a group of its own.
    EXPECT_TRUE(IdleUnitGrouper::GetIdleUnitGroups({c, elsewhere}, 2, 2, 1500, true).empty());
}

TEST_F(FactionAITest, GroupAggressionFollowsTheFactionType) {
    // The faction's own aggression is 0.5 in all cases, so the differences come from its type. A
    // trader's groups end up at 0.25, well below the faction, and a mercenary's at 0.6, above it.
    const struct {
        FactionType type;
        float aggression;
    } cases[] = {{FactionType::Trader, 0.25f},
                 {FactionType::Navy, 0.575f},
                 {FactionType::EquipmentDealer, 0.1f},
                 {FactionType::Mercenary, 0.6f},
                 {FactionType::Explorer, 0.3f}};
    for (const auto& c : cases) {
        const Ref<FactionAIBase> ai = makeAI("Faction", c.type);
        ai->GetFaction()->Agression = 0.5f;
        EXPECT_FLOAT_EQ(ai->GetGroupDefaultAggression(), c.aggression) << EnumName(c.type);
    }
}

TEST_F(FactionAITest, ADistressCallReachesThePlayerOnlyWithinAJumpAndTheCallsEndWithTheWorld) {
    // The list of calls is static and may hold entries from an earlier test. The counts of 1 and 2
    // below are right only if it starts empty.
    FactionAIBase::ClearRecentDistressCalls();
    // A probability of 1 removes chance, so each attack below has to produce a call.
    Faction::GetFactionSettings().ProbabilityOfDistressCall = 1;
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const Ref<Faction> raiders = makeFaction("Raiders");
    ai->GetFaction()->SetNeutralityWith(*raiders, Neutrality::Hostile);
    // The rating belongs to the class. The attacker gets its own, because raising shipClass would
    // make the hauler just as strong.
    const Ref<UnitClass> gunship = MakeClass(UnitType::Ship);
    gunship->CombatRating = 5;
    const Ref<Unit> attacker = addShip(*raiders, *home, {300, 0, 0});
    attacker->SetUnitClass(gunship.Get());
    const Ref<Unit> hauler = addShip(*ai->GetFaction(), *home);
    const Ref<AIGroup> group = makeGroup(ai->GetFaction().Get(), *home);
    group->UniqueId = 7;
    const Ref<GameObject> brain = GameObject::Create("Pilot", hauler->GetGameObject());
    const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
    pilot->SetPerson(brain->AddComponent<Person>().Get());
    pilot->SetPilottedUnitComponents(hauler->GetComponents().Get());
    pilot->SetAIGroup(group.Get());

    const Ref<GameObject> playerObject = GameObject::Create("Player");
    const Ref<Person> playerPerson = playerObject->AddComponent<Person>();
    const Ref<GamePlayer> player = playerObject->AddComponent<GamePlayer>();
    engine->SetLocalPlayer(player);
    // No route leads from the island to the call: out of range, though -1 is less than one jump.
    playerPerson->SetCurrentUnit(addShip(*raiders, *island).Get());
    ai->HandleUnitAttacked(*hauler, raiders.Get(), attacker.Get());
    EXPECT_EQ(FactionAIBase::GetRecentDistressCalls().size(), 1u);
    EXPECT_TRUE(player->GetMessages().empty());

    // near is one jump from the attack and so within range. The same attack is reported again and
    // adds a second call. Since the first left no message, the single message now must come from
    // this one.
    playerPerson->SetCurrentUnit(addShip(*raiders, *near).Get());
    ai->HandleUnitAttacked(*hauler, raiders.Get(), attacker.Get());
    EXPECT_EQ(FactionAIBase::GetRecentDistressCalls().size(), 2u);
    EXPECT_EQ(player->GetMessages().size(), 1u);

    // The calls name this world's groups and sectors: they go with the engine.
    DestroyImmediate(Ref<Component>(engine));
    EXPECT_TRUE(FactionAIBase::GetRecentDistressCalls().empty());
}

TEST_F(FactionAITest, TheFirstTickHoldsABuildRoundAndTheNextComesOneToThreeMinutesLaterWhateverWasBuilt) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    // With building and retirement all switched off, the tick can achieve nothing. The next round
    // must be scheduled regardless, or the AI would try again at every tick.
    engine->world->AllowFactionStationBuild = false;
    engine->world->AllowFactionShipsBuild = false;
    engine->world->AllowFactionRetire = false;
    engine->ScenarioElapsedTime = 100;
    EXPECT_EQ(ai->GetNextUnitSpawnTime(), 0);
    ai->Tick();
    const double next = ai->GetNextUnitSpawnTime();
    // One to three minutes after time 100 gives a range from 100 + 60 = 160 to 100 + 180 = 280.
    // The delay is drawn at random, so the test checks its bounds and not a value.
    EXPECT_GE(next, 160);
    EXPECT_LE(next, 280);
    // 150 comes before the earliest possible round at 160, so this tick must leave the schedule
    // alone.
    engine->ScenarioElapsedTime = 150;
    ai->Tick();
    EXPECT_EQ(ai->GetNextUnitSpawnTime(), next);
}

TEST_F(FactionAITest, RequisitionPointsAreTheUnitsProvisionScaledLessWhatTheUnitsCost) {
    const Ref<FactionAIBase> ai = makeAI("Haulers", FactionType::None);
    const Ref<Faction> faction = ai->GetFaction();
    faction->AdditionalRpProvision = 100;
    faction->RequisitionPointMultiplier = 1.5f;
    shipClass->RpCost = 40;
    const Ref<Unit> depot = addShip(*faction, *home);
    depot->RpProvision = 201;
    addShip(*faction, *home, {300, 0, 0});
    // The provision is (100 + 201) x 1.5 = 451.5, of which the half is dropped. Two ships at 40
    // each use 80, which leaves 451 - 80 = 371. The odd 201 is there to produce the fraction.
    EXPECT_EQ(ai->GetTotalRpProvision(), 451);
    EXPECT_EQ(ai->GetTotalRpUsage(), 80);
    EXPECT_EQ(ai->GetAvailableRequisitionPoints(), 371);
    // 371 x 0.5 = 185.5 goes to the even neighbour.
    EXPECT_EQ(ai->CalculateAvailableRp(0.5f), 186);
}

TEST_F(FactionAITest, AScavengerGoesOnlyToWrecksItCanReach) {
    const Ref<FactionAIBase> ai = makeAI("Pickers", FactionType::Scavenger);
    const Ref<Faction> raiders = makeFaction("Raiders");
    const Ref<Unit> wreck = addShip(*raiders, *home, {500, 0, 0});
    const Ref<AIGroup> stranded = addCrewedGroup(*ai->GetFaction(), *island);
    // Free cargo space is asserted first, so the refusals that follow cannot be put down to a full
    // hold.
    ASSERT_GE(stranded->GetFreeCargoSpace(), 1);
    // No route from the island: out of range, though -1 jumps is fewer than two.
    for (int draw = 0; draw < 50; ++draw)
        ai->SendScavengerToDestroyedUnit(*stranded, *wreck);
    EXPECT_FALSE(stranded->HasAnyObjectives());
    // This group matches the stranded one except for its sector, one jump from the wreck. The loop
    // stops once the group holds an order, and fifty refusals in a row would fail the test.
    const Ref<AIGroup> neighbour = addCrewedGroup(*ai->GetFaction(), *near);
    for (int draw = 0; draw < 50 && !neighbour->HasAnyObjectives(); ++draw)
        ai->SendScavengerToDestroyedUnit(*neighbour, *wreck);
    EXPECT_TRUE(neighbour->HasAnyObjectives());
}

TEST_F(FactionAITest, AScavengerRoamingWithNothingInSightIsSentToTheNextWreck) {
    const Ref<FactionAIBase> ai = makeAI("Pickers", FactionType::Scavenger);
    ai->HomeSector = home;
    const Ref<Faction> raiders = makeFaction("Raiders");
    const Ref<AIGroup> group = addCrewedGroup(*ai->GetFaction(), *home);
    const Ref<ScavengeObjective> definition = makeDefinition<ScavengeObjective>();
    const Ref<AIActiveScavengeObjective> scavenge = start<AIActiveScavengeObjective>(*group, *definition);
    // One update with nothing to collect turns the search into roaming. That is the state the
    // kills below must be able to interrupt.
    ObjectiveUpdate::Run(*scavenge);
    ASSERT_TRUE(scavenge->GetIsRoaming());
    // Each kill sends a free scavenger three times in four; well inside its round of roaming.
    for (int kill = 0; kill < 20 && group->GetActiveObjective() == scavenge; ++kill)
        ai->HandleWorldUnitKilled(*addShip(*raiders, *home, {500, 0, 0}), nullptr, raiders.Get());
    // At three chances in four, twenty misses in a row are rarer than one in a billion, so the
    // loop is expected to end because the objective was replaced. The group is first sent to the
    // place of the kill, which is why the new order is a move.
    const Ref<AIActiveObjective> active = group->GetActiveObjective();
    ASSERT_TRUE(active && active->GetObjectiveData());
    EXPECT_TRUE(active->GetObjectiveData().As<MoveToObjective>());
}

TEST_F(FactionAITest, BanditsWarForGoodWithTheVirtuousAndNaviesTurnOnRivalsTheyLoathe) {
    const Ref<FactionAIBase> bandits = makeAI("Bandits", FactionType::Bandit);
    const Ref<Faction> plain = makeFaction("Plain");
    // Virtue equal to the threshold is tested because the comparison is strict: war needs a virtue
    // above it.
    plain->Virtue = Faction::GetFactionSettings().BanditsHostileVirtueThreshold;
    EXPECT_FALSE(bandits->IsAlwaysAtWarWithFaction(*plain)) << "the threshold itself is no reason";
    const Ref<Faction> hired = makeFaction("Hired");
    hired->factionType = FactionType::Mercenary;
    hired->Virtue = 0.9f;
    EXPECT_FALSE(bandits->IsAlwaysAtWarWithFaction(*hired));

    const Ref<Faction> virtuous = makeFaction("Virtuous");
    // 0.36 lies above the threshold, as the outcome shows. Creating the attitude is all it takes:
    // both sides become hostile and the opinion drops to -1 without a later update.
    virtuous->Virtue = 0.36f;
    bandits->GetFaction()->CreateAttitudeIfNone(*virtuous);
    EXPECT_EQ(bandits->GetFaction()->GetNeutralityWith(virtuous.Get()), Neutrality::Hostile);
    EXPECT_EQ(virtuous->GetNeutralityWith(bandits->GetFaction().Get()), Neutrality::Hostile);
    EXPECT_EQ(bandits->GetFaction()->GetOpinion(*virtuous), -1);

    // The opinion is -0.9 throughout, so the navy's virtue and the other's type decide. Towards a
    // trader, a navy with virtue 0.5 holds back and one with 0.3 turns hostile. A second navy is
    // fought even at 0.5. A bandit keeps its neutrality here even at 0.3.
    struct Case {
        float navyVirtue;
        FactionType other;
        bool hostile;
    };
    for (const Case c : {Case{0.5f, FactionType::Trader, false}, Case{0.3f, FactionType::Trader, true},
                         Case{0.5f, FactionType::Navy, true}, Case{0.3f, FactionType::Bandit, false}}) {
        const Ref<FactionAIBase> navy = makeAI("Navy", FactionType::Navy);
        navy->GetFaction()->Virtue = c.navyVirtue;
        const Ref<Faction> other = makeFaction("Other");
        other->factionType = c.other;
        const Ref<FactionAttitude> attitude =
            navy->GetFaction()->CreateOrSetAttitude(*other, -0.9f, Neutrality::Neutral);
        ASSERT_TRUE(attitude);
        navy->SetAttitudeForNavy(*other, *attitude);
        EXPECT_EQ(navy->GetFaction()->GetNeutralityWith(other.Get()) == Neutrality::Hostile, c.hostile)
            << c.navyVirtue << " " << EnumName(c.other);
    }
}

TEST_F(FactionAITest, OneDamagedGroupIsSentToRepairPerCheckOnceTheFactionCanPay) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const Ref<Faction> faction = ai->GetFaction();
    // The lightly damaged group is created between the two that need repair, so a check has to
    // pass over it to reach the second.
    const Ref<AIGroup> first = addFlownGroup(*faction, *home, 0.5f);
    const Ref<AIGroup> scratched = addFlownGroup(*faction, *home, 0.1f, {2000, 0, 0});
    const Ref<AIGroup> second = addFlownGroup(*faction, *home, 0.5f, {4000, 0, 0});
    addStation(*faction, *near, true);
    runFor(0.2);
    // One credit short of the 2000 with which the same check succeeds below.
    faction->SetCredits(1999);
    ai->RepairGroups();
    EXPECT_FALSE(first->HasAnyObjectives());
    // Too poor does not move the clock: the check runs as soon as the credits suffice.
    faction->SetCredits(2000);
    ai->RepairGroups();
    const Ref<RepairAtNearestStationObjective> order = repairOrderOf(*first);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->InsufficientCreditsMode, RepairGroupInsufficientCreditsMode::Wait);
    EXPECT_FALSE(second->HasAnyObjectives());
    // The check that sent the first group also started the wait for the next one. A call straight
    // afterwards must therefore do nothing, although the second group is still waiting.
    ai->RepairGroups();
    EXPECT_FALSE(second->HasAnyObjectives()) << "not before the next check";
    // 3.1 seconds take the clock past the interval. The check then skips the first group, which
    // already holds a repair order, and the scratched one, and comes to the second.
    runFor(3.1);
    ai->RepairGroups();
    EXPECT_FALSE(scratched->HasAnyObjectives());
    EXPECT_TRUE(repairOrderOf(*second));
    EXPECT_EQ(repairOrderOf(*first), order) << "a group on its way to repair is not sent again";

    // A faction of one unit gives the repair up when it cannot pay.
    const Ref<FactionAIBase> loner = makeAI("Loner");
    // RepairGroup is called directly, which bypasses the credit limit and the clock that
    // RepairGroups applies. This faction owns a single ship, and that is what changes the mode
    // from Wait to Abort.
    const Ref<AIGroup> alone = addFlownGroup(*loner->GetFaction(), *home, 0.5f);
    loner->GetRepairer().RepairGroup(*alone);
    ASSERT_TRUE(repairOrderOf(*alone));
    EXPECT_EQ(repairOrderOf(*alone)->InsufficientCreditsMode, RepairGroupInsufficientCreditsMode::Abort);
}

TEST_F(FactionAITest, ADamagedGroupKeepsItsOrdersWhenNoStationWithinReachWouldRepairIt) {
    const Ref<FactionAIBase> ai = makeAI("Navy", FactionType::Navy);
    const Ref<Faction> faction = ai->GetFaction();
    // Ample credits rule out poverty as the reason for the refusals that follow.
    faction->SetCredits(100000);
    const Ref<AIGroup> group = addFlownGroup(*faction, *home, 0.5f);
    const FactionAIRepairer& repairer = ai->GetRepairer();
    // A battle's lone sector: only a station without repairs, and a repair yard with no gate to it.
    addStation(*faction, *home, false);
    addStation(*faction, *island, true);
    EXPECT_FALSE(repairer.EvaluateGroupNeedsRepair(*faction, *group));

    const Ref<Faction> enemy = makeFaction("Raiders");
    // This yard lies one jump away and can repair, so hostility is the only thing against it.
    // Handing the same yard to the group's own faction below then turns the answer round.
    const Ref<Unit> hostileYard = addStation(*enemy, *near, true);
    faction->SetNeutralityWith(*enemy, Neutrality::Hostile);
    enemy->SetNeutralityWith(*faction, Neutrality::Hostile);
    EXPECT_FALSE(repairer.EvaluateGroupNeedsRepair(*faction, *group)) << "an enemy's yard mends nobody of ours";

    // One jump away is within reach, unless the group is held to its home sector.
    hostileYard->SetFaction(faction.Get());
    EXPECT_TRUE(repairer.EvaluateGroupNeedsRepair(*faction, *group));
    group->Settings = GameObject::Create("Settings")->AddComponent<AIGroupSettings>();
    group->Settings->RestrictMaxJumps = true;
    // A limit of zero jumps leaves only home, where the one station has no repair facilities. The
    // yard in near is one jump away and no longer counts.
    group->Settings->MaxJumpDistance = 0;
    EXPECT_FALSE(repairer.EvaluateGroupNeedsRepair(*faction, *group));

    // Its orders stand through the faction's repair checks.
    group->EnqueueObjective(*makeDefinition<MoveToObjective>());
    group->AssignNextObjective();
    // This makes a repair check due. Without the wait, a missing repair order might mean only that
    // the check had not run.
    runFor(3.1);
    ai->RepairGroups();
    EXPECT_FALSE(repairOrderOf(*group));
    EXPECT_TRUE(group->HasAnyObjectives());
}

TEST_F(FactionAITest, BountiesAreClampedKeepTheReserveAndFollowThePreferenceToPlaceThem) {
    const Ref<FactionAIBase> ai = makeAI("Navy", FactionType::Navy);
    const Ref<Faction> navy = ai->GetFaction();
    // The board must exist before bountyOn is called, because the lambda follows the pointer
    // without testing it.
    navy->FindOrCreateBountyBoard();
    const Ref<Faction> raiders = makeFaction("Raiders");
    navy->SetNeutralityWith(*raiders, Neutrality::Hostile);
    addShip(*navy, *home);
    const Ref<AIGroup> raid = addFlownGroup(*raiders, *home, 0, {500, 0, 0});
    const Ref<Unit> raider = raid->GetLeaderUnit();
    ASSERT_TRUE(raider);
    const Ref<Person> pilot = raider->GetComponents()->GetPilot();
    ASSERT_TRUE(pilot);
    // Returns 0 when the pilot has no bounty, so a refused placement can be compared as a plain
    // number.
    const auto bountyOn = [&] {
        Ref<FactionBountyItem> item;
        return navy->GetBountyBoard()->TryGetBounty(*pilot, item) ? item->Bounty : 0;
    };

    // 25,000 is not below 30,000 less the reserve of 10,000.
    navy->SetCredits(30000);
    ai->TryPlaceBounty(30000, *pilot);
    EXPECT_EQ(bountyOn(), 0);
    EXPECT_EQ(navy->GetCredits(), 30000);
    // The request for 30,000 is first cut to the cap of 25,000. That is below 40,000 - 10,000 =
    // 30,000, so the bounty is placed and 40,000 - 25,000 = 15,000 remains.
    navy->SetCredits(40000);
    ai->TryPlaceBounty(30000, *pilot);
    EXPECT_EQ(bountyOn(), MaxBounty);
    EXPECT_EQ(navy->GetCredits(), 15000);

    // Revenge for a lost ship: a tenth of its price, never with a negative preference.
    navy->SetCredits(100000);
    const Ref<UnitClass> cruiser = MakeClass(UnitType::Ship);
    cruiser->SaleCost = 100000;
    const Ref<Unit> lost = addShip(*navy, *home, {0, 0, 300});
    lost->SetUnitClass(cruiser.Get());
    ai->GetAISettings()->PreferenceToPlaceBounty = -1;
    ai->RevengeBounty(*lost, raider.Get(), *raiders);
    EXPECT_EQ(bountyOn(), MaxBounty);
    ai->GetAISettings()->PreferenceToPlaceBounty = 1;
    // A tenth of 100,000 is 10,000, added to the bounty already on the pilot. The total goes above
    // MaxBounty, so the cap limits a single placement and not the sum on one head.
    ai->RevengeBounty(*lost, raider.Get(), *raiders);
    EXPECT_EQ(bountyOn(), MaxBounty + 10000);
}

TEST_F(FactionAITest, OthersDockInsideItsShipsOnlyWhenWellLikedOrAlliedAndAtItsStationsByAttitude) {
    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const Ref<Faction> visitor = makeFaction("Visitor");
    const Ref<Unit> carrier = addShip(*ai->GetFaction(), *home);
    const Ref<Unit> station = addUnit(*stationClass, *home, {1000, 0, 0});
    station->SetFaction(ai->GetFaction().Get());
    // Docking inside a ship takes an opinion above 0.8 or an alliance: exactly 0.8 is refused,
    // 0.81 is enough, and an ally gets in at 0. The station is less strict and still admits a
    // neutral visitor at 0.8, but turns one away at -0.5.
    const struct {
        float opinion;
        Neutrality neutrality;
        bool inShip;
        bool atStation;
    } cases[] = {{0.8f, Neutrality::Neutral, false, true},
                 {0.81f, Neutrality::Neutral, true, true},
                 {0, Neutrality::Allied, true, true},
                 {-0.5f, Neutrality::Neutral, false, false}};
    for (const auto& c : cases) {
        ai->GetFaction()->CreateOrSetAttitude(*visitor, c.opinion, c.neutrality);
        EXPECT_EQ(ai->RequestDock(*carrier, visitor.Get()), c.inShip) << c.opinion;
        EXPECT_EQ(ai->RequestDock(*station, visitor.Get()), c.atStation) << c.opinion;
    }
    // An equipment dealer's ships take visitors as its stations do.
    ai->GetFaction()->factionType = FactionType::EquipmentDealer;
    // A neutral visitor with an opinion of 0 is far below what the carrier demanded in the table,
    // so it is the change of type that opens the ship.
    ai->GetFaction()->CreateOrSetAttitude(*visitor, 0, Neutrality::Neutral);
    EXPECT_TRUE(ai->RequestDock(*carrier, visitor.Get()));
}

TEST_F(FactionAITest, OnlyAFreeGroupOfAnUnhiredMercenaryCanBeHiredBySomeoneWithALeader) {
    const Ref<FactionAIBase> ai = makeAI("Guns", FactionType::Mercenary);
    const Ref<FactionTypeInfo> mercenaryType = GameObject::Create("Mercenaries")->AddComponent<FactionTypeInfo>();
    mercenaryType->factionType = FactionType::Mercenary;
    ai->SetFactionTypeInfo(mercenaryType.Get());
    const Ref<AIGroup> group = addFlownGroup(*ai->GetFaction(), *home, 0);
    const Ref<Faction> employer = makeFaction("Player");
    const Ref<Person> boss = GameObject::Create("Boss")->AddComponent<Person>();
    boss->SetFaction(employer.Get());
    // The leader is the one thing that changes between this refusal and the approval two lines
    // down.
    EXPECT_FALSE(FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*ai, *group, *boss)) << "no leader";
    employer->SetLeaderPerson(boss.Get());
    EXPECT_TRUE(FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*ai, *group, *boss));

    // On its way home it may still be hired; on any other errand it may not.
    group->EnqueueObjective(*makeDefinition<MoveToNearestFriendlyStationObjective>());
    group->AssignNextObjective();
    EXPECT_TRUE(FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*ai, *group, *boss));
    // Orders are removed between the cases, so an errand from one cannot decide the next.
    group->RemoveAllObjectives();
    group->EnqueueObjective(*makeDefinition<MoveToObjective>());
    EXPECT_FALSE(FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*ai, *group, *boss));
    group->RemoveAllObjectives();

    // The remaining obstacles are set one at a time, and the hire and the hostility are lifted
    // before the next one is tried. Without that, an earlier obstacle would hide whether the later
    // one has any effect.
    ai->SetMercenaryHireInfo(MercenaryHireInfo{employer, 3600});
    EXPECT_FALSE(FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*ai, *group, *boss)) << "already hired";
    ai->SetMercenaryHireInfo(std::nullopt);
    ai->GetFaction()->SetNeutralityWith(*employer, Neutrality::Hostile);
    EXPECT_FALSE(FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*ai, *group, *boss)) << "hostile";
    ai->GetFaction()->SetNeutralityWith(*employer, Neutrality::Neutral);
    group->ExcludeFromFactionAI = true;
    EXPECT_FALSE(FactionAIMercenary::CanGroupBeHiredAsMercenaryByPerson(*ai, *group, *boss)) << "excluded";
}

TEST_F(FactionAITest, OnlyAWealthyMajorFactionMakesTheNewsWhenItRetires) {
    // A net worth of 2,000,000 is just enough and 1,999,999 is not. The other cases have
    // 5,000,000, so wealth is not what stops them: a preference for a single ship does, and so
    // does being a station builder and nothing else. Types combine as flags, and a builder that is
    // also a trader counts as major.
    const struct {
        FactionType type;
        bool singleShip;
        std::int64_t netWorth;
        bool news;
    } cases[] = {{FactionType::Trader, false, 2000000, true},
                 {FactionType::Trader, false, 1999999, false},
                 {FactionType::Trader, true, 5000000, false},
                 {FactionType::StationBuilder, false, 5000000, false},
                 {FactionType::StationBuilder | FactionType::Trader, false, 5000000, true}};
    for (const auto& c : cases) {
        const Ref<FactionAIBase> ai = makeAI("Faction", c.type);
        ai->GetAISettings()->PreferSingleShip = c.singleShip;
        // The highest worth ever reached is what counts. These factions are given no ships or
        // stations, yet the wealthy ones still make the news.
        ai->GetFaction()->SetHighestEverNetWorth(c.netWorth);
        EXPECT_EQ(FactionRetirer::ShouldShowFactionRetireMessage(*ai->GetFaction()), c.news)
            << EnumName(c.type) << " " << c.netWorth;
    }
}

TEST_F(FactionAITest, WhatAnAIFactionTradesOverCommsFollowsItsType) {
    // The base price is set to 100 so that an offer can come out with a price above zero, as
    // checked below.
    const auto cargo = [](const char* name, bool ore, bool traded, bool legal) {
        const Ref<CargoClass> cargoClass = GameObject::Create(name)->AddComponent<CargoClass>();
        cargoClass->IsOre = ore;
        cargoClass->IsTraded = traded;
        cargoClass->Legal = legal;
        cargoClass->BasePrice = 100;
        return cargoClass;
    };
    const Ref<CargoClass> ore = cargo("Ore", true, false, true);
    const Ref<CargoClass> goods = cargo("Goods", false, true, true);
    const Ref<CargoClass> contraband = cargo("Contraband", false, true, false);
    const Ref<Faction> customer = makeFaction("Customer");
    // Miners deal in ore and not in goods, traders the other way round. Scavengers accept ore but
    // not contraband, which is marked as traded and differs from the goods in being illegal.
    // Bounty hunters refuse even ordinary goods.
    const struct {
        FactionType type;
        Ref<CargoClass> cargoClass;
        bool trades;
    } cases[] = {{FactionType::Miner, ore, true},          {FactionType::Miner, goods, false},
                 {FactionType::Trader, goods, true},       {FactionType::Trader, ore, false},
                 {FactionType::Scavenger, ore, true},      {FactionType::Scavenger, contraband, false},
                 {FactionType::BountyHunter, goods, false}};
    for (const auto& c : cases) {
        const Ref<FactionAIBase> ai = makeAI("Faction", c.type);
        const Ref<Unit> ship = addShip(*ai->GetFaction(), *home);
        // Selling and buying share one expectation, because the type decides both. The test puts
        // no cargo aboard the ship, so an offer to sell does not depend on stock.
        for (const auto& offer :
             {FactionAICargoBuySellCheck::FactionWillSellItem(*ai, *ship, *c.cargoClass, customer.Get()),
              FactionAICargoBuySellCheck::FactionWillBuyItem(*ai, *ship, *c.cargoClass, customer.Get())}) {
            ASSERT_EQ(offer.has_value(), c.trades) << EnumName(c.type) << " " << c.cargoClass->GetObjectName();
            if (offer) {
                EXPECT_GT(offer->Price, 0);
                EXPECT_FALSE(offer->MaxQuantity) << "only equipment is limited";
            }
        }
    }
}

TEST_F(FactionAITest, IdleShipsGetPilotsAndGroupsAndALeaderIsFoundAboardTheDearestStationWithAHangar) {
    // Pilots and groups are created from the engine's templates, so both must be set before ships
    // can be crewed. The pilot template carries a person next to its controller, and the group
    // template its settings.
    const Ref<GameObject> groupTemplate = GameObject::CreateTemplate("Group");
    engine->GenericGroupPrefab = groupTemplate->AddComponent<AIGroup>();
    engine->GenericGroupPrefab->Settings = groupTemplate->AddComponent<AIGroupSettings>();
    const Ref<GameObject> pilotTemplate = GameObject::CreateTemplate("Pilot");
    pilotTemplate->AddComponent<Person>();
    engine->GenericPilotPrefab = pilotTemplate->AddComponent<AIUnitController>();

    const Ref<FactionAIBase> ai = makeAI("Haulers");
    const Ref<Faction> faction = ai->GetFaction();
    const Ref<UnitClass> freighter = MakeClass(UnitType::Ship);
    freighter->SaleCost = 90000;
    const Ref<Unit> cheap = addShip(*faction, *home);
    const Ref<Unit> dear = addShip(*faction, *home, {3000, 0, 0});
    dear->SetUnitClass(freighter.Get());
    const Ref<Unit> recovered = addShip(*faction, *home, {0, 0, 3000});
    // Exclusion goes by unit id, so the ship gets a known one to put on the list. It is otherwise
    // set up like the cheap ship, which does get a pilot.
    recovered->UniqueId = 41;
    ai->GetAISettings()->GetExcludedUnitIds().Add(41);
    ai->AssignPilotsToIdleShips();
    for (const Ref<Unit>& ship : {cheap, dear}) {
        const Ref<Person> pilot = ship->GetComponents()->GetPilot();
        ASSERT_TRUE(pilot);
        EXPECT_EQ(pilot->GetFaction(), faction);
        const Ref<AIGroup> group = UnitExtensions::GetGroupFromCurrentPilot(*ship);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->GetFaction(), faction);
        EXPECT_EQ(group->GetControllers().size(), 1u) << "at most one ship a group by default";
    }
    EXPECT_FALSE(recovered->GetComponents()->GetPilot()) << "a ship the faction must not crew";

    // Without a station with a hangar the pilot of the dearest ship leads.
    ai->CreateLeaderAtOwnedStationIfNone();
    EXPECT_FALSE(faction->GetLeaderPerson());
    ai->PickLeaderFromExisingPilotsIfNone();
    EXPECT_EQ(faction->GetLeaderPerson(), dear->GetComponents()->GetPilot());

    // The leader is removed because the call below acts only when there is none.
    faction->SetLeaderPerson(nullptr);
    const Ref<UnitClass> fortress = MakeClass(UnitType::Station);
    fortress->SaleCost = 900000;
    const Ref<UnitClass> depot = MakeClass(UnitType::Station);
    depot->SaleCost = 500000;
    // The three stations separate price from hangar. The fortress is dearest at 900,000 but has no
    // hangar, and both others have one. The hub, at 500,000, must win over the small station, so
    // neither the highest price nor the first hangar found is enough.
    const Ref<Unit> bare = addUnit(*fortress, *home, {6000, 0, 0});
    const Ref<Unit> small = addUnit(*stationClass, *home, {8000, 0, 0});
    const Ref<Unit> hub = addUnit(*depot, *home, {10000, 0, 0});
    for (const Ref<Unit>& station : {bare, small, hub})
        station->SetFaction(faction.Get());
    addHangar(*small);
    addHangar(*hub);
    ai->CreateLeaderAtOwnedStationIfNone();
    const Ref<Person> leader = faction->GetLeaderPerson();
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->GetCurrentUnit(), hub);
    EXPECT_EQ(leader->GetFaction(), faction);
}

TEST_F(FactionAITest, AHunterRobbedOfItsPreyByThePlayerLikesThemLessTurnsOnThemWhenItLikesThemLittleAndTellsThem) {
    const Ref<GameObject> playerObject = GameObject::Create("Player");
    const Ref<Person> playerPerson = playerObject->AddComponent<Person>();
    const Ref<GamePlayer> player = playerObject->AddComponent<GamePlayer>();
    engine->SetLocalPlayer(player);
    const Ref<Faction> playerFaction = makeFaction("Player");
    playerPerson->SetFaction(playerFaction.Get());
    // Confirms that the faction counts as the player's because the local player's person belongs
    // to it. The messages expected below depend on that.
    ASSERT_TRUE(playerFaction->IsPlayerFaction());

    const Ref<FactionAIBase> ai = makeAI("Hunters", FactionType::BountyHunter);
    const Ref<Faction> hunters = ai->GetFaction();
    hunters->Virtue = 0;
    const Ref<AIGroup> group = addFlownGroup(*hunters, *home, 0);
    // The quarry is 1000 from the hunters, inside the 1500 within which a kill counts as theft.
    const Ref<AIGroup> quarryGroup = addFlownGroup(*makeFaction("Outlaws"), *home, 0, {1000, 0, 0});
    const Ref<Unit> wreck = quarryGroup->GetLeaderUnit();
    const Ref<Person> quarry = wreck->GetComponents()->GetPilot();
    // Each theft costs 0.25, so the opinion goes from 0.95 to 0.7, 0.45 and 0.2. With the virtue
    // fixed at 0 the hunters turn hostile below 0.4, which the third theft is the first to reach.
    hunters->CreateOrSetAttitude(*playerFaction, 0.95f, Neutrality::Neutral);

    // Still liked well enough: a warning, and no war.
    ai->HandleBountyHunterTargetDestroyedByOtherFaction(*group, *wreck, *quarry, *playerFaction);
    EXPECT_FLOAT_EQ(hunters->GetOpinion(*playerFaction), 0.7f);
    EXPECT_NE(hunters->GetNeutralityWith(playerFaction.Get()), Neutrality::Hostile);
    ASSERT_EQ(player->GetDelayedMessages().size(), 1u);
    EXPECT_EQ(player->GetDelayedMessages()[0].Message->MessageText,
              "I don't like someone stealing my bounty. I suggest you stay out of my way in future");
    EXPECT_EQ(player->GetDelayedMessages()[0].Message->FromText, hunters->GetLongNameElseShort());

    // 0.45 with a virtue of 0 is not below 0.4 yet.
    ai->HandleBountyHunterTargetDestroyedByOtherFaction(*group, *wreck, *quarry, *playerFaction);
    EXPECT_FLOAT_EQ(hunters->GetOpinion(*playerFaction), 0.45f);
    EXPECT_NE(hunters->GetNeutralityWith(playerFaction.Get()), Neutrality::Hostile);

    // A kill farther than 1500 from the group is no theft.
    const Ref<AIGroup> distant = addFlownGroup(*hunters, *home, 0, {5000, 0, 0});
    // This group stands at 5000 and the wreck at 1000, a gap of 4000. The opinion has to stay at
    // 0.45, or the last step below would start from the wrong value.
    ai->HandleBountyHunterTargetDestroyedByOtherFaction(*distant, *wreck, *quarry, *playerFaction);
    EXPECT_FLOAT_EQ(hunters->GetOpinion(*playerFaction), 0.45f);

    // 0.2 is: the hunters turn hostile, though not for good.
    ai->HandleBountyHunterTargetDestroyedByOtherFaction(*group, *wreck, *quarry, *playerFaction);
    EXPECT_TRUE(hunters->IsHostileTo(playerFaction.Get()));
    EXPECT_FALSE(hunters->GetAttitude(*playerFaction)->RestrictHostilityTimeout);
}

TEST_F(FactionAITest, ANewGamePutsAPatrolPartWayAlongItsRouteButLeavesAOneNodePatrolWhereItIs) {
    const Ref<FactionAIBase> ai = makeAI("Navy", FactionType::Navy);
    const auto patrolling = [&](int nodeCount) {
        // The group starts 3000 short of the first node, off the route altogether. Its position
        // therefore shows whether it was moved.
        const Ref<AIGroup> group = addFlownGroup(*ai->GetFaction(), *home, 0, {0, 0, -3000});
        const Ref<PatrolObjective> route = makeDefinition<PatrolObjective>();
        for (int i = 0; i < nodeCount; ++i) {
            AIPatrolPathNode node;
            node.SetSector(home.Get());
            // The nodes lie 10000 apart along z: a route of two runs from 0 to 10000, while a
            // route of one has no stretch to be placed on.
            node.SetPosition({0, 0, 10000.0 * i});
            route->Nodes.push_back(node);
        }
        start<AIActivePatrolObjective>(*group, *route);
        return group;
    };
    const Ref<AIGroup> lone = patrolling(1);
    ai->RandomizeGroupOnNewGame(*lone);
    EXPECT_EQ(lone->GetTransform().GetPosition(), Vec3(0, 0, -3000));

    const Ref<AIGroup> line = patrolling(2);
    ai->RandomizeGroupOnNewGame(*line);
    const Vec3 placed = line->GetTransform().GetPosition();
    EXPECT_EQ(line->GetSector(), home);
    // The place is drawn at random between the two nodes, at least 500 from either end, so the
    // test checks a range.
    EXPECT_GE(placed.z, 500);
    EXPECT_LE(placed.z, 9500);
    const Ref<Unit> ship = line->GetLeaderUnit();
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->GetSector(), home);
    EXPECT_LT((ship->GetTransform().GetPosition() - placed).Length(), 500) << "the ship goes with its group";
}

TEST_F(FactionAITest, NoTruceWithAFactionAlwaysAtWarOrWhileAHunterIsAfterOneOfItsPilots) {
    const Ref<Faction> requestor = makeFaction("Requestor");
    const Ref<Person> wanted = GameObject::Create("Wanted")->AddComponent<Person>();
    wanted->SetFaction(requestor.Get());
    const Ref<FactionAIBase> hunters = makeAI("Hunters", FactionType::BountyHunter);
    // The truce is granted before the hunt begins. The refusal further down thus comes from the
    // hunt and not from the hunters' type or attitude.
    EXPECT_TRUE(hunters->RequestTruce(*requestor));
    const Ref<AIGroup> group = addFlownGroup(*hunters->GetFaction(), *home, 0);
    const Ref<AIActiveAutonomousBountyHunterObjective> hunt =
        start<AIActiveAutonomousBountyHunterObjective>(*group, *makeDefinition<AutonomousBountyHunterObjective>());
    hunt->SetTargetPilot(wanted.Get());
    // Makes sure that the hunt accepted its target. Without one, the refusal below would prove
    // nothing about hunted pilots.
    ASSERT_EQ(hunt->GetTargetPilot(), wanted);
    EXPECT_FALSE(hunters->RequestTruce(*requestor));

    const Ref<FactionAIBase> zealots = makeAI("Zealots", FactionType::Trader);
    EXPECT_TRUE(zealots->RequestTruce(*requestor));
    // The setting is the only change since the truce was granted one line earlier.
    zealots->GetAISettings()->HostileWithAll = true;
    EXPECT_FALSE(zealots->RequestTruce(*requestor));
}

TEST_F(FactionAITest, AStationBuilderThatCannotHaveAGroupPutsNoShipIntoTheWorld) {
    const Ref<Faction> faction = makeFaction("Builders");
    faction->factionType = FactionType::StationBuilder;
    // makeAI would attach a plain FactionAIBase, so its steps are repeated here with the station
    // builder's own AI.
    const Ref<FactionAIStationBuilder> ai =
        GameObject::Create("AI", faction->GetGameObject())->AddComponent<FactionAIStationBuilder>();
    ai->Init();
    // The ship's template is complete, with a unit, a class and a component holder. The ship could
    // be made, and the missing group template is the one thing that stands in the way.
    const Ref<GameObject> builder = GameObject::CreateTemplate("Builder");
    builder->AddComponent<Unit>()->SetUnitClass(shipClass.Get());
    builder->AddComponent<UnitComponentHolder>();
    Faction::GetFactionSettings().StationBuilderUnitPrefab = builder;
    const std::size_t before = engine->GetUnits().size();
    // No group template: a ship would stand ownerless and outside every sector.
    {
        // The block limits the expected error to the spawn call.
        const ExpectedError missing("Cannot create a group: its template is missing");
        EXPECT_FALSE(ai->SpawnStationBuilder(nullptr, *home));
    }
    // Running frames before counting gives work put off to a later frame time to happen, so a ship
    // that turns up late is counted as well.
    RunFrames();
    EXPECT_EQ(engine->GetUnits().size(), before);
}

} // namespace
} // namespace gatewake
