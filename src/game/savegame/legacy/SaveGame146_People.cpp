// The objectives and pilots of a game saved before 1.5.5: the objective kinds that had no fields yet, the manual
// repair's fields of their time, and the pilots, each of whom carries its AI pilot in its own record.

#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/OlderObjectiveKinds.h"
#include "game/savegame/legacy/SaveGameReader146.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/Person.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

/// The smallest pilot record: the id, an empty name, the fixed fields and two absent options.
constexpr std::size_t PilotBytes = 4 + 1 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 1 + 1;

} // namespace

// ---- Objectives ----

Ref<AIObjective> SaveGameReader146::ReadAIObjective(BinaryReader& reader, EngineWQD& engine) {
    // The kind read here decides how many bytes follow, so each branch below must read exactly the
    // fields of its kind. A byte too many or too few would shift every record after it.
    const Ref<AIObjective> objective = ReadAIObjectiveKindAndCommonFields(reader);
    const AIObjectiveType kind = objective->GetObjectiveType();
    // Nothing more is read for these kinds. The error is logged but loading goes on, and the
    // objective is returned with only its common fields filled in.
    if (HasNoFieldsInOlderFormats(kind)) {
        Log::Error("Unable to read data for objective of type {0}. Does it have any data", EnumName(kind));
        return objective;
    }
    if (kind != AIObjectiveType::ManualRepairGroup) {
        ReadAIObjectiveKindFields(reader, engine, *objective);
        return objective;
    }
    // The cast is unchecked and rests on the kind test above.
    auto& repair = static_cast<ManualRepairGroupObjective&>(*objective);
    repair.InsufficientCreditsMode = ReadEnumCode<RepairGroupInsufficientCreditsMode>(reader, "repair mode");
    // Read only to reach the unit id behind it; the value is dropped, as is the flag after the id.
    reader.ReadBool();
    repair.SpecificRepairLocation = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    reader.ReadBool();
    return objective;
}

void SaveGameReader146::ReadAIActiveObjective(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective) {
    ReadAIActiveObjectiveTimes(reader, objective);
    // Skips the same kinds as `ReadAIObjective`. The objective's data must already be set, because
    // its kind tells whether progress follows the times.
    if (!HasNoFieldsInOlderFormats(objective.GetObjectiveData()->GetObjectiveType()))
        ReadAIActiveObjectiveProgress(reader, engine, objective);
}

// ---- Pilots ----

void SaveGameReader146::ReadAllPilots(BinaryReader& reader, EngineWQD& engine) {
    // `PilotBytes` adds up to 28, a record whose profile and AI flags are both false.
    const int count = reader.ReadCount(PilotBytes);
    Log::Info("EngineIO Reading {0} pilots...", count);
    for (int i = 0; i < count; ++i)
        ReadPilot(reader, engine);
}

void SaveGameReader146::ReadPilot(BinaryReader& reader, EngineWQD& engine) {
    const Ref<Person> person = ReadPersonUpToProfile(reader, engine);
    GameObject& object = person->GetGameObject();
    // Each option is a flag followed by its record only when the flag is true. The two are
    // independent: a pilot with an AI but no profile record gets its profile in
    // `ReadAIUnitController`.
    if (reader.ReadBool())
        ReadAIUnitControllerProfile(reader, engine, *object.AddComponent<AIUnitControllerProfile>());
    if (reader.ReadBool())
        ReadAIUnitController(reader, engine, *AttachAIUnitController(*person));
}

void SaveGameReader146::ReadAIUnitControllerProfile(BinaryReader& reader, EngineWQD&,
                                                    AIUnitControllerProfile& profile) {
    // Four values, 13 bytes in all. The `CombatEfficiency` that `SaveGameReader155` reads next is
    // absent here, so it keeps the component's initial value.
    profile.UsesCloak = reader.ReadBool();
    profile.UseCloakPreference = reader.ReadFloat32();
    profile.EnterCombatCloakedProbability = reader.ReadFloat32();
    profile.RestrictedWeaponPreference = reader.ReadFloat32();
}

void SaveGameReader146::ReadAIUnitController(BinaryReader& reader, EngineWQD& engine, AIUnitController& controller) {
    // Must come first, as the next line writes through the profile.
    controller.FindOrCreateControllerProfile();
    controller.GetProfile()->AICheatAmmo = reader.ReadBool();
    // The qualified name calls that reader's version directly for the rest of the record, which
    // starts right after the ammunition flag.
    SaveGameReader160::ReadAIUnitController(reader, engine, &controller);
}

} // namespace gatewake
