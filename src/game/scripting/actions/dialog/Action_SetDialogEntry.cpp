/*
 * Replaces the entry stage of a dialog with the one named here. Unlike the actions on factions or
 * AI groups, it keeps no ids and uses its references directly; the record stores the dialog's id
 * and then the stage's.
 */
#include "game/scripting/actions/dialog/Action_SetDialogEntry.h"

#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_SetDialogEntry);

void Action_SetDialogEntry::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Dialog", Dialog, Optional);
    fields("EntryStage", EntryStage, Optional);
}

void Action_SetDialogEntry::Execute() {
    // Only the dialog is required: an unset EntryStage is assigned too and clears the dialog's
    // entry stage.
    if (Dialog)
        Dialog->EntryDialogStage = EntryStage;
}

void Action_SetDialogEntry::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteDialogId(writer, Dialog.Get());
    BinaryWriterExtensions::WriteDialogStageId(writer, EntryStage.Get());
}

void Action_SetDialogEntry::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Dialog = BinaryReaderExtensions::ReadDialogFromId(reader, engine);
    EntryStage = BinaryReaderExtensions::ReadDialogStageFromId(reader, engine);
}

} // namespace gatewake
