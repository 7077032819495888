/*
 * Tests the repairs made to a loaded old game: moving sector-bound positions to where their sector
 * now stands, taking an obsolete name off stations, and giving sectors the planets of their
 * templates. The fixture builds two sectors, two factions and a local player on top of the shared
 * universe, and its helpers make groups, objectives and targets in the state a load leaves them
 * in. Each test first sets up all its objects, then calls one fixer function once, then compares
 * the results. Objects that must stay unchanged stand beside those that must change, so a repair
 * that reaches too far fails as well as one that misses something.
 */
#include "game/universe/support/Universe.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIActiveRoamLocationsObjective.h"
#include "game/ai/objectives/AIObjectiveTarget.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/movement/AutonomousRoamLocationsObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/Pre160Fixer.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace gatewake {
namespace {

/// A game read from an old file, whose positions are still those within each sector, in a universe whose far sector
/// already stands at its place 16000 along x.
class Pre160FixerTest : public Universe {
protected:
    // The base set-up runs first, since the sectors, factions and player are added to its
    // universe. The local player's person belongs to the guild, which makes the guild the player's
    // side and the rival one of the others; the station test depends on that.
    void SetUp() override {
        Universe::SetUp();
        near = AddSector("Near", 0);
        far = AddSector("Far", 16000);
        guild = makeFaction(601);
        rival = makeFaction(602);
        const Ref<Person> person = VarnObjectHelper::NewGameObject<Person>();
        person->Init();
        person->SetFaction(guild.Get());
        engine->SetLocalPlayer(person->GetGameObject().AddComponent<GamePlayer>());
    }

    Ref<Faction> makeFaction(int id) {
        const Ref<Faction> faction = VarnObjectHelper::NewGameObject<Faction>();
        faction->UniqueId = id;
        faction->Init();
        return faction;
    }

    // The group lies in the far sector, the one whose offset is not zero, and belongs to the rival
    // rather than to the player's faction.
    Ref<AIGroup> makeGroup(int id) {
        const Ref<AIGroup> group = VarnObjectHelper::NewGameObject<AIGroup>();
        group->UniqueId = id;
        group->Init();
        group->SetSector(far.Get());
        group->SetFaction(rival.Get());
        return group;
    }

    /// Makes `definition` the group's running objective, as a load does once every group is read.
    Ref<AIActiveObjective> run(AIGroup& group, AIObjective& definition) {
        const Ref<AIActiveObjective> running = definition.CreateActiveObject();
        // The engine and the group are set before the objective is handed over, so that it is
        // complete when the helper makes it the active one and resets the group's target position.
        running->engine = engine;
        running->SetGroup(&group);
        BinaryReaderExtensions::SetActiveObjectiveAndResetTargetPosition(group, running.Get());
        return running;
    }

    // Makes an objective whose game object hangs below that of the group. It is neither queued nor
    // started here; the caller does that where the test needs it.
    template <class T>
    Ref<T> objectiveOf(AIGroup& group) {
        const Ref<T> objective = VarnObjectHelper::NewGameObject<T>();
        objective->GetGameObject().SetParent(Ref<GameObject>(&group.GetGameObject()));
        return objective;
    }

    // The position is the one within the sector, as an old file holds it. For the far sector {100,
    // 0, 20} should therefore become {16100, 0, 20}, with y and z untouched.
    static std::shared_ptr<SceneTarget> targetIn(Sector* sector, const Vec3& position) {
        auto target = std::make_shared<SceneTarget>();
        target->sector = sector;
        target->Position = position;
        return target;
    }

    // Its offset is zero, so positions in it keep their values even when they are shifted.
    Ref<Sector> near;
    Ref<Sector> far;
    Ref<Faction> guild;
    Ref<Faction> rival;
};

TEST_F(Pre160FixerTest, APositionThatBelongsToASectorMovesWithItsSectorAndNoOther) {
    const Ref<AIGroup> group = makeGroup(801);
    const Ref<MoveToObjective> queued = objectiveOf<MoveToObjective>(*group);
    queued->Target = targetIn(far.Get(), {100, 0, 20});
    // Its target stays null, so the shift must cope with an objective that has none.
    const Ref<MoveToObjective> untargeted = objectiveOf<MoveToObjective>(*group);
    const Ref<PatrolObjective> patrol = objectiveOf<PatrolObjective>(*group);
    patrol->Nodes.resize(3);
    patrol->Nodes[0].SetSector(far.Get());
    patrol->Nodes[0].SetPosition({1, 2, 3});
    patrol->Nodes[1].SetSector(near.Get());
    patrol->Nodes[1].SetPosition({4, 5, 6});
    patrol->Nodes[2].SetPosition({7, 8, 9}); // in no sector
    group->ObjectiveQueue = {queued, untargeted, patrol};
    // The running one's definition is queued as well: it moves once.
    const Ref<MoveToObjective> runningDefinition = objectiveOf<MoveToObjective>(*group);
    // The fixer can meet this target through the queue and through the active objective. One shift
    // gives -500 + 16000 = 15500; a second would give 31500.
    runningDefinition->Target = targetIn(far.Get(), {-500, 0, 0});
    group->ObjectiveQueue.push_back(runningDefinition);
    run(*group, *runningDefinition);
    // A roaming group heads for where it was going, in its sector's new place.
    const Ref<AIGroup> roamer = makeGroup(802);
    // This definition is not put in the queue. The place the group roams to is held by the active
    // objective, so the shift has to look there too.
    const Ref<AIActiveObjective> roaming = run(*roamer, *objectiveOf<AutonomousRoamLocationsObjective>(*roamer));
    const Ref<AIActiveRoamLocationsObjective> roam = roaming.As<AIActiveRoamLocationsObjective>();
    ASSERT_TRUE(roam);
    // Scene and position are set after run() has already reset the group's target, so the group
    // does not yet head for 16200. The last expectation holds only if the target is set anew after
    // the shift.
    roam->SetCurrentTargetScene(far.Get());
    roam->SetCurrentTargetPosition({200, 0, 0});

    const Ref<PlayerWaypointController> waypoints =
        GameObject::Create("Waypoints")->AddComponent<PlayerWaypointController>();
    waypoints->CustomPath = GameObject::Create("Custom")->AddComponent<PlayerWaypointPath>();
    engine->WaypointController = waypoints;
    waypoints->CustomPath->SetWaypoint(PlayerWaypoint::FromScenePosition(*far, {300, 0, -40}));

    const Ref<Person> wanted = VarnObjectHelper::NewGameObject<Person>();
    wanted->Init();
    guild->FindOrCreateBountyBoard();
    const Ref<FactionBountyItem> bounty = guild->GetBountyBoard()->AddBounty(*guild, *wanted, 100);
    ASSERT_TRUE(bounty);
    bounty->LastKnownScene = far;
    bounty->LastKnownPosition = Vec3(7, 0, 0);

    // The gates must exist before the lookups below, which dereference the unit lists and take
    // their first entries.
    Join(*near, *far);
    const Ref<JumpGate> gate = near->GetUnitsByType(UnitType::JumpGate)->front()->GetComponent<JumpGate>();
    gate->ManualTargetPosition = {10, 0, 0};
    gate->SetManualTargetScene(far.Get());
    // The far gate gets no manual target sector. Its position is recorded before the fix, so the
    // test can show that it stays as it was.
    const Vec3 gateInFar =
        far->GetUnitsByType(UnitType::JumpGate)->front()->GetComponent<JumpGate>()->ManualTargetPosition;

    const Ref<DestroyGroupMissionSpec> offer = VarnObjectHelper::NewGameObject<DestroyGroupMissionSpec>();
    offer->TargetGroupParams.TargetScene = far;
    offer->TargetGroupParams.TargetPosition = {50, 0, 0};
    // The two missions are held in different places: this offer in the faction's own list, the
    // breakdown registered with the engine. Both must be reached.
    rival->GetMissionSpecs().push_back(offer);
    const Ref<BreakdownMissionSpec> breakdown = VarnObjectHelper::NewGameObject<BreakdownMissionSpec>();
    breakdown->BreakdownDestinationSector = far;
    breakdown->BreakdownDestinationPosition = {0, 0, 60};
    engine->RegisterMissionSpec(*breakdown);

    // What a spawner hands to each group it makes.
    const Ref<AIGroupSpawner> spawner = VarnObjectHelper::NewGameObject<AIGroupSpawner>();
    const Ref<MoveToObjective> handedOut = VarnObjectHelper::NewGameObject<MoveToObjective>();
    // The objective hangs below the spawner before Init and is in no group's queue, so going
    // through the queues alone would leave it at x = 0.
    handedOut->GetGameObject().SetParent(Ref<GameObject>(&spawner->GetGameObject()));
    handedOut->Target = targetIn(far.Get(), {0, 0, 70});
    spawner->Init();

    Pre160Fixer::FixSectorBoundPositions(*engine);

    EXPECT_EQ(handedOut->Target->Position, Vec3(16000, 0, 70));
    EXPECT_EQ(queued->Target->Position, Vec3(16100, 0, 20));
    EXPECT_FALSE(untargeted->Target);
    EXPECT_EQ(patrol->Nodes[0].GetPosition(), Vec3(16001, 2, 3));
    EXPECT_EQ(patrol->Nodes[1].GetPosition(), Vec3(4, 5, 6)) << "the near sector stands at the origin";
    EXPECT_EQ(patrol->Nodes[2].GetPosition(), Vec3(7, 8, 9));
    EXPECT_EQ(runningDefinition->Target->Position, Vec3(15500, 0, 0));
    EXPECT_EQ(waypoints->CustomPath->GetWaypoint()->Position, Vec3(16300, 0, -40));
    EXPECT_EQ(waypoints->CustomPath->GetWaypoint()->sector, far);
    EXPECT_EQ(bounty->LastKnownPosition, Vec3(16007, 0, 0));
    EXPECT_EQ(gate->ManualTargetPosition, Vec3(16010, 0, 0));
    EXPECT_EQ(far->GetUnitsByType(UnitType::JumpGate)->front()->GetComponent<JumpGate>()->ManualTargetPosition,
              gateInFar)
        << "a gate without a manual target sector";
    EXPECT_EQ(offer->TargetGroupParams.TargetPosition, Vec3(16050, 0, 0));
    EXPECT_EQ(breakdown->BreakdownDestinationPosition, Vec3(16000, 0, 60));
    EXPECT_EQ(roam->GetCurrentTargetPosition(), Vec3(16200, 0, 0));
    EXPECT_EQ(roamer->GetTarget().Position, Vec3(16200, 0, 0)) << "the target is set again after the shift";
}

// Three stations separate the two conditions: the rival's "Brewery A" is the only one to change,
// the player's faction keeps the same name, and the rival's "Brewery C" keeps its own.
TEST_F(Pre160FixerTest, OnlyStationsOfOthersLoseTheirObsoleteNames) {
    const Ref<Unit> theirs = AddUnit(*stationClass, *near, {});
    theirs->SetFaction(rival.Get());
    theirs->UnitName = "Brewery A";
    const Ref<Unit> ours = AddUnit(*stationClass, *near, {1000, 0, 0});
    ours->SetFaction(guild.Get());
    ours->UnitName = "Brewery A";
    const Ref<Unit> other = AddUnit(*stationClass, *near, {2000, 0, 0});
    other->SetFaction(rival.Get());
    other->UnitName = "Brewery C";
    for (const Ref<Unit>& unit : {theirs, ours, other}) {
        // The fixer is given nothing but the engine, so each station is tied to it and registered
        // there before the call.
        unit->SetEngine(engine.Get());
        engine->RegisterUnit(*unit);
    }

    Pre160Fixer::FixBadlyNamedRationFactories(*engine);

    EXPECT_EQ(theirs->UnitName, "");
    EXPECT_EQ(ours->UnitName, "Brewery A");
    EXPECT_EQ(other->UnitName, "Brewery C");
}

TEST_F(Pre160FixerTest, ASectorTakesThePlanetsOfItsFirstTemplateOfTheSameNameWhereTheTemplateHasThem) {
    const Ref<UnitClass> planetClass = MakeClass(UnitType::Planet);
    // The game object's name carries a suffix, while the sector's Name is exactly the one to be
    // matched.
    const auto makeTemplate = [](const std::string& name) {
        const Ref<Sector> sectorTemplate = GameObject::Create(name + " template")->AddComponent<Sector>();
        sectorTemplate->Name = name;
        return sectorTemplate;
    };
    const auto addChild = [](Sector& sectorTemplate, UnitClass& unitClass, const Vec3& position, const Quat& rotation) {
        const Ref<GameObject> child = GameObject::Create("Child", sectorTemplate.GetGameObject());
        // Place and rotation are set relative to the template, and the copy is later compared in
        // the same local terms.
        child->GetTransform().SetLocalPosition(position);
        child->GetTransform().SetLocalRotation(rotation);
        child->AddComponent<Unit>()->SetUnitClass(&unitClass);
        return child;
    };
    // A rotation other than the default, so that a copy which drops it is noticed.
    const Quat tilted = Quat::Euler(10, 20, 0);
    const Ref<Sector> farTemplate = makeTemplate("Far");
    addChild(*farTemplate, *planetClass, {0, 0, 9000}, tilted);
    addChild(*farTemplate, *stationClass, {0, 0, 500}, Quat());
    // A planet below another child is not one of the template's own.
    const Ref<GameObject> holder = GameObject::Create("Holder", farTemplate->GetGameObject());
    GameObject::Create("Deep planet", holder)->AddComponent<Unit>()->SetUnitClass(planetClass.Get());
    const Ref<Sector> laterFar = makeTemplate("Far");
    // The opposite sign of z tells the templates apart: a planet at -9000 would come from the
    // later one, and two planets would mean both were used.
    addChild(*laterFar, *planetClass, {0, 0, -9000}, Quat());
    const Ref<Sector> elsewhere = makeTemplate("Elsewhere");
    addChild(*elsewhere, *planetClass, {0, 0, 1}, Quat());
    // A template of another name comes first, so simply taking the first entry would give a planet
    // at z = 1.
    const std::vector<Ref<Sector>> templates = {elsewhere, farTemplate, laterFar};

    Pre160Fixer::CopyTemplatePlanets(*engine, templates);

    const auto unitsIn = [](const Sector& sector, UnitType type) {
        // The lookup can give a null pointer, which is treated here as an empty list.
        const std::vector<Ref<Unit>>* units = sector.GetUnitsByType(type);
        return units ? *units : std::vector<Ref<Unit>>{};
    };
    const std::vector<Ref<Unit>> farPlanets = unitsIn(*far, UnitType::Planet);
    // Stops the test on a wrong count, as front() below needs an entry. A count of one also rules
    // out the deep planet and the later template's.
    ASSERT_EQ(farPlanets.size(), 1u);
    const GameObject& planet = farPlanets.front()->GetGameObject();
    EXPECT_EQ(planet.GetParent().Get(), &far->GetGameObject());
    // The local position is kept as in the template; the sector's 16000 must not be added to it,
    // since the planet is now a child of the sector.
    EXPECT_EQ(planet.GetTransform().GetLocalPosition(), Vec3(0, 0, 9000));
    const Quat rotation = planet.GetTransform().GetLocalRotation();
    // The components are compared exactly, so even a negated quaternion, which describes the same
    // rotation, would fail.
    EXPECT_EQ(std::tuple(rotation.x, rotation.y, rotation.z, rotation.w),
              std::tuple(tilted.x, tilted.y, tilted.z, tilted.w));
    EXPECT_TRUE(unitsIn(*far, UnitType::Station).empty()) << "only planets are copied";
    EXPECT_TRUE(unitsIn(*near, UnitType::Planet).empty()) << "no template bears the near sector's name";
}

} // namespace
} // namespace gatewake
