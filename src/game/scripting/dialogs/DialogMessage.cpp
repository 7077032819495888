/*
 * Counts how often a dialog message is confirmed and carries that count through the save.
 */
#include "game/scripting/dialogs/DialogMessage.h"

#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DialogMessage);

void DialogMessage::Describe(Fields& fields) {
    fields("Text", Text);
    fields("TimesConfirmed", TimesConfirmed);
}

void DialogMessage::Confirm() {
    ++TimesConfirmed;
}

void DialogMessage::WriteBinary(BinaryWriter& writer, EngineWQD& engine) {
    (void)engine;
    // One integer and nothing else: `DialogBase` runs these records together, so `ReadBinary` must
    // consume exactly what is written here.
    writer.WriteInt32(TimesConfirmed);
}

void DialogMessage::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    (void)engine;
    TimesConfirmed = reader.ReadInt32();
}

} // namespace gatewake
