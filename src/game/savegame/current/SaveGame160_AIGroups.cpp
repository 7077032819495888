// The AI groups with their objective queues and the spawners that keep groups alive, each writer beside its reader.

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"

#include <string>
#include <string_view>

namespace gatewake {

namespace {

/// The smallest ship-parameters record: a class id and two empty strings.
constexpr std::size_t MinShipParamsBytes = 4 + 1 + 1;

/// A template's name from a file names one template of its folder, never a path: a name that could reach elsewhere
/// loads nothing.
bool isPlainTemplateName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

Ref<AIGroup> loadGroupTemplate(const std::string& name) {
    return isPlainTemplateName(name) ? EngineWQD::LoadAIGroup(name) : nullptr;
}

Ref<Person> loadPersonTemplate(const std::string& name) {
    return isPlainTemplateName(name) ? EngineWQD::LoadPerson(name) : nullptr;
}

} // namespace

// ---- Group-spawn parameters ----

void SaveGameWriter160::WriteAIGroupSpawnParams(BinaryWriter& writer, EngineWQD& engine,
                                                AIGroupSpawnParams& parameters) {
    BinaryWriterExtensions::WriteSceneId(writer, parameters.TargetScene.Get());
    BinaryWriterExtensions::Write(writer, parameters.TargetPosition);
    BinaryWriterExtensions::WriteUnitId(writer, parameters.TargetDock.Get());
    BinaryWriterExtensions::WriteObjectName(writer, parameters.GroupPrefab ? &parameters.GroupPrefab->GetGameObject()
                                                                           : nullptr);
    BinaryWriterExtensions::WriteFactionId(writer, parameters.faction.Get());
    BinaryWriterExtensions::WriteStringOrEmpty(writer, parameters.ShipDesignation);
    BinaryWriterExtensions::WriteSceneId(writer, parameters.HomeScene.Get());
    BinaryWriterExtensions::WriteUnitId(writer, parameters.HomeBase.Get());
    writer.WriteInt32(static_cast<std::int32_t>(parameters.Ships.size()));
    for (AIGroupSpawnShipParams& ship : parameters.Ships)
        WriteAIGroupSpawnShipParams(writer, engine, ship);
}

void SaveGameReader160::ReadAIGroupSpawnParams(BinaryReader& reader, EngineWQD& engine,
                                               AIGroupSpawnParams& parameters) {
    parameters.TargetScene = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    parameters.TargetPosition = BinaryReaderExtensions::ReadVector3(reader);
    parameters.TargetDock = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    parameters.GroupPrefab = loadGroupTemplate(reader.ReadString());
    parameters.faction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    parameters.ShipDesignation = reader.ReadString();
    parameters.HomeScene = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    parameters.HomeBase = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    const int shipCount = reader.ReadCount(MinShipParamsBytes);
    parameters.Ships.clear();
    parameters.Ships.reserve(shipCount);
    for (int i = 0; i < shipCount; ++i)
        ReadAIGroupSpawnShipParams(reader, engine, parameters.Ships.emplace_back());
}

void SaveGameWriter160::WriteAIGroupSpawnShipParams(BinaryWriter& writer, EngineWQD& /*engine*/,
                                                    AIGroupSpawnShipParams& shipParameters) {
    BinaryWriterExtensions::WriteUnitClassId(writer, shipParameters.unitClass.Get());
    BinaryWriterExtensions::WriteObjectName(
        writer, shipParameters.PilotPrefab ? &shipParameters.PilotPrefab->GetGameObject() : nullptr);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, shipParameters.ShipName);
}

void SaveGameReader160::ReadAIGroupSpawnShipParams(BinaryReader& reader, EngineWQD& engine,
                                                   AIGroupSpawnShipParams& shipParameters) {
    shipParameters.unitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
    shipParameters.PilotPrefab = loadPersonTemplate(reader.ReadString());
    shipParameters.ShipName = reader.ReadString();
}

} // namespace gatewake
