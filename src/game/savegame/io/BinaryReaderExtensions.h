#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class AIActiveObjective;
class AIGroup;
class AIObjective;
class AIPatrolPath;
class BinaryReader;
class BinaryWriter;
class CargoClass;
class CargoTrader;
class ComponentClass;
class DialogBase;
class DialogStage;
class EngineWQD;
class Faction;
class MessageTemplate;
class Mission;
class MissionData;
class PassengerGroup;
class Person;
class Sector;
class Unit;
class UnitClass;
struct DamageType;
struct Quat;
struct Vec3;
struct Version;

/// The field and reference readers of the save format. A reference reader reads one id and looks it up among the
/// objects registered so far; a missing object is none, never an error by itself. The logged readers name a missing
/// id in an error line; the silent ones leave that to the record. Positions and rotations must be finite.
class BinaryReaderExtensions {
public:
    /// A version with a negative part is a read error.
    static Version ReadVersion(BinaryReader& reader);
    static Vec3 ReadVector3(BinaryReader& reader);
    /// Normalised; a rotation of no length reads as the identity.
    static Quat ReadQuaternion(BinaryReader& reader);
    /// A shield damage code outside its enumeration is a read error.
    static DamageType ReadDamageType(BinaryReader& reader);

    // Logged: a negative id is none without a lookup; an unknown one logs "... ID {0} does not exist".
    static Ref<Unit> ReadUnitFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<Sector> ReadSceneFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<AIPatrolPath> ReadPatrolPathFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<PassengerGroup> ReadPassengerGroupFromId(BinaryReader& reader, EngineWQD& engine);

    // Silent.
    static Ref<DialogStage> ReadDialogStageFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<DialogBase> ReadDialogFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<MessageTemplate> ReadMessageDataFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<Person> ReadPilotFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<Faction> ReadFactionFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<AIGroup> ReadAIGroupFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<AIObjective> ReadAIObjectiveFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<Mission> ReadMissionFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<UnitClass> ReadUnitClassId(BinaryReader& reader, EngineWQD& engine);
    static Ref<CargoClass> ReadCargoClassFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<ComponentClass> ReadComponentClassFromId(BinaryReader& reader, EngineWQD& engine);
    static Ref<MissionData> ReadMissionDataFromId(BinaryReader& reader, EngineWQD& engine);
    /// None when the unit is not registered or has no trader.
    static Ref<CargoTrader> ReadUnitTraderFromId(BinaryReader& reader, EngineWQD& engine);

    /// The writer of a message template's id, which stands with the readers.
    static void WriteMessageDataId(BinaryWriter& writer, const MessageTemplate* message);

    /// Makes `objective` the group's running objective and, when there is one, has it pick a fresh navigation target.
    static void SetActiveObjectiveAndResetTargetPosition(AIGroup& group, AIActiveObjective* objective);
};

} // namespace gatewake
