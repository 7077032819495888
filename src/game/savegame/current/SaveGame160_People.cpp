// The pilots and crews of the universe and the AI that flies for them, each writer beside its reader; and, after the
// sections, what a person holds that their records have no room for: the player's experience and level, and the
// voice each person speaks with.

#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/universe/persons/CharacterNames.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <optional>
#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The smallest person record: id, flag, an empty name, the ids and flags, kills, and no player part or profile.
constexpr std::size_t MinPersonBytes = 4 + 1 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 1;
/// A person id and the AI-controller record: three flags and a group id.
constexpr std::size_t ControllerBytes = 4 + 1 + 1 + 1 + 4;
/// A person id and a dialog profile id.
constexpr std::size_t VoiceBytes = 4 + 4;

/// The person's name from the name lists at the saved positions; a position that the lists no longer have gets the
/// person a new name.
void readGeneratedName(BinaryReader& reader, EngineWQD& engine, Person& person) {
    // Both positions are taken from the stream before any lookup, so the next field of the record
    // is reached whether or not the name turns up.
    const int first = reader.ReadInt32();
    const int last = reader.ReadInt32();
    // Without name lists the result is empty, which counts as an unknown position: the warning is
    // logged, and as GenerateName is skipped too, the name stays as it was.
    const std::optional<std::string> name =
        engine.characterNames ? engine.characterNames->GetName(first, last) : std::nullopt;
    if (name) {
        // The flag and both positions are set along with the text because WritePerson saves a
        // flagged person as the two positions alone; stale positions would bring back another name
        // at the next load.
        person.Name = *name;
        person.HasGeneratedName = true;
        person.GeneratedFirstNameIndex = first;
        person.GeneratedLastNameIndex = last;
        return;
    }
    Log::Warning("Pilot: {0} - Read unknown first ({1}) or last ({2}) name index. Generating new name...",
                 person.UniqueId, first, last);
    if (engine.characterNames)
        engine.characterNames->GenerateName(person);
}

// Puts the person aboard the unit with the saved id. The units must exist by now, since the id is
// looked up at once and not kept for later. A negative id means no unit and changes nothing.
void readCurrentUnit(BinaryReader& reader, EngineWQD& engine, Person& person) {
    const int unitId = reader.ReadInt32();
    if (unitId < 0)
        return;
    const Ref<Unit> unit = engine.GetUnitByid(unitId);
    // An unknown id does not stop the load: it is logged, and the call below then hands over a
    // null unit, so the person ends up aboard nothing.
    if (!unit)
        Log::Error("Pilot id: {0} ({1}) is assigned to non-existant unit (id: {2})", person.UniqueId, person.Name,
                   unitId);
    person.SetCurrentUnit(unit.Get());
}

/// Whether a pilot's seat comes with the unit: a ship's, or a turret's, which an AI gunner flies; other stations have
/// crew and no pilot.
bool hasPilotSeat(const Unit& unit) {
    // A unit without a class counts as having a seat, so AttachAIUnitController lets its crew
    // start up aboard instead of boarding them afterwards.
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return !unitClass || unitClass->IsPilottable || unitClass->stationPurpose == StationPurpose::Defence;
}

// Has to run after readCurrentUnit, because a pilot is accepted only when aboard a unit. The flag
// is read first in any case, so a refused pilot does not shift the fields that follow.
void readPilotFlag(BinaryReader& reader, Person& person) {
    const bool isPilot = reader.ReadBool();
    if (isPilot && !person.GetCurrentUnit()) {
        Log::Error("Pilot id: {0} ({1}) is assigned as pilot but does not have a unit", person.UniqueId, person.Name);
        return;
    }
    person.SetIsPilot(isPilot);
}

// ---- The player's experience, after the sections ----

void writeExperience(BinaryWriter& writer, EngineWQD& engine) {
    // The leading flag tells the reader whether two numbers follow, so the block is 1 byte long
    // without a player and 9 bytes with one.
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    writer.WriteBool(static_cast<bool>(player));
    if (!player)
        return;
    writer.WriteInt32(player->GetXP());
    writer.WriteInt32(player->GetLevel());
}

// Relies on the people having been read: it is ReadPersonUpToProfile that gives the game its local
// player. The order of fields must stay that of writeExperience.
void readExperience(BinaryReader& reader, EngineWQD& engine, SaveGameReader160&) {
    if (!reader.ReadBool())
        return;
    const int xp = reader.ReadInt32();
    const int level = reader.ReadInt32();
    // The level is checked before the player is looked up, so a bad one is reported even if there
    // is nobody to give it to. Levels 1 and MaxXpLevel pass; 0 and MaxXpLevel + 1 fail.
    if (level < 1 || level > GamePlayer::MaxXpLevel)
        reader.Fail(Format("a player of level {0}", level));
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    if (!player) {
        Log::Warning("SaveGameReader: experience saved for a player that the game does not have");
        return;
    }
    player->SetXP(xp);
    player->SetLevel(level);
}

// Ties the writer and reader above to one block name. As an object at namespace scope it is
// constructed during static initialization, so nothing in this file has to call it.
const SaveGameTrailer::Block experience("PlayerExperience", &writeExperience, &readExperience);

// ---- The voices of people, after the sections ----

void writeVoices(BinaryWriter& writer, EngineWQD& engine) {
    // The speakers are gathered first because their count goes ahead of the entries, and people
    // without a profile must not be counted. The source is the same list that WritePeople saves,
    // so each id written here also has a person record.
    std::vector<Ref<Person>> speakers;
    for (const Ref<Person>& person : SaveGameWriter160::GetWriteablePeople(engine))
        if (person->dialogProfile)
            speakers.push_back(person);
    writer.WriteInt32(static_cast<int>(speakers.size()));
    for (const Ref<Person>& person : speakers) {
        writer.WriteInt32(person->UniqueId);
        writer.WriteInt32(person->dialogProfile->GetUniqueId());
    }
}

// Each entry is exactly VoiceBytes long, 8 bytes, so a field added to writeVoices needs that
// constant changed as well. People are found by id and must be loaded before this runs.
void readVoices(BinaryReader& reader, EngineWQD& engine, SaveGameReader160&) {
    const int count = reader.ReadCount(VoiceBytes);
    for (int i = 0; i < count; ++i) {
        const int personId = reader.ReadInt32();
        const int profileId = reader.ReadInt32();
        const Ref<Person> person = engine.GetPersonById(personId);
        const Ref<DialogProfile> profile = engine.GetDialogProfileById(profileId);
        // Both ids are already read, so a pair that cannot be matched costs only itself and the
        // loop goes on with the next. If one person id comes twice, the later profile stands.
        if (person && profile)
            person->dialogProfile = profile;
        else
            Log::Warning("SaveGameReader: person {0} keeps no voice: the game has no person of that id or no dialog "
                         "profile {1}",
                         personId, profileId);
    }
}

const SaveGameTrailer::Block voices("PersonDialogProfiles", &writeVoices, &readVoices);

} // namespace

// ---- People ----

std::vector<Ref<Person>> SaveGameWriter160::GetWriteablePeople(const EngineWQD& engine) {
    // The one place that decides which people go into the file. The people section, the AI
    // controllers and the voices all draw on it, so they agree on who exists; filtering in one of
    // them alone would leave ids that match no record.
    return SavedOf(engine.GetPeople());
}

void SaveGameWriter160::WritePeople(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Person>> people = GetWriteablePeople(engine);
    writer.WriteInt32(static_cast<int>(people.size()));
    for (const Ref<Person>& person : people)
        WritePerson(writer, engine, *person);
}

// MinPersonBytes comes to 27: an empty name is 1 byte and both optional parts are just their
// flags. Real records are longer: a generated name takes 8 bytes in place of that 1, and a profile
// adds 18. The constant must stay a lower bound when the record changes.
void SaveGameReader160::ReadPeople(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MinPersonBytes);
    Log::Info("EngineIO Reading {0} people...", count);
    for (int i = 0; i < count; ++i)
        ReadPerson(reader, engine);
}

// The order of the fields is the format: ReadPersonUpToProfile takes them up to the player flag,
// and ReadPerson takes the profile flag and what follows it. A change here needs the same change
// there.
void SaveGameWriter160::WritePerson(BinaryWriter& writer, EngineWQD& engine, Person& person) {
    const GameObject& object = person.GetGameObject();
    // A unit that is not saved is treated as none, so the record does not refer to an id that the
    // load could not find.
    const Unit* unit = SavedOrNone(person.GetCurrentUnit());
    writer.WriteInt32(person.UniqueId);
    writer.WriteBool(person.HasGeneratedName);
    // The flag selects one of two layouts, two integers or a string, and the reader branches on
    // the same flag. The text of a generated name is not stored; it comes from the name lists at
    // load.
    if (person.HasGeneratedName) {
        writer.WriteInt32(person.GeneratedFirstNameIndex);
        writer.WriteInt32(person.GeneratedLastNameIndex);
    } else {
        BinaryWriterExtensions::WriteStringOrEmpty(writer, person.Name);
    }
    BinaryWriterExtensions::WriteDialogId(writer, person.CommsHandler.Get());
    writer.WriteBool(person.IsMale);
    BinaryWriterExtensions::WriteFactionId(writer, SavedOrNone(person.GetFaction()));
    writer.WriteBool(person.DestroyGameObjectOnKill);
    BinaryWriterExtensions::WriteUnitId(writer, unit);
    // A pilot of a unit that the file leaves out is no pilot in it.
    writer.WriteBool(unit && person.IsPilot());
    writer.WriteInt32(person.Kills);
    // Only the presence of the player component is recorded here; its numbers travel in the block
    // written by writeExperience.
    writer.WriteBool(static_cast<bool>(object.GetComponent<GamePlayer>()));
    const Ref<AIUnitControllerProfile> profile = object.GetComponent<AIUnitControllerProfile>();
    writer.WriteBool(static_cast<bool>(profile));
    if (profile)
        WriteAIUnitControllerProfile(writer, engine, *profile);
}

// The helper leaves the stream just before the profile flag, so this flag must be the next thing
// read. The component is added only for a person who was saved with one.
void SaveGameReader160::ReadPerson(BinaryReader& reader, EngineWQD& engine) {
    const Ref<Person> person = ReadPersonUpToProfile(reader, engine);
    if (reader.ReadBool())
        ReadAIUnitControllerProfile(reader, engine, *person->GetGameObject().AddComponent<AIUnitControllerProfile>());
}

Ref<Person> SaveGameReader160::ReadPersonUpToProfile(BinaryReader& reader, EngineWQD& engine) {
    const int id = reader.ReadInt32();
    const Ref<Person> person = VarnObjectHelper::NewGameObject<Person>();
    // The id is set ahead of the fields because the helpers below name the person by it in their
    // log messages.
    person->UniqueId = id;
    person->Init();
    if (reader.ReadBool())
        readGeneratedName(reader, engine, *person);
    else
        person->Name = reader.ReadString();
    person->CommsHandler = BinaryReaderExtensions::ReadDialogFromId(reader, engine);
    person->IsMale = reader.ReadBool();
    person->SetFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
    person->DestroyGameObjectOnKill = reader.ReadBool();
    // The unit comes before the pilot flag, in the file as well as here: readPilotFlag looks at
    // the current unit to decide whether the flag can hold.
    readCurrentUnit(reader, engine, *person);
    readPilotFlag(reader, *person);
    person->Kills = reader.ReadInt32();
    // Adding the component also makes this person the local player. Should several records carry
    // the flag, the last one read is the local player.
    if (reader.ReadBool())
        engine.SetLocalPlayer(person->GetGameObject().AddComponent<GamePlayer>());
    return person;
}

// Writes a fixed 18 bytes: a flag, four floats and a flag. The flag saying that a profile exists
// is the caller's job.
void SaveGameWriter160::WriteAIUnitControllerProfile(BinaryWriter& writer, EngineWQD& /*engine*/,
                                                     AIUnitControllerProfile& profile) {
    writer.WriteBool(profile.UsesCloak);
    writer.WriteFloat32(profile.UseCloakPreference);
    writer.WriteFloat32(profile.EnterCombatCloakedProbability);
    writer.WriteFloat32(profile.RestrictedWeaponPreference);
    writer.WriteFloat32(profile.CombatEfficiency);
    writer.WriteBool(profile.AICheatAmmo);
}

// Fills the component that ReadPerson has just added, in the writer's order.
void SaveGameReader160::ReadAIUnitControllerProfile(BinaryReader& reader, EngineWQD& /*engine*/,
                                                    AIUnitControllerProfile& profile) {
    profile.UsesCloak = reader.ReadBool();
    profile.UseCloakPreference = reader.ReadFloat32();
    profile.EnterCombatCloakedProbability = reader.ReadFloat32();
    profile.RestrictedWeaponPreference = reader.ReadFloat32();
    profile.CombatEfficiency = reader.ReadFloat32();
    profile.AICheatAmmo = reader.ReadBool();
}

// ---- AI pilots ----

void SaveGameWriter160::WriteAIUnitControllers(BinaryWriter& writer, EngineWQD& engine) {
    // IsSaved is also handed a null for a person without a controller and has to refuse it, as the
    // loop below dereferences every entry of the list.
    std::vector<Ref<AIUnitController>> controllers;
    for (const Ref<Person>& person : GetWriteablePeople(engine))
        if (const Ref<AIUnitController> controller = person->GetGameObject().GetComponent<AIUnitController>();
            IsSaved(controller.Get()))
            controllers.push_back(controller);
    writer.WriteInt32(static_cast<int>(controllers.size()));
    for (const Ref<AIUnitController>& controller : controllers) {
        // The entry is keyed by the person on the same game object. That person is there, because
        // each controller was reached through one.
        writer.WriteInt32(controller->GetGameObject().GetComponent<Person>()->UniqueId);
        WriteAIUnitController(writer, engine, *controller);
    }
}

// Needs people, units and AI groups to be loaded already: the person and the group are looked up
// by id, and joining a group requires a piloted unit.
void SaveGameReader160::ReadAIUnitControllers(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(ControllerBytes);
    for (int i = 0; i < count; ++i) {
        const int personId = reader.ReadInt32();
        const Ref<Person> person = engine.GetPersonById(personId);
        if (!person) {
            Log::Error("SaveGameReader: an AI pilot for person id {0}, whom the game does not have, is left out",
                       personId);
            // The remaining 7 bytes of the entry are read and dropped. Skipping this call would
            // make the next pass take those flags for a person id.
            ReadAIUnitController(reader, engine, nullptr);
            continue;
        }
        // The controller is attached and started before its record is read, so the saved flags
        // replace whatever starting up set, and the seat is settled when the group is assigned.
        ReadAIUnitController(reader, engine, AttachAIUnitController(*person).Get());
    }
}

Ref<AIUnitController> SaveGameReader160::AttachAIUnitController(Person& person) {
    // Seat, unit and faction are noted before anything is touched, since starting up can change
    // the seat and the faction, and both are compared or restored afterwards.
    const bool flew = person.IsPilot();
    const Ref<Unit> aboard = person.GetCurrentUnit();
    const Ref<Faction> aboardFaction = aboard ? aboard->GetFaction() : nullptr;
    // Crew of a unit without a pilot's seat, such as a station's, start up outside it and board after, as the game
    // brings them aboard: starting up would put them in the seat.
    const Ref<Unit> boardsAfter = !flew && aboard && !hasPilotSeat(*aboard) ? aboard : nullptr;
    if (boardsAfter)
        person.SetCurrentUnit(nullptr);
    const Ref<AIUnitController> controller = person.GetGameObject().AddComponent<AIUnitController>();
    person.FindControllerIfNull();
    controller->Init();
    // Nothing needs undoing on this path: the person was aboard nothing during Init, so the unit's
    // seat and faction were out of reach.
    if (boardsAfter) {
        person.SetCurrentUnit(boardsAfter.Get());
        return controller;
    }
    // Starting up takes the empty seat of the unit the person is aboard, and the unit takes the person's faction: one
    // who did not fly leaves the seat again, and the unit keeps its own faction, so that no station changes hands.
    if (!flew) {
        person.SetIsPilot(false);
        // Take a passenger of faction B on a ship of faction A: if starting up turned the ship to
        // B, it is set back to A here. A unit that had no faction gets none back.
        if (aboard && aboard->GetFaction() != aboardFaction)
            aboard->SetFaction(aboardFaction.Get());
    }
    return controller;
}

// Writes the 7 bytes that follow the person id. A group that is not saved is written as none, so
// the id can be found at load.
void SaveGameWriter160::WriteAIUnitController(BinaryWriter& writer, EngineWQD& /*engine*/,
                                              AIUnitController& controller) {
    writer.WriteBool(controller.AllowUseCloak);
    writer.WriteBool(controller.DestroyWhenNoUnit);
    writer.WriteBool(controller.DestroyWhenNotPilotting);
    BinaryWriterExtensions::WriteAIGroupId(writer, SavedOrNone(controller.GetAIGroup()));
}

// All four values are read before the first return, so the stream moves by the same amount whether
// the controller is null, groupless or refused its group.
void SaveGameReader160::ReadAIUnitController(BinaryReader& reader, EngineWQD& engine, AIUnitController* controller) {
    const bool allowUseCloak = reader.ReadBool();
    const bool destroyWhenNoUnit = reader.ReadBool();
    const bool destroyWhenNotPilotting = reader.ReadBool();
    const int groupId = reader.ReadInt32();
    if (!controller)
        return;
    // The flags are restored first and stand even if the group below cannot be assigned.
    controller->AllowUseCloak = allowUseCloak;
    controller->DestroyWhenNoUnit = destroyWhenNoUnit;
    controller->DestroyWhenNotPilotting = destroyWhenNotPilotting;
    if (groupId < 0)
        return;
    const Ref<Person> person = controller->GetPerson();
    // Only someone flying a unit can join a group, so a saved group id for crew without a seat is
    // logged and dropped. The person may be null here, in which case the message shows id -1 and
    // an empty name.
    if (!controller->GetPilottedUnit()) {
        Log::Error("Cannot assign pilot id: {0} ({1}) to group ai: {2} as no ControlledUnit assigned",
                   person ? person->UniqueId : -1, person ? person->Name : std::string(), groupId);
        return;
    }
    // Unlike a negative id, which leaves the controller's group alone, an unknown id goes on to
    // set a null group after the error.
    const Ref<AIGroup> group = engine.GetAIGroupByid(groupId);
    if (!group)
        Log::Error("Unknown AIGroup id: {0}", groupId);
    controller->SetAIGroup(group.Get());
}

} // namespace gatewake
