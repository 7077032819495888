#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/combat/damage/DamageType.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/controller/Version.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

namespace {

constexpr int NoId = -1;

bool isPresent(const Object* object) {
    return object && object->Exists();
}

} // namespace

void BinaryWriterExtensions::WriteVersion(BinaryWriter& writer, const Version& version) {
    writer.WriteInt32(version.Major);
    writer.WriteInt32(version.Minor);
    writer.WriteInt32(version.Build);
}

void BinaryWriterExtensions::Write(BinaryWriter& writer, const Vec3& vector) {
    writer.WriteFloat32(static_cast<float>(vector.x));
    writer.WriteFloat32(static_cast<float>(vector.y));
    writer.WriteFloat32(static_cast<float>(vector.z));
}

void BinaryWriterExtensions::Write(BinaryWriter& writer, const Quat& rotation) {
    writer.WriteFloat32(static_cast<float>(rotation.x));
    writer.WriteFloat32(static_cast<float>(rotation.y));
    writer.WriteFloat32(static_cast<float>(rotation.z));
    writer.WriteFloat32(static_cast<float>(rotation.w));
}

void BinaryWriterExtensions::WriteDamageType(BinaryWriter& writer, const DamageType& damage) {
    writer.WriteFloat32(damage.Damage);
    writer.WriteFloat32(damage.MiningDamage);
    writer.WriteInt32(static_cast<int>(damage.shieldDamageType));
}

void BinaryWriterExtensions::WriteStringOrEmpty(BinaryWriter& writer, const std::string* text) {
    writer.WriteString(text ? std::string_view(*text) : std::string_view());
}

void BinaryWriterExtensions::WriteStringOrEmpty(BinaryWriter& writer, std::string_view text) {
    writer.WriteString(text);
}

void BinaryWriterExtensions::WriteObjectName(BinaryWriter& writer, const GameObject* object) {
    WriteStringOrEmpty(writer, isPresent(object) ? &object->GetName() : nullptr);
}

void BinaryWriterExtensions::WriteUnitId(BinaryWriter& writer, const Unit* unit) {
    writer.WriteInt32(isPresent(unit) ? unit->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteSceneId(BinaryWriter& writer, const Sector* sector) {
    writer.WriteInt32(isPresent(sector) ? sector->UniqueId : NoId);
}

void BinaryWriterExtensions::WritePilotId(BinaryWriter& writer, const Person* person) {
    writer.WriteInt32(isPresent(person) ? person->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteFactionId(BinaryWriter& writer, const Faction* faction) {
    writer.WriteInt32(isPresent(faction) ? faction->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteAIGroupId(BinaryWriter& writer, const AIGroup* group) {
    writer.WriteInt32(isPresent(group) ? group->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteAIObjectiveId(BinaryWriter& writer, const AIObjective* objective) {
    writer.WriteInt32(isPresent(objective) ? objective->UniqueId : NoId);
}

void BinaryWriterExtensions::WritePassengerGroupId(BinaryWriter& writer, const PassengerGroup* group) {
    writer.WriteInt32(isPresent(group) ? group->GetUniqueId() : NoId);
}

void BinaryWriterExtensions::WritePatrolPathId(BinaryWriter& writer, const AIPatrolPath* path) {
    writer.WriteInt32(isPresent(path) ? path->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteUnitTraderId(BinaryWriter& writer, const CargoTrader* trader) {
    WriteUnitId(writer, isPresent(trader) ? trader->GetUnit().Get() : nullptr);
}

void BinaryWriterExtensions::WriteUnitClassId(BinaryWriter& writer, const UnitClass* unitClass) {
    writer.WriteInt32(isPresent(unitClass) ? unitClass->UniqueID : NoId);
}

void BinaryWriterExtensions::WriteCargoClassId(BinaryWriter& writer, const CargoClass* cargoClass) {
    writer.WriteInt32(isPresent(cargoClass) ? cargoClass->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteComponentClassId(BinaryWriter& writer, const ComponentClass* componentClass) {
    writer.WriteInt32(isPresent(componentClass) ? componentClass->UniqueId : NoId);
}

// TODO(scripting): WriteDialogStageId and WriteDialogId write `UniqueId` or -1 like the writers above, once the
// dialog classes exist.

} // namespace gatewake
