/*
 * Writes the values of a save file as bare fields through a BinaryWriter, with no tags or lengths
 * of its own, so a reader must take them back in the same order and width. Vectors, rotations,
 * versions and damage go out field by field. References all take one path: isSaved decides whether
 * the object may be named, and either its integer id or NoId is written. No state is kept between
 * calls, so the order of the caller's calls is the layout of the record.
 */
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
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

namespace {

// Takes the place of an id wherever there is no object to name, so a reference fills the same four
// bytes whether or not it names anything.
constexpr int NoId = -1;

// The null test comes first, so callers may pass a pointer that names nothing.
bool isPresent(const Object* object) {
    return object && object->Exists();
}

/// What a reference may name: an object that is present and not on its way out at the end of the frame, as the
/// sections that hold the objects themselves choose them, so that a file never names an object that it leaves out.
bool isSaved(const Object* object) {
    // A cast from null gives null, so an absent object gets past this line and is turned down by
    // isPresent below. An object that is not a Component also gives null here, and then presence
    // alone decides.
    const auto* component = dynamic_cast<const Component*>(object);
    return isPresent(object) && !(component && component->IsDoomed());
}

} // namespace

void BinaryWriterExtensions::WriteVersion(BinaryWriter& writer, const Version& version) {
    // Three int32 in the order major, minor, build: version 1.5.20 becomes 1, 5, 20.
    writer.WriteInt32(version.Major);
    writer.WriteInt32(version.Minor);
    writer.WriteInt32(version.Build);
}

void BinaryWriterExtensions::Write(BinaryWriter& writer, const Vec3& vector) {
    // Each coordinate is narrowed to float32, so a value that needs more than about seven
    // significant digits comes back rounded.
    writer.WriteFloat32(static_cast<float>(vector.x));
    writer.WriteFloat32(static_cast<float>(vector.y));
    writer.WriteFloat32(static_cast<float>(vector.z));
}

void BinaryWriterExtensions::Write(BinaryWriter& writer, const Quat& rotation) {
    // The scalar part w goes last, after x, y and z. The four values are written as they stand,
    // without being normalised first.
    writer.WriteFloat32(static_cast<float>(rotation.x));
    writer.WriteFloat32(static_cast<float>(rotation.y));
    writer.WriteFloat32(static_cast<float>(rotation.z));
    writer.WriteFloat32(static_cast<float>(rotation.w));
}

void BinaryWriterExtensions::WriteDamageType(BinaryWriter& writer, const DamageType& damage) {
    writer.WriteFloat32(damage.Damage);
    writer.WriteFloat32(damage.MiningDamage);
    // The enumerator's number is what the file holds, so renumbering the enum would change the
    // meaning of files already written.
    writer.WriteInt32(static_cast<int>(damage.shieldDamageType));
}

void BinaryWriterExtensions::WriteStringOrEmpty(BinaryWriter& writer, const std::string* text) {
    // A null pointer and a pointer to an empty string give the same bytes, so a reader cannot tell
    // the two apart.
    writer.WriteString(text ? std::string_view(*text) : std::string_view());
}

void BinaryWriterExtensions::WriteStringOrEmpty(BinaryWriter& writer, std::string_view text) {
    writer.WriteString(text);
}

void BinaryWriterExtensions::WriteObjectName(BinaryWriter& writer, const GameObject* object) {
    // Tests presence only, unlike the id writers: an object that is doomed but still exists keeps
    // its name in the file. The address of the name is taken, so GetName has to return a reference
    // and not a temporary.
    WriteStringOrEmpty(writer, isPresent(object) ? &object->GetName() : nullptr);
}

void BinaryWriterExtensions::WriteUnitId(BinaryWriter& writer, const Unit* unit) {
    // A present unit with id 42 is written as 42; a null, destroyed or doomed one as -1. The id
    // writers below follow the same rule.
    writer.WriteInt32(isSaved(unit) ? unit->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteSceneId(BinaryWriter& writer, const Sector* sector) {
    writer.WriteInt32(isSaved(sector) ? sector->UniqueId : NoId);
}

void BinaryWriterExtensions::WritePilotId(BinaryWriter& writer, const Person* person) {
    writer.WriteInt32(isSaved(person) ? person->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteFactionId(BinaryWriter& writer, const Faction* faction) {
    writer.WriteInt32(isSaved(faction) ? faction->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteAIGroupId(BinaryWriter& writer, const AIGroup* group) {
    writer.WriteInt32(isSaved(group) ? group->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteAIObjectiveId(BinaryWriter& writer, const AIObjective* objective) {
    writer.WriteInt32(isSaved(objective) ? objective->UniqueId : NoId);
}

void BinaryWriterExtensions::WritePassengerGroupId(BinaryWriter& writer, const PassengerGroup* group) {
    // The id comes from a getter here, but is chosen and written like the others.
    writer.WriteInt32(isSaved(group) ? group->GetUniqueId() : NoId);
}

void BinaryWriterExtensions::WritePatrolPathId(BinaryWriter& writer, const AIPatrolPath* path) {
    writer.WriteInt32(isSaved(path) ? path->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteUnitTraderId(BinaryWriter& writer, const CargoTrader* trader) {
    // Two objects are tested: the trader here, and then its unit inside WriteUnitId. A trader that
    // passes while its unit is doomed is therefore still written as -1.
    WriteUnitId(writer, isSaved(trader) ? trader->GetUnit().Get() : nullptr);
}

void BinaryWriterExtensions::WriteUnitClassId(BinaryWriter& writer, const UnitClass* unitClass) {
    writer.WriteInt32(isSaved(unitClass) ? unitClass->UniqueID : NoId);
}

void BinaryWriterExtensions::WriteCargoClassId(BinaryWriter& writer, const CargoClass* cargoClass) {
    writer.WriteInt32(isSaved(cargoClass) ? cargoClass->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteComponentClassId(BinaryWriter& writer, const ComponentClass* componentClass) {
    writer.WriteInt32(isSaved(componentClass) ? componentClass->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteDialogStageId(BinaryWriter& writer, const DialogStage* stage) {
    writer.WriteInt32(isSaved(stage) ? stage->UniqueId : NoId);
}

void BinaryWriterExtensions::WriteDialogId(BinaryWriter& writer, const DialogBase* dialog) {
    writer.WriteInt32(isSaved(dialog) ? dialog->UniqueId : NoId);
}

} // namespace gatewake
