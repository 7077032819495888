/*
 * Serves as the root of an authored conversation: it hands out the entry stage, switches its
 * object tree on and off, and saves the tree's state. The entry is shared state, since a stage
 * below may replace `EntryDialogStage` while it is shown, and the next `GetStage` returns the
 * replacement. Saving and loading walk the same tree in the same order, so the two methods must
 * change together.
 */
#include "game/scripting/dialogs/DialogBase.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/scripting/dialogs/DialogMessage.h"
#include "game/scripting/dialogs/DialogOption.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/universe/persons/Person.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DialogBase);

void DialogBase::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("Owner", Owner, Optional);
    fields("EntryDialogStage", EntryDialogStage, Optional);
    fields("AllowDialogToShow", AllowDialogToShow);
}

void DialogBase::Awake() {
    FindEngine();
}

void DialogBase::FindEngine() {
    engine = EngineWQD::GetInstance();
}

CommsPtr<ICommsStage> DialogBase::GetStage() {
    // A stage shown earlier can have emptied the entry, so none is a normal result here.
    if (!EntryDialogStage)
        return nullptr;
    return *EntryDialogStage;
}

void DialogBase::Hide() {
    GetGameObject().SetActive(false);
}

void DialogBase::Show() {
    GetGameObject().SetActive(true);
}

Ref<Faction> DialogBase::GetOwnerFaction() const {
    return Owner ? Owner->GetFaction() : nullptr;
}

Ref<Unit> DialogBase::GetOwnerUnit() const {
    return Owner ? Owner->GetCurrentUnit() : nullptr;
}

std::vector<Ref<DialogStage>> DialogBase::FindStages(bool includeInactive) const {
    return GetComponentsInChildren<DialogStage>(includeInactive ? Inactive::Include : Inactive::Skip);
}

void DialogBase::WriteBinary(BinaryWriter& writer, EngineWQD& engine) {
    BinaryWriterExtensions::WriteDialogStageId(writer, EntryDialogStage.Get());
    BinaryWriterExtensions::WritePilotId(writer, Owner.Get());
    writer.WriteBool(AllowDialogToShow);
    // Inactive objects are included because the tree is normally switched off outside a
    // conversation; skipping them would leave their counters out of the save.
    for (const Ref<DialogOption>& option : GetComponentsInChildren<DialogOption>(Inactive::Include))
        option->WriteBinary(writer, engine);
    for (const Ref<DialogMessage>& message : GetComponentsInChildren<DialogMessage>(Inactive::Include))
        message->WriteBinary(writer, engine);
}

void DialogBase::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    EntryDialogStage = BinaryReaderExtensions::ReadDialogStageFromId(reader, engine);
    Owner = BinaryReaderExtensions::ReadPilotFromId(reader, engine);
    AllowDialogToShow = reader.ReadBool();
    // Options come before messages, as in `WriteBinary`. If 2 options and 3 messages were saved
    // and the tree has since gained an option, that option would take the first message's counter
    // and shift everything after it.
    for (const Ref<DialogOption>& option : GetComponentsInChildren<DialogOption>(Inactive::Include))
        option->ReadBinary(reader, engine);
    for (const Ref<DialogMessage>& message : GetComponentsInChildren<DialogMessage>(Inactive::Include))
        message->ReadBinary(reader, engine);
}

} // namespace gatewake
