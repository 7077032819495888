// The AI of the older format: the objective kinds whose records differ from the current format's (a group repair
// with two flags the game no longer keeps, and three kinds that had no fields yet), and the pilots, each with the AI
// that flies for it inline. Patrol paths, groups and group spawners read as in the current format.

#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/OlderObjectiveKinds.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

/// The smallest pilot record: id, flag, an empty name, the ids and flags, kills, and no player part, profile or AI.
constexpr std::size_t MinPilotBytes = 4 + 1 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 1 + 1;

void readManualRepairGroupFields(BinaryReader& reader, EngineWQD& engine, ManualRepairGroupObjective& repair) {
    repair.InsufficientCreditsMode = ReadEnumCode<RepairGroupInsufficientCreditsMode>(reader, "repair mode");
    reader.ReadBool();
    repair.SpecificRepairLocation = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    reader.ReadBool();
}

} // namespace

// ---- Objectives ----

Ref<AIObjective> SaveGameReader155::ReadAIObjective(BinaryReader& reader, EngineWQD& engine) {
    const Ref<AIObjective> objective = ReadAIObjectiveKindAndCommonFields(reader);
    const AIObjectiveType kind = objective->GetObjectiveType();
    if (kind == AIObjectiveType::ManualRepairGroup) {
        auto* repair = dynamic_cast<ManualRepairGroupObjective*>(objective.Get());
        if (!repair)
            reader.Fail("a group repair objective that is none");
        readManualRepairGroupFields(reader, engine, *repair);
    } else if (HasNoFieldsInOlderFormats(kind)) {
        Log::Error("Unable to read data for objective of type {0}. Does it have any data", EnumName(kind));
    } else {
        ReadAIObjectiveKindFields(reader, engine, *objective);
    }
    return objective;
}

void SaveGameReader155::ReadAIActiveObjective(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective) {
    ReadAIActiveObjectiveTimes(reader, objective);
    if (!HasNoFieldsInOlderFormats(objective.GetObjectiveData()->GetObjectiveType()))
        ReadAIActiveObjectiveProgress(reader, engine, objective);
}

// ---- Pilots ----

void SaveGameReader155::ReadAllPilots(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MinPilotBytes);
    Log::Info("EngineIO Reading {0} pilots...", count);
    for (int i = 0; i < count; ++i)
        ReadPilot(reader, engine);
}

void SaveGameReader155::ReadPilot(BinaryReader& reader, EngineWQD& engine) {
    const Ref<Person> person = ReadPersonUpToProfile(reader, engine);
    GameObject& object = person->GetGameObject();
    if (reader.ReadBool())
        ReadAIUnitControllerProfile(reader, *object.AddComponent<AIUnitControllerProfile>());
    if (reader.ReadBool())
        ReadAIUnitController(reader, engine, *AttachAIUnitController(*person));
}

void SaveGameReader155::ReadAIUnitControllerProfile(BinaryReader& reader, AIUnitControllerProfile& profile) {
    profile.UsesCloak = reader.ReadBool();
    profile.UseCloakPreference = reader.ReadFloat32();
    profile.EnterCombatCloakedProbability = reader.ReadFloat32();
    profile.RestrictedWeaponPreference = reader.ReadFloat32();
    profile.CombatEfficiency = reader.ReadFloat32();
}

void SaveGameReader155::ReadAIUnitController(BinaryReader& reader, EngineWQD& engine, AIUnitController& controller) {
    // These versions kept the profile's ammunition rule with the pilot.
    controller.FindOrCreateControllerProfile();
    controller.GetProfile()->AICheatAmmo = reader.ReadBool();
    SaveGameReader160::ReadAIUnitController(reader, engine, &controller);
}

} // namespace gatewake
