/*
 * Checks how AI groups, their objectives and the group spawners are saved and loaded. Some tests
 * compare the writer's output byte by byte with a record laid out by hand; others save the game,
 * load it and look the objects up again, by id or in the engine's list, since loading builds new
 * ones. Objectives come in two parts: a definition says what to do, and an active objective is the
 * running state made from it. A group's record lists its definitions first, and its queue and
 * running objective then refer to them by their index in that list.
 */
#include "game/savegame/SavedGameWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIActiveAttackGroupObjective.h"
#include "game/ai/objectives/AIActiveWaitObjective.h"
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/LogWrapper.h"
#include "platform/scene/Lifetime.h"

#include <memory>

namespace gatewake {
namespace {

// Builds groups and objectives with chosen ids, so that a test can find the same ones after a
// load.
class SavedGroups : public SavedGameWorld {
protected:
    Ref<AIGroup> addGroup(int id) {
        const Ref<AIGroup> group = GameObject::Create("Group")->AddComponent<AIGroup>();
        group->UniqueId = id;
        group->Init();
        group->SetSector(home.Get());
        return group;
    }

    // The parent matters because the writer accepts only objectives that are children of the group
    // they are saved with. Init registers the definition under the id set just before it; tests
    // that want an unregistered one leave this helper out.
    template <class T>
    static Ref<T> addDefinition(GameObject& parent, int id) {
        const Ref<T> definition = GameObject::Create("Objective", Ref<GameObject>(&parent))->AddComponent<T>();
        definition->UniqueId = id;
        definition->Init();
        return definition;
    }

    // Starts a definition directly, without going through the queue. It doesn't check that the
    // definition belongs to the group, which one test uses to run an objective of another group.
    static Ref<AIActiveObjective> run(AIGroup& group, AIObjective& definition) {
        const Ref<AIActiveObjective> running = definition.CreateActiveObject();
        group.SetActiveObjective(running.Get());
        return running;
    }

    // A Ref taken before a load still points to the old game's group, so tests have to fetch the
    // loaded one here.
    Ref<AIGroup> loaded(int id) const { return engine->GetAIGroupByid(id); }
};

/// The record of a group with settings, a waiting objective that runs and a return to base that is queued, field by
/// field as the format has it.
std::vector<std::uint8_t> waitingGroupRecord(int sectorId) {
    BinaryWriter bytes;
    bytes.WriteBool(true);
    bytes.WriteInt32(7001);
    // The position comes first, then the rotation as a quaternion in the order x, y, z, w; 0, 0,
    // 0, 1 means no rotation.
    for (const float coordinate : {10.0f, 20.0f, 30.0f})
        bytes.WriteFloat32(coordinate);
    for (const float component : {0.0f, 0.0f, 0.0f, 1.0f})
        bytes.WriteFloat32(component);
    bytes.WriteInt32(sectorId);
    bytes.WriteInt32(-1);
    bytes.WriteInt32(-1);
    bytes.WriteBool(true);
    // The settings, in the order of the format.
    bytes.WriteBool(true);
    // The flag before this line is not itself a setting. The thirteen values from here on follow
    // the order in which the test assigns them, from ControllersCanCollectCargo to
    // DestroyWhenNoPilots.
    bytes.WriteBool(true);
    bytes.WriteBool(false);
    bytes.WriteBool(true);
    bytes.WriteBool(true);
    bytes.WriteBool(false);
    bytes.WriteFloat32(21.5f);
    bytes.WriteBool(false);
    bytes.WriteFloat32(900);
    bytes.WriteFloat32(1100);
    bytes.WriteBool(true);
    bytes.WriteInt32(4);
    bytes.WriteBool(false);
    bytes.WriteBool(true);
    // Two definitions: the kind, the id, completion mode, interception, cloak, jumps, time-out, and the kind's own.
    bytes.WriteInt32(2);
    // Kind 7 is a wait. Its mode 2 is Requeue and its cloak value 3 is OnlyIfAllCanCloak; it may
    // go 5 jumps, and its time-out is a flag and then 60. The 12.5 at the end is the wait time,
    // which other kinds don't have.
    bytes.WriteInt32(7);
    bytes.WriteInt32(9001);
    bytes.WriteInt32(2);
    bytes.WriteBool(false);
    bytes.WriteInt32(3);
    bytes.WriteInt32(5);
    bytes.WriteBool(true);
    bytes.WriteFloat32(60);
    bytes.WriteFloat32(12.5f);
    // Kind 5 is a return to base, left at its defaults: mode 1, interception allowed, cloak 0, -1
    // for the jumps and a time-out of 180. It has no fields of its own, so the queue follows at
    // once.
    bytes.WriteInt32(5);
    bytes.WriteInt32(9002);
    bytes.WriteInt32(1);
    bytes.WriteBool(true);
    bytes.WriteInt32(0);
    bytes.WriteInt32(-1);
    bytes.WriteBool(true);
    bytes.WriteFloat32(180);
    // The queue holds the second, and the first runs: time-out, start and the wait's end.
    bytes.WriteInt32(1);
    // Queue entries are positions in the list of definitions and not ids, so 1 means objective
    // 9002. The flag after it says that an objective is running, and 0 names 9001.
    bytes.WriteInt32(1);
    bytes.WriteBool(true);
    bytes.WriteInt32(0);
    // Times are doubles, unlike the durations in the definitions, which are floats.
    bytes.WriteFloat64(1400);
    bytes.WriteFloat64(1000);
    bytes.WriteFloat64(1345.5);
    return bytes.TakeBytes();
}

TEST_F(SavedGroups, AGroupWithARunningObjectiveIsWrittenAndReadAsTheFormatLaysItOut) {
    const Ref<AIGroup> group = addGroup(7001);
    group->GetTransform().SetPosition({10, 20, 30});
    group->ExcludeFromFactionAI = true;
    AIGroupSettings& settings = *group->Settings;
    settings.ControllersCanCollectCargo = true;
    settings.ControllersCollectOnlyEquipment = false;
    settings.PreferCloak = true;
    settings.PreferToDock = true;
    settings.NotifyWhenOrderComplete = false;
    settings.AttackTargetScoreThreshold = 21.5f;
    settings.AllowAttack = false;
    settings.TargetInterceptionLowerDistance = 900;
    settings.TargetInterceptionUpperDistance = 1100;
    settings.RestrictMaxJumps = true;
    settings.MaxJumpDistance = 4;
    settings.AllowCombatInterception = false;
    settings.DestroyWhenNoPilots = true;
    // The definitions are added in the order in which the record lists them, which gives the wait
    // index 0 and the return to base index 1.
    const Ref<WaitObjective> wait = addDefinition<WaitObjective>(group->GetGameObject(), 9001);
    wait->SetCompletionMode(ObjectiveCompleteMode::Requeue);
    wait->AllowCombatInterception = false;
    wait->PreferCloak = ObjectivePreferCloak::OnlyIfAllCanCloak;
    wait->MaxJumpDistance = 5;
    wait->TimeoutTime = 60;
    wait->WaitTime = 12.5f;
    const Ref<ReturnToBaseObjective> back = addDefinition<ReturnToBaseObjective>(group->GetGameObject(), 9002);
    group->EnqueueObjective(*back);
    const Ref<AIActiveObjective> running = run(*group, *wait);
    // Set once the objective has been started, so that the record holds known times and not those
    // that starting it worked out.
    running->SetTimeoutTime(1400);
    running.As<AIActiveWaitObjective>()->WaitExpiryTime = 1345.5;

    // The record is checked in two places: alone, where it must match to the byte, and inside a
    // whole save, where it must appear unchanged. Find gives the size of the file when there is no
    // match.
    const std::vector<std::uint8_t> record = waitingGroupRecord(home->UniqueId);
    BinaryWriter writer;
    SaveGameWriter160::WriteAIGroup(writer, *engine, *group);
    EXPECT_EQ(writer.GetBytes(), record);
    const std::vector<std::uint8_t> file = Save();
    ASSERT_LT(Find(file, record), file.size());

    Load(file);
    const Ref<AIGroup> read = loaded(7001);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetTransform().GetPosition(), Vec3(10, 20, 30));
    ASSERT_TRUE(read->GetSector());
    EXPECT_EQ(read->GetSector()->Name, "Home");
    EXPECT_TRUE(read->ExcludeFromFactionAI);
    EXPECT_EQ(read->Settings->AttackTargetScoreThreshold, 21.5f);
    EXPECT_EQ(read->Settings->TargetInterceptionLowerDistance, 900);
    EXPECT_EQ(read->Settings->MaxJumpDistance, 4);
    EXPECT_FALSE(read->Settings->AllowCombatInterception);
    EXPECT_TRUE(read->Settings->DestroyWhenNoPilots);
    ASSERT_EQ(read->ObjectiveQueue.size(), 1u);
    // The queue must hold the very object that is registered under the id, not a copy of it. The
    // same goes for the running objective's definition below.
    EXPECT_EQ(read->ObjectiveQueue[0], engine->GetAIObjectiveById(9002));
    const Ref<AIActiveWaitObjective> readWait = read->GetActiveObjective().As<AIActiveWaitObjective>();
    ASSERT_TRUE(readWait);
    EXPECT_EQ(readWait->GetObjectiveData(), engine->GetAIObjectiveById(9001));
    EXPECT_EQ(readWait->GetTimeoutTime(), 1400);
    EXPECT_EQ(readWait->WaitExpiryTime, 1345.5);
    const Ref<WaitObjective> readDefinition = readWait->GetObjectiveData().As<WaitObjective>();
    EXPECT_EQ(readDefinition->GetCompletionMode(), ObjectiveCompleteMode::Requeue);
    EXPECT_EQ(readDefinition->PreferCloak, ObjectivePreferCloak::OnlyIfAllCanCloak);
    EXPECT_EQ(readDefinition->TimeoutTime, 60);
    EXPECT_EQ(readDefinition->WaitTime, 12.5f);
}

// The hunter's objectives refer to group 7002, whose record comes after the hunter's. The reader
// can't resolve such a reference when it meets it, so it has to be filled in once the groups
// exist.
TEST_F(SavedGroups, ObjectivesFindAGroupThatStandsLaterInTheFile) {
    const Ref<AIGroup> hunter = addGroup(7001);
    const Ref<AIGroup> quarry = addGroup(7002);
    const Ref<AttackGroupObjective> attack = addDefinition<AttackGroupObjective>(hunter->GetGameObject(), 9001);
    attack->Target = quarry;
    addDefinition<JoinGroupObjective>(hunter->GetGameObject(), 9002)->TargetGroup = quarry;
    // Here the reference sits one level deeper, inside a SceneTarget that the definition owns.
    const Ref<MoveToObjective> move = addDefinition<MoveToObjective>(hunter->GetGameObject(), 9003);
    move->Target = std::make_shared<SceneTarget>();
    move->Target->TargetGroup = quarry;
    move->Target->HadSceneObject = true;
    // The running objective has a target of its own, apart from the definition's, and that one
    // must be found again too.
    run(*hunter, *attack).As<AIActiveAttackGroupObjective>()->SetTarget(quarry.Get());

    SaveAndLoad();

    const Ref<AIGroup> readQuarry = loaded(7002);
    ASSERT_TRUE(readQuarry);
    EXPECT_EQ(engine->GetAIObjectiveById(9001).As<AttackGroupObjective>()->Target, readQuarry);
    EXPECT_EQ(engine->GetAIObjectiveById(9002).As<JoinGroupObjective>()->TargetGroup, readQuarry);
    const std::shared_ptr<SceneTarget> target = engine->GetAIObjectiveById(9003).As<MoveToObjective>()->Target;
    ASSERT_TRUE(target);
    EXPECT_EQ(target->TargetGroup, readQuarry);
    EXPECT_TRUE(target->HadSceneObject);
    EXPECT_EQ(loaded(7001)->GetActiveObjective().As<AIActiveAttackGroupObjective>()->GetTarget(), readQuarry);
}

TEST_F(SavedGroups, ObjectivesThatWereNeverRegisteredComeBackWithoutAnIdAndSaveAsBefore) {
    // As the faction AI hands them out: new definitions queued or run without being registered.
    const Ref<AIGroup> group = addGroup(7001);
    // Neither parent nor Init is given. Since a queued objective must be a child of its group to
    // be saved, and both of these are saved, it is queueing that puts them under the group.
    const Ref<WaitObjective> queued = GameObject::Create("Objective")->AddComponent<WaitObjective>();
    queued->WaitTime = 8;
    group->EnqueueObjective(*queued);
    const Ref<ReturnToBaseObjective> back = GameObject::Create("Objective")->AddComponent<ReturnToBaseObjective>();
    group->EnqueueObjective(*back);
    // Takes the first of the queue, so the wait runs and the return to base stays queued. That way
    // the test covers an unregistered objective in both places.
    group->AssignNextObjective();
    ASSERT_EQ(group->GetActiveObjective()->GetObjectiveData(), queued);
    BinaryWriter saved;
    SaveGameWriter160::WriteAIGroup(saved, *engine, *group);

    SaveAndLoad();

    const Ref<AIGroup> read = loaded(7001);
    ASSERT_TRUE(read && read->GetActiveObjective());
    ASSERT_EQ(read->ObjectiveQueue.size(), 1u);
    EXPECT_EQ(read->ObjectiveQueue[0]->UniqueId, -1);
    EXPECT_EQ(read->GetActiveObjective()->GetObjectiveData()->UniqueId, -1);
    // Had the load registered the two, the first of them would have been given this id.
    EXPECT_FALSE(engine->GetAIObjectiveById(AIObjective::FirstGeneratedId));
    // Saving the loaded group has to give the same bytes, so nothing about the unregistered
    // objectives is lost or added on the way.
    BinaryWriter again;
    SaveGameWriter160::WriteAIGroup(again, *engine, *read);
    EXPECT_EQ(again.GetBytes(), saved.GetBytes());
}

TEST_F(SavedGroups, OnlyObjectivesThatCanBeReadBackAreWritten) {
    const Ref<AIGroup> group = addGroup(7001);
    const Ref<AIGroup> other = addGroup(7002);
    // A definition of no kind; in the queue, one on its way out and one that moved to another group; and running,
    // one of another group.
    GameObject::Create("Objective", Ref<GameObject>(&group->GetGameObject()))->AddComponent<AIObjective>()->Init();
    // Queued first and destroyed afterwards, so the queue still refers to it when the group is
    // written.
    const Ref<WaitObjective> dying = addDefinition<WaitObjective>(group->GetGameObject(), 9001);
    group->EnqueueObjective(*dying);
    Destroy(Ref<GameObject>(&dying->GetGameObject()));
    const Ref<WaitObjective> moved = addDefinition<WaitObjective>(group->GetGameObject(), 9002);
    group->EnqueueObjective(*moved);
    // Changing the parent doesn't take the objective out of the first group's queue, which leaves
    // an entry that no longer belongs to the group.
    moved->GetGameObject().SetParent(Ref<GameObject>(&other->GetGameObject()));
    run(*group, *addDefinition<WaitObjective>(other->GetGameObject(), 9003));

    BinaryWriter writer;
    {
        // Only the moved objective and the foreign running one are reported. The destroyed one and
        // the one without a kind are left out without a message.
        const ExpectedError queued("Group 7001 has a queued objective 9002 that isn't a child of the group",
                                   LogWrapper::LogMsgs());
        const ExpectedError running("Group 7001 has an active objective 9003 that isn't a child of the group",
                                    LogWrapper::LogMsgs());
        SaveGameWriter160::WriteAIGroupObjectives(writer, *engine, *group);
    }
    // No definitions, then a queue of one entry that is -1 because there is no index to give, then
    // the flag for nothing running. Two objectives were queued, so one of them loses its place
    // altogether.
    BinaryWriter expected;
    expected.WriteInt32(0);
    expected.WriteInt32(1);
    expected.WriteInt32(-1);
    expected.WriteBool(false);
    EXPECT_EQ(writer.GetBytes(), expected.GetBytes());
}

TEST_F(SavedGroups, AFileWhoseObjectiveCannotBeDecodedDoesNotLoad) {
    const Ref<AIGroup> group = addGroup(7001);
    run(*group, *addDefinition<WaitObjective>(group->GetGameObject(), 9001));
    const std::vector<std::uint8_t> file = Save();
    // The kind and the id side by side make a pattern of eight bytes, which finds the start of the
    // definition in the whole file.
    BinaryWriter definition;
    definition.WriteInt32(7);
    definition.WriteInt32(9001);
    const std::size_t kind = Find(file, definition.GetBytes());
    // The offset used below adds up the fields that follow: those that every kind has take 4 + 4 +
    // 4 + 1 + 4 + 4 + 1 + 4 = 26 bytes, the wait time 4, the count of the empty queue 4 and the
    // running flag 1. The index is therefore 35 bytes after the kind.
    ASSERT_LT(kind, file.size());
    // The running record follows the queue: the flag, then its index.
    const std::size_t runningIndex = kind + 26 + 4 + 4 + 1;
    struct Case {
        std::size_t position;
        int value;
    };
    // Neither 0 nor 26 is accepted as a kind. With a single definition only index 0 is valid, so 1
    // is past the end, and -1 contradicts the flag that says an objective is running.
    for (const Case& bad : {Case{kind, 0}, Case{kind, 26}, Case{runningIndex, 1}, Case{runningIndex, -1}}) {
        // Each round starts from a fresh copy, so that a file has just one fault and the exception
        // can't come from an earlier one.
        std::vector<std::uint8_t> broken = file;
        Patch(broken, bad.position, bad.value);
        EXPECT_THROW(Load(broken), BinaryReadError) << bad.position << " " << bad.value;
    }
}

// Adds spawners to the group fixture. The objectives under a spawner are templates for the groups
// it makes, and they stay unregistered, without an id.
class SavedSpawners : public SavedGroups {
protected:
    /// A spawner in the home sector away from its centre; its objectives are given before it starts up.
    Ref<AIGroupSpawner> addSpawner(float waitTime = 0) {
        const Ref<AIGroupSpawner> spawner =
            GameObject::Create("Spawner", Ref<GameObject>(&home->GetGameObject()))->AddComponent<AIGroupSpawner>();
        spawner->GetTransform().SetPosition({150, 0, -40});
        spawner->GetTransform().SetRotation(Quat::Euler({0, 90, 0}));
        spawner->InitialSpawnTimeRandomness = 50;
        spawner->NextSpawnTime = 234.5;
        // A wait time of 0 leaves the spawner without objectives.
        if (waitTime > 0)
            GameObject::Create("Objective", Ref<GameObject>(&spawner->GetGameObject()))
                ->AddComponent<WaitObjective>()
                ->WaitTime = waitTime;
        spawner->Init();
        return spawner;
    }

    Ref<AIGroupSpawner> loadedSpawner() const {
        // Gives null unless exactly one spawner was loaded, so a lost or doubled spawner fails the
        // caller's check.
        return engine->GroupSpawners.size() == 1 ? engine->GroupSpawners[0] : nullptr;
    }
};

TEST_F(SavedSpawners, ASpawnerKeepsItsPlaceAndItsNextSpawnTime) {
    const Ref<AIGroupSpawner> spawner = addSpawner(5);
    // Read back after Init instead of assuming the 234.5 given before it. It must lie after the
    // time of saving, so that the spawn is still pending when the game is loaded.
    const double nextSpawnTime = spawner->NextSpawnTime;
    ASSERT_GT(nextSpawnTime, SavedAtTime);
    spawner->SpawnCounter = 3;
    // The spawner refers to a group with a record of its own, and after the load it has to point
    // to the loaded group.
    spawner->SetSpawnedGroup(addGroup(7001).Get());

    SaveAndLoad();

    const Ref<AIGroupSpawner> read = loadedSpawner();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetTransform().GetPosition(), Vec3(150, 0, -40));
    // The rotation is stored as a quaternion of floats, so the angles worked out from it are
    // compared with a tolerance, while the position comes back exactly.
    EXPECT_THAT(read->GetTransform().GetRotation().ToEuler(), IsNear(Vec3(0, 90, 0), 1e-3));
    ASSERT_TRUE(read->GetSector());
    EXPECT_EQ(read->GetSector()->Name, "Home");
    EXPECT_EQ(read->NextSpawnTime, nextSpawnTime);
    EXPECT_EQ(read->SpawnCounter, 3);
    EXPECT_EQ(read->GetSpawnedGroup(), loaded(7001));
    ASSERT_EQ(read->GetObjectives().size(), 1u);
    EXPECT_EQ(read->GetObjectives()[0].As<WaitObjective>()->WaitTime, 5);
}

TEST_F(SavedSpawners, ASpawnerIsWrittenAsTheFormatLaysItOutAndKeepsTheOrderOfItsObjectives) {
    // Built here without the helper, because the record needs every field known and the two
    // objectives need names that decide their order.
    const Ref<AIGroupSpawner> spawner =
        GameObject::Create("Spawner", Ref<GameObject>(&home->GetGameObject()))->AddComponent<AIGroupSpawner>();
    spawner->GetTransform().SetPosition({150, 0, -40});
    spawner->InitialSpawnTimeRandomness = 50;
    spawner->SpawnTimeRandomness = 30;
    spawner->ShipDesignation = "ISV";
    spawner->NamePrefix = "Red";
    spawner->SpawnCounter = 3;
    spawner->RespawnWhenNoObjectives = false;
    spawner->RespawnWhenNoPilots = true;
    spawner->AllowRespawnInActiveScene = true;
    spawner->GroupHomeScene = home;
    spawner->NextSpawnTime = 234.5;
    spawner->MinTimeBeforeSpawn = 15;
    spawner->MaxTimeBeforeSpawn = 45;
    spawner->MinGroupUnitCount = 2;
    spawner->MaxGroupUnitCount = 5;
    // Named so that the wait comes first, though the names of their kinds would put the return to base first.
    GameObject::Create("A wait", Ref<GameObject>(&spawner->GetGameObject()))->AddComponent<WaitObjective>()->WaitTime =
        5;
    GameObject::Create("B home", Ref<GameObject>(&spawner->GetGameObject()))->AddComponent<ReturnToBaseObjective>();
    spawner->Init();
    // Set again after Init, so that the record holds this value whatever Init made of the 234.5.
    spawner->NextSpawnTime = 1234.5;

    BinaryWriter record;
    record.WriteString("Spawner");
    for (const float coordinate : {150.0f, 0.0f, -40.0f})
        record.WriteFloat32(coordinate);
    for (const float component : {0.0f, 0.0f, 0.0f, 1.0f})
        record.WriteFloat32(component);
    // InitialSpawnTimeRandomness comes before SpawnTimeRandomness.
    record.WriteFloat32(50);
    record.WriteFloat32(30);
    record.WriteString("ISV");
    record.WriteString("");
    record.WriteString("Red");
    // The counter of 3 is followed by the three respawn flags in the order in which the test sets
    // them: no objectives, no pilots, active scene.
    record.WriteInt32(3);
    record.WriteBool(false);
    record.WriteBool(true);
    record.WriteBool(true);
    // The home sector's id appears twice in this run, as the spawner stands in that sector and
    // also has it as GroupHomeScene. The entries of -1 are references that are not set.
    record.WriteInt32(-1);
    record.WriteInt32(home->UniqueId);
    record.WriteInt32(-1);
    record.WriteInt32(home->UniqueId);
    record.WriteInt32(-1);
    record.WriteFloat64(1234.5);
    record.WriteFloat32(15);
    record.WriteFloat32(45);
    record.WriteInt32(2);
    record.WriteInt32(5);
    record.WriteInt32(-1);
    record.WriteInt32(0);
    record.WriteInt32(0);
    record.WriteString("");
    // The two templates, unregistered: the wait's kind, no id, the fields every kind has, its time; then the return.
    record.WriteInt32(2);
    // Both templates have default values in the shared fields, the same as objective 9002 in the
    // group record above, so only the wait adds something: its time of 5.
    for (const int kind : {7, 5}) {
        record.WriteInt32(kind);
        record.WriteInt32(-1);
        record.WriteInt32(1);
        record.WriteBool(true);
        record.WriteInt32(0);
        record.WriteInt32(-1);
        record.WriteBool(true);
        record.WriteFloat32(180);
        if (kind == 7)
            record.WriteFloat32(5);
    }
    BinaryWriter writer;
    SaveGameWriter160::WriteAIGroupSpawner(writer, *engine, *spawner);
    EXPECT_EQ(writer.GetBytes(), record.GetBytes());

    SaveAndLoad();

    const Ref<AIGroupSpawner> read = loadedSpawner();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ShipDesignation, "ISV");
    EXPECT_EQ(read->NamePrefix, "Red");
    EXPECT_FALSE(read->RespawnWhenNoObjectives);
    EXPECT_TRUE(read->AllowRespawnInActiveScene);
    EXPECT_EQ(read->GroupHomeScene, read->GetSector());
    EXPECT_EQ(read->MaxTimeBeforeSpawn, 45);
    EXPECT_EQ(read->MaxGroupUnitCount, 5);
    ASSERT_EQ(read->GetObjectives().size(), 2u);
    // The loaded objectives have to keep the order wait, then return to base. A load that sorted
    // them by the names of their kinds would turn it round.
    EXPECT_EQ(read->GetObjectives()[0]->GetObjectiveType(), AIObjectiveType::Wait);
    EXPECT_EQ(read->GetObjectives()[1]->GetObjectiveType(), AIObjectiveType::RTB);
}

TEST_F(SavedSpawners, ASpawnerKeepsOnlyTheTemplatesTheGameHas) {
    const Ref<AIGroupSpawner> spawner = addSpawner();
    spawner->ShipName = "Kestrel";
    const Ref<UnitClass> known = MakeClass(UnitType::Ship);
    // The class exists only in the game that is saved. The loaded game doesn't know id 77, so the
    // entry is dropped and the load still succeeds.
    known->UniqueID = 77;
    spawner->UnitClasses = {known, nullptr};
    // Of the four entries only the first comes back. The others are a null, a name that would lead
    // to the same pilot if it were followed as a path, and a name that matches no template.
    spawner->PilotPrefabs = {EngineWQD::LoadPerson("Pilot"), nullptr,
                             GameObject::CreateTemplate("../People/Pilot")->AddComponent<Person>(),
                             GameObject::CreateTemplate("Nobody")->AddComponent<Person>()};
    spawner->GroupPrefab = EngineWQD::LoadAIGroup("Group");
    // Checked before saving, because two nulls would compare equal at the end and hide a prefab
    // that was never found.
    ASSERT_TRUE(spawner->PilotPrefabs[0]);
    ASSERT_TRUE(spawner->GroupPrefab);

    SaveAndLoad();

    const Ref<AIGroupSpawner> read = loadedSpawner();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ShipName, "Kestrel");
    EXPECT_TRUE(read->UnitClasses.empty()) << "the new game has no class 77";
    ASSERT_EQ(read->PilotPrefabs.size(), 1u);
    EXPECT_EQ(read->PilotPrefabs[0], EngineWQD::LoadPerson("Pilot"));
    EXPECT_EQ(read->GroupPrefab, EngineWQD::LoadAIGroup("Group"));
}

} // namespace
} // namespace gatewake
