/*
 * Decodes the small values and object references that save records are made of. A reference reader
 * consumes its id before it tests anything, so the stream stands at the next field even when the
 * result is none. Most lookups go straight to the engine, while dialogs, dialog stages and message
 * templates are found through its current world. Since a lookup finds just what is already
 * registered, the objects have to be loaded before the records that refer to them.
 */
#include "game/savegame/io/BinaryReaderExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/combat/damage/DamageType.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/controller/Version.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/MessageTemplate.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gatewake {

namespace {

// The upper bound that `ReadDamageType` accepts. A shield damage value added above `Spread` is
// refused on load until this bound moves with it.
constexpr int MaxShieldDamageType = static_cast<int>(ShieldDamageType::Spread);

/// Reads an id that a negative value leaves unlooked-up, and logs one that names nothing registered.
template <class T, class Lookup>
Ref<T> readLoggedReference(BinaryReader& reader, std::string_view missingMessage, Lookup lookup) {
    const int id = reader.ReadInt32();
    // A negative id stands for a deliberate "no object" and must leave before the lookup, or each
    // empty reference would fill the log. So -1 gives none silently, while 57 with nothing
    // registered under it gives none and an error line.
    if (id < 0)
        return nullptr;
    Ref<T> found = lookup(id);
    // The missing object is logged but the load goes on, so callers must be ready for none.
    if (!found)
        Log::Error(missingMessage, id);
    return found;
}

} // namespace

Version BinaryReaderExtensions::ReadVersion(BinaryReader& reader) {
    Version version;
    version.Major = reader.ReadInt32();
    version.Minor = reader.ReadInt32();
    version.Build = reader.ReadInt32();
    // One test after the three reads covers every part. Zero is valid: 0.0.0 passes, while 1.-2.0
    // fails.
    if (version.Major < 0 || version.Minor < 0 || version.Build < 0)
        reader.Fail("a version with a negative part");
    return version;
}

Vec3 BinaryReaderExtensions::ReadVector3(BinaryReader& reader) {
    // Each read advances the stream, so the order of these statements is the order of the axes in
    // the file. The values are stored as 32-bit floats and widened to double here.
    const double x = reader.ReadFiniteFloat32();
    const double y = reader.ReadFiniteFloat32();
    const double z = reader.ReadFiniteFloat32();
    return {x, y, z};
}

Quat BinaryReaderExtensions::ReadQuaternion(BinaryReader& reader) {
    Quat rotation;
    rotation.x = reader.ReadFiniteFloat32();
    rotation.y = reader.ReadFiniteFloat32();
    rotation.z = reader.ReadFiniteFloat32();
    rotation.w = reader.ReadFiniteFloat32();
    // Four separately rounded 32-bit floats rarely have a length of exactly one, so the rotation
    // is scaled back before use. For example, (0, 0, 0, 2) becomes (0, 0, 0, 1).
    return rotation.Normalized();
}

DamageType BinaryReaderExtensions::ReadDamageType(BinaryReader& reader) {
    DamageType damage;
    damage.Damage = reader.ReadFloat32();
    damage.MiningDamage = reader.ReadFloat32();
    const int code = reader.ReadInt32();
    // The range is tested on the plain integer, before the cast, because a cast to the enumeration
    // checks nothing itself.
    if (code < 0 || code > MaxShieldDamageType)
        reader.Fail(Format("a shield damage type of {0}", code));
    damage.shieldDamageType = static_cast<ShieldDamageType>(code);
    return damage;
}

Ref<Unit> BinaryReaderExtensions::ReadUnitFromId(BinaryReader& reader, EngineWQD& engine) {
    // The lambda captures the engine by reference, which is enough because the helper calls it
    // before returning and does not keep it. The helper puts the id in place of {0}.
    return readLoggedReference<Unit>(reader, "Unit ID {0} does not exist",
                                     [&](int id) { return engine.GetUnitByid(id); });
}

// What the name and the log text call a scene is looked up among the engine's sectors.
Ref<Sector> BinaryReaderExtensions::ReadSceneFromId(BinaryReader& reader, EngineWQD& engine) {
    return readLoggedReference<Sector>(reader, "Scene ID {0} does not exist",
                                       [&](int id) { return engine.GetSectorById(id); });
}

Ref<AIPatrolPath> BinaryReaderExtensions::ReadPatrolPathFromId(BinaryReader& reader, EngineWQD& engine) {
    return readLoggedReference<AIPatrolPath>(reader, "PatrolPath ID {0} does not exist",
                                             [&](int id) { return engine.GetPatrolPathByid(id); });
}

Ref<PassengerGroup> BinaryReaderExtensions::ReadPassengerGroupFromId(BinaryReader& reader, EngineWQD& engine) {
    return readLoggedReference<PassengerGroup>(reader, "Passenger Group ID {0} does not exist",
                                               [&](int id) { return engine.GetPassengerGroupByid(id); });
}

Ref<DialogStage> BinaryReaderExtensions::ReadDialogStageFromId(BinaryReader& reader, EngineWQD& engine) {
    // The id is read before the world is checked; skipping the read when there is no world would
    // shift every later field. A negative id or a missing world gives none, without a log line.
    const int id = reader.ReadInt32();
    const Ref<WorldBase> world = engine.world;
    return id < 0 || !world ? nullptr : world->GetDialogStageById(id);
}

Ref<DialogBase> BinaryReaderExtensions::ReadDialogFromId(BinaryReader& reader, EngineWQD& engine) {
    const int id = reader.ReadInt32();
    const Ref<WorldBase> world = engine.world;
    return id < 0 || !world ? nullptr : world->GetDialogById(id);
}

Ref<MessageTemplate> BinaryReaderExtensions::ReadMessageDataFromId(BinaryReader& reader, EngineWQD& engine) {
    const int id = reader.ReadInt32();
    const Ref<WorldBase> world = engine.world;
    // Unlike the two dialog readers, this one passes a negative id on to the world's lookup and
    // guards against a missing world alone.
    return world ? world->GetMessageDataById(id) : nullptr;
}

Ref<Person> BinaryReaderExtensions::ReadPilotFromId(BinaryReader& reader, EngineWQD& engine) {
    // This reader and the plain engine lookups below do not test the id themselves: a negative one
    // reaches the engine like any other, and its answer is returned as it is.
    return engine.GetPersonById(reader.ReadInt32());
}

Ref<Faction> BinaryReaderExtensions::ReadFactionFromId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetFactionByid(reader.ReadInt32());
}

Ref<AIGroup> BinaryReaderExtensions::ReadAIGroupFromId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetAIGroupByid(reader.ReadInt32());
}

Ref<AIObjective> BinaryReaderExtensions::ReadAIObjectiveFromId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetAIObjectiveById(reader.ReadInt32());
}

Ref<Mission> BinaryReaderExtensions::ReadMissionFromId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetMissionByid(reader.ReadInt32());
}

Ref<UnitClass> BinaryReaderExtensions::ReadUnitClassId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetUnitClassById(reader.ReadInt32());
}

Ref<CargoClass> BinaryReaderExtensions::ReadCargoClassFromId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetCargoClassById(reader.ReadInt32());
}

Ref<ComponentClass> BinaryReaderExtensions::ReadComponentClassFromId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetComponentClassById(reader.ReadInt32());
}

Ref<MissionData> BinaryReaderExtensions::ReadMissionDataFromId(BinaryReader& reader, EngineWQD& engine) {
    return engine.GetMissionDataById(reader.ReadInt32());
}

Ref<CargoTrader> BinaryReaderExtensions::ReadUnitTraderFromId(BinaryReader& reader, EngineWQD& engine) {
    // The stored id is that of the unit carrying the trader, not of the trader itself, so the
    // lookup takes two steps and either can end in none.
    const Ref<Unit> unit = engine.GetUnitByid(reader.ReadInt32());
    return unit ? unit->GetComponent<CargoTrader>() : nullptr;
}

void BinaryReaderExtensions::WriteMessageDataId(BinaryWriter& writer, const MessageTemplate* message) {
    // Counterpart of `ReadMessageDataFromId`; the two must agree on how the id is stored.
    BinaryWriterExtensions::WriteUniqueId(writer, message);
}

void BinaryReaderExtensions::SetActiveObjectiveAndResetTargetPosition(AIGroup& group, AIActiveObjective* objective) {
    // The objective has to be set first, since the reset below is applied to whatever the group
    // then reports as active.
    group.SetActiveObjective(objective);
    // Asking the group again, rather than using the argument, also covers a null `objective`: when
    // the group has no active objective, nothing is reset.
    if (const Ref<AIActiveObjective> active = group.GetActiveObjective())
        active->ResetTargetPosition();
}

} // namespace gatewake
