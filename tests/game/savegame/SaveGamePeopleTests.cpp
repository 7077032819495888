/*
 * Takes people, their AI pilots and the player through a save and a load. Expected bytes are
 * written out by hand and serve twice: to check what the writer produces, and to find the place in
 * a whole save that a test then changes to see how the reader copes. The first tests work in a
 * small world with a person of their own, while the fleet tests start a game and use its wings,
 * stations and people. Ids are noted before a load, and the objects are looked up by them
 * afterwards.
 */
#include "game/savegame/SavedFleetWorld.h"
#include "game/savegame/SavedGameWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gatewake {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using SavedPeople = SavedGameWorld;

// Picked by the tests, so that the person can be found after a load and its id can be written into
// the expected bytes.
constexpr int PilotId = 100200;

// The id and the name are in place before Init. The person gets no faction, unit or controller
// here; tests add what they need afterwards.
Ref<Person> addPerson(const std::string& name, int id) {
    const Ref<Person> person = GameObject::Create(name)->AddComponent<Person>();
    person->UniqueId = id;
    person->Name = name;
    person->Init();
    return person;
}

TEST_F(SavedPeople, ThePlayersPersonIsWrittenAndReadAsTheFormatLaysItOut) {
    const Ref<Person> kira = addPerson("Kira", PilotId);
    kira->IsMale = false;
    kira->DestroyGameObjectOnKill = true;
    kira->Kills = 3;
    const Ref<AIUnitControllerProfile> profile = kira->GetGameObject().AddComponent<AIUnitControllerProfile>();
    profile->UsesCloak = false;
    // The four numbers all differ, so two of them swapped would show, and each is a sum of powers
    // of two, so a 32-bit float holds it exactly and EXPECT_EQ is enough.
    profile->UseCloakPreference = 0.75f;
    profile->EnterCombatCloakedProbability = 0.25f;
    profile->RestrictedWeaponPreference = 0.875f;
    profile->CombatEfficiency = 0.625f;
    profile->AICheatAmmo = true;
    // The player component sits on the person's own object, which is what makes Kira the person of
    // the local player after the load too.
    const Ref<GamePlayer> player = kira->GetGameObject().AddComponent<GamePlayer>();
    engine->SetLocalPlayer(player);
    // Experience and level are not in the person's record below. They are saved apart from it and
    // checked only after the load.
    player->SetXP(1234);
    player->SetLevel(5);

    BinaryWriter record;
    record.WriteInt32(PilotId);
    // The name was not generated, so the text itself follows. For a generated name two list
    // indices take its place, as the last test here shows.
    record.WriteBool(false);
    record.WriteString("Kira");
    record.WriteInt32(-1);
    record.WriteBool(false);
    record.WriteInt32(-1);
    record.WriteBool(true);
    record.WriteInt32(-1);
    record.WriteBool(false);
    record.WriteInt32(3);
    record.WriteBool(true);
    record.WriteBool(true);
    // The controller profile, in the order of the assignments above: the cloak flag, the four
    // numbers and the ammo flag, 18 bytes in all.
    record.WriteBool(false);
    record.WriteFloat32(0.75f);
    record.WriteFloat32(0.25f);
    record.WriteFloat32(0.875f);
    record.WriteFloat32(0.625f);
    record.WriteBool(true);
    BinaryWriter writer;
    SaveGameWriter160::WritePerson(writer, *engine, *kira);
    EXPECT_EQ(writer.GetBytes(), record.GetBytes());
    const std::vector<std::uint8_t> file = Save();
    // Find gives the size of the file when the bytes are not there, so a smaller result means that
    // the whole save holds the very same record.
    ASSERT_LT(Find(file, record.GetBytes()), file.size());

    Load(file);

    const Ref<Person> read = engine->GetPersonById(PilotId);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, "Kira");
    EXPECT_FALSE(read->IsMale);
    EXPECT_TRUE(read->DestroyGameObjectOnKill);
    EXPECT_EQ(read->Kills, 3);
    const Ref<AIUnitControllerProfile> readProfile = read->GetGameObject().GetComponent<AIUnitControllerProfile>();
    ASSERT_TRUE(readProfile);
    EXPECT_FALSE(readProfile->UsesCloak);
    EXPECT_EQ(readProfile->UseCloakPreference, 0.75f);
    EXPECT_EQ(readProfile->CombatEfficiency, 0.625f);
    EXPECT_TRUE(readProfile->AICheatAmmo);
    const Ref<GamePlayer> readPlayer = engine->GetLocalPlayer();
    ASSERT_TRUE(readPlayer);
    EXPECT_EQ(readPlayer->GetPerson(), read);
    EXPECT_EQ(readPlayer->GetXP(), 1234);
    EXPECT_EQ(readPlayer->GetLevel(), 5);
}

// The same save is loaded twice: first untouched, to show that the entry found is the one the
// controller is read from, then with the person id in it changed to one that nobody has.
TEST_F(SavedPeople, AnAIPilotOfAPersonTheFileDoesNotHoldIsLeftOut) {
    const Ref<Person> pilot = addPerson("Pilot", PilotId);
    const Ref<AIUnitController> controller = pilot->GetGameObject().AddComponent<AIUnitController>();
    controller->AllowUseCloak = false;
    controller->DestroyWhenNoUnit = false;
    controller->DestroyWhenNotPilotting = true;
    // The entry takes 11 bytes: the person id, the three flags set above and a last id of -1. As
    // the person id comes first, the place where the entry is found is also the place of that id.
    BinaryWriter entry;
    entry.WriteInt32(PilotId);
    entry.WriteBool(false);
    entry.WriteBool(false);
    entry.WriteBool(true);
    entry.WriteInt32(-1);
    const std::vector<std::uint8_t> file = Save();
    const std::size_t at = Find(file, entry.GetBytes());
    ASSERT_LT(at, file.size());

    Load(file);
    const Ref<AIUnitController> read = engine->GetPersonById(PilotId)->GetGameObject().GetComponent<AIUnitController>();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->AllowUseCloak);
    EXPECT_FALSE(read->DestroyWhenNoUnit);
    EXPECT_TRUE(read->DestroyWhenNotPilotting);

    std::vector<std::uint8_t> stray = file;
    Patch(stray, at, 999999);
    // Set up only now, so that the message is expected from the second load and not from the
    // first.
    const ExpectedError dropped("an AI pilot for person id 999999");
    Load(stray);
    // The person itself still loads; what is missing is the controller, whose entry now names
    // somebody else.
    EXPECT_FALSE(engine->GetPersonById(PilotId)->GetGameObject().GetComponent<AIUnitController>());
}

TEST_F(SavedFleet, AnAIPilotComesBackAtTheControlsInItsGroupWithItsVoice) {
    const ExpectedError badMarker("The unit index 5 is invalid for this game type");
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet")));
    const Ref<AIGroup> spawned = spawnWing(2);
    ASSERT_TRUE(spawned && spawned->GetControllers().size() == 2);
    // The second pilot of the wing is followed. Its ids are noted as plain numbers, since the
    // objects are looked up anew after the load.
    const Ref<AIUnitController> brain = spawned->GetControllers()[1];
    const Ref<Person> pilot = brain->GetPerson();
    const int unitId = brain->GetPilottedUnit()->UniqueId;
    const int pilotId = pilot->UniqueId;
    ASSERT_TRUE(pilot->dialogProfile) << "a pilot of the content speaks";
    const int voiceId = pilot->dialogProfile->GetUniqueId();
    const int groupId = brain->GetAIGroup()->UniqueId;
    const int playerId = player()->GetPerson()->UniqueId;
    player()->SetXP(2500);
    player()->SetLevel(4);

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());

    const Ref<Unit> ship = engine->GetUnitByid(unitId);
    const Ref<Person> readPilot = engine->GetPersonById(pilotId);
    ASSERT_TRUE(ship && readPilot);
    // The link is checked from both ends: the person knows its ship, and the ship has the person
    // in its pilot's seat.
    EXPECT_EQ(readPilot->GetCurrentUnit(), ship);
    EXPECT_TRUE(readPilot->IsPilot());
    EXPECT_EQ(ship->GetComponents()->GetPilot(), readPilot);
    ASSERT_TRUE(readPilot->dialogProfile);
    EXPECT_EQ(readPilot->dialogProfile->GetUniqueId(), voiceId);
    const Ref<AIUnitController> readBrain = readPilot->GetGameObject().GetComponent<AIUnitController>();
    ASSERT_TRUE(readBrain);
    const Ref<AIGroup> group = engine->GetAIGroupByid(groupId);
    ASSERT_TRUE(group);
    EXPECT_EQ(readBrain->GetAIGroup(), group);
    // Both pilots must be back in the group, not just the one followed here.
    EXPECT_EQ(group->GetControllers().size(), 2u);
    EXPECT_EQ(player()->GetPerson(), engine->GetPersonById(playerId));
    EXPECT_EQ(player()->GetXP(), 2500);
    EXPECT_EQ(player()->GetLevel(), 4);
}

TEST_F(SavedFleet, AGroupsPilotsComeBackInTheOrderTheyJoinedWithTheSameLeaderAndPlaces) {
    const ExpectedError badMarker("The unit index 5 is invalid for this game type");
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet")));
    const Ref<AIGroup> wing = spawnWing(4);
    ASSERT_TRUE(wing && wing->GetControllers().size() == 4);
    // The second pilot leaves and joins again, as a pilot does after docking, so joining order is not record order.
    const Ref<AIUnitController> rejoining = wing->GetControllers()[1];
    // If the ids rise in the order of spawning, 1 2 3 4 becomes 1 3 4 2.
    rejoining->SetAIGroup(nullptr);
    rejoining->SetAIGroup(wing.Get());
    std::vector<int> joined;
    std::vector<Vec3> places;
    for (const Ref<AIUnitController>& pilot : wing->GetControllers()) {
        joined.push_back(pilot->GetPerson()->UniqueId);
        // Gathered in the same loop as the ids, so that equal indices in the two lists belong to
        // the same pilot.
        places.push_back(pilot->FormationPosition);
    }
    // With sorted ids, a load that simply took the pilots in order of id would pass unnoticed, so
    // the test insists on a different order first.
    ASSERT_FALSE(std::ranges::is_sorted(joined));
    const int leaderId = wing->GetLeader()->GetPerson()->UniqueId;
    const int wingId = wing->UniqueId;

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());

    const Ref<AIGroup> read = engine->GetAIGroupByid(wingId);
    ASSERT_TRUE(read);
    std::vector<int> readJoined;
    std::vector<Vec3> readPlaces;
    for (const Ref<AIUnitController>& pilot : read->GetControllers()) {
        readJoined.push_back(pilot->GetPerson()->UniqueId);
        readPlaces.push_back(pilot->FormationPosition);
    }
    EXPECT_EQ(readJoined, joined);
    EXPECT_EQ(readPlaces, places);
    EXPECT_EQ(read->GetLeader()->GetPerson()->UniqueId, leaderId);
}

// A person with an AI controller aboard a unit could be taken for its pilot during a load, which
// would fill the empty seat and might hand the visitor's faction to the station. Both are checked,
// and so is the passing case where the seat is filled and emptied again.
TEST_F(SavedFleet, AnAIPersonAboardAStationItDoesNotFlyComesBackAboardWithoutTakingItsSeatOrGivingItsFaction) {
    const ExpectedError badMarker("The unit index 5 is invalid for this game type");
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet")));
    const Ref<Faction> visitorFaction = player()->GetFaction();
    // The station must belong to a faction other than the visitor's, or a change of faction would
    // not be seen.
    const auto foreign = std::ranges::find_if(engine->GetStations(), [&](const Ref<Unit>& station) {
        return station->GetFaction() && station->GetFaction() != visitorFaction;
    });
    ASSERT_NE(foreign, engine->GetStations().end());
    const Ref<Unit> station = *foreign;
    // The seat has to be empty before the save for the same check after the load to mean anything.
    ASSERT_FALSE(station->GetComponents()->GetPilot());
    const int stationFactionId = station->GetFaction()->UniqueId;
    // As the game brings a pilot without a ship aboard: made and started up first, then aboard.
    const Ref<Person> visitor = addPerson("Visitor", PilotId);
    visitor->SetFaction(visitorFaction.Get());
    visitor->GetGameObject().AddComponent<AIUnitController>()->Init();
    visitor->SetCurrentUnit(station.Get());
    const int stationId = station->UniqueId;

    // Not even for a moment: a station in a pilot's hands is warned of.
    std::vector<std::string> warnings;
    // SetSink returns the sink that was there before. Warnings are collected and go no further,
    // while messages of other levels are passed on to that sink.
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
        else if (outer)
            outer(level, message);
    });
    // Not wrapped in ASSERT_NO_FATAL_FAILURE as elsewhere: that would return at once on a failure
    // and leave a sink installed that refers to local variables already gone. The old sink is put
    // back first, and the failure is looked at after that.
    saveAndLoad();
    Log::SetSink(outer);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("is not marked as pilottable"))));

    const Ref<Unit> readStation = engine->GetUnitByid(stationId);
    const Ref<Person> readVisitor = engine->GetPersonById(PilotId);
    ASSERT_TRUE(readStation && readVisitor);
    EXPECT_EQ(readVisitor->GetCurrentUnit(), readStation);
    EXPECT_FALSE(readVisitor->IsPilot());
    const Ref<AIUnitController> readBrain = readVisitor->GetGameObject().GetComponent<AIUnitController>();
    ASSERT_TRUE(readBrain);
    EXPECT_FALSE(readBrain->GetPilottedUnit()) << "as before the save, the visitor's AI flies nothing";
    EXPECT_FALSE(readStation->GetComponents()->GetPilot());
    ASSERT_TRUE(readStation->GetFaction());
    EXPECT_EQ(readStation->GetFaction()->UniqueId, stationFactionId);
}

// The first half shows that the indices alone bring the same name back. The second damages one
// index in the file and expects a newly drawn name with a valid index, not a failed load.
TEST_F(SavedFleet, AGeneratedNameIsKeptAsItsPlacesInTheNameListsAndDrawnAnewWhenTheListsLackThem) {
    const ExpectedError badMarker("The unit index 5 is invalid for this game type");
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet")));
    const std::vector<Ref<Person>> people = engine->GetPeople();
    const auto generated = std::ranges::find_if(people, [](const Ref<Person>& person) {
        return person && person->HasGeneratedName && person->GetGameObject().GetComponent<AIUnitController>();
    });
    ASSERT_NE(generated, people.end());
    const Ref<Person> person = *generated;
    const int id = person->UniqueId;
    const std::string name = person->Name;
    // The places in the two lists and no name, so the comms handler follows at once.
    BinaryWriter start;
    start.WriteInt32(id);
    start.WriteBool(true);
    start.WriteInt32(person->GeneratedFirstNameIndex);
    start.WriteInt32(person->GeneratedLastNameIndex);
    start.WriteInt32(-1);
    BinaryWriter written;
    SaveGameWriter160::WritePerson(written, *engine, *person);
    // The comparison below runs over the length of start, so the record must be at least that
    // long. What follows differs from person to person and is left out.
    ASSERT_GE(written.GetBytes().size(), start.GetBytes().size());
    EXPECT_TRUE(std::equal(start.GetBytes().begin(), start.GetBytes().end(), written.GetBytes().begin()));

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());
    ASSERT_TRUE(engine->GetPersonById(id));
    EXPECT_EQ(engine->GetPersonById(id)->Name, name);

    const std::filesystem::path path = SaveGameUtilities::GetSavePath("Fleet");
    std::vector<std::uint8_t> file(std::filesystem::file_size(path));
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(file.data()), std::ssize(file));
    // Of the 17 bytes in start the last four, the -1, are left out of the search; the id, the flag
    // and the two indices remain.
    const auto at = std::search(file.begin(), file.end(), start.GetBytes().begin(), start.GetBytes().end() - 4);
    ASSERT_NE(at, file.end());
    // A first name beyond the lists.
    file[at - file.begin() + 5 + 2] = 0x7F;
    // Without the trailer, whose check would refuse the change first.
    BinaryReader whole(file);
    // The position of the trailer is the length of everything before it, so resizing to it cuts
    // off just the trailer.
    file.resize(SaveGameTrailer::Find(whole));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    // Only loads: saving again would write a good file over the changed one.
    ASSERT_NO_FATAL_FAILURE(load());
    const Ref<Person> renamed = engine->GetPersonById(id);
    ASSERT_TRUE(renamed);
    EXPECT_FALSE(renamed->Name.empty());
    EXPECT_TRUE(renamed->HasGeneratedName);
    EXPECT_GE(renamed->GeneratedFirstNameIndex, 0);
    // The damaged index is at least 0x7F0000 whatever its lower bytes were, so anything below that
    // was drawn anew.
    EXPECT_LT(renamed->GeneratedFirstNameIndex, 0x7F0000) << "a place in the lists";
}

} // namespace
} // namespace gatewake
