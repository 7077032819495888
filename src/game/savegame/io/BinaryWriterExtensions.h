#pragma once

#include "platform/core/BinaryWriter.h"

#include <string_view>

namespace gatewake {

class AIGroup;
class AIObjective;
class AIPatrolPath;
class CargoClass;
class CargoTrader;
class ComponentClass;
class DialogBase;
class DialogStage;
class Faction;
class GameObject;
class MessageTemplate;
class PassengerGroup;
class Person;
class Sector;
class Unit;
class UnitClass;
struct DamageType;
struct Quat;
struct Vec3;
struct Version;

/// The field and reference writers of the save format. A reference is the `UniqueId` of the object referred to, or -1
/// when there is no object, or it has been destroyed or is on its way out. Positions and rotations are stored as
/// float32.
class BinaryWriterExtensions {
public:
    static void WriteVersion(BinaryWriter& writer, const Version& version);
    static void Write(BinaryWriter& writer, const Vec3& vector);
    static void Write(BinaryWriter& writer, const Quat& rotation);
    static void WriteDamageType(BinaryWriter& writer, const DamageType& damage);
    /// The empty string stands for an absent text.
    static void WriteStringOrEmpty(BinaryWriter& writer, const std::string* text);
    static void WriteStringOrEmpty(BinaryWriter& writer, std::string_view text);
    static void WriteObjectName(BinaryWriter& writer, const GameObject* object);

    static void WriteUnitId(BinaryWriter& writer, const Unit* unit);
    static void WriteSceneId(BinaryWriter& writer, const Sector* sector);
    static void WritePilotId(BinaryWriter& writer, const Person* person);
    static void WriteFactionId(BinaryWriter& writer, const Faction* faction);
    static void WriteAIGroupId(BinaryWriter& writer, const AIGroup* group);
    static void WriteAIObjectiveId(BinaryWriter& writer, const AIObjective* objective);
    static void WritePassengerGroupId(BinaryWriter& writer, const PassengerGroup* group);
    static void WritePatrolPathId(BinaryWriter& writer, const AIPatrolPath* path);
    /// The id of the trader's unit.
    static void WriteUnitTraderId(BinaryWriter& writer, const CargoTrader* trader);
    static void WriteUnitClassId(BinaryWriter& writer, const UnitClass* unitClass);
    static void WriteCargoClassId(BinaryWriter& writer, const CargoClass* cargoClass);
    static void WriteComponentClassId(BinaryWriter& writer, const ComponentClass* componentClass);
    static void WriteDialogStageId(BinaryWriter& writer, const DialogStage* stage);
    static void WriteDialogId(BinaryWriter& writer, const DialogBase* dialog);
    /// Any object with a `UniqueId`; tests only for no object, not for a destroyed one.
    template <class T>
    static void WriteUniqueId(BinaryWriter& writer, const T* object) {
        writer.WriteInt32(object ? object->UniqueId : -1);
    }
};

} // namespace gatewake
