/*
 * Replaces the content of the HUD's speech model with a single line. Execute clears the queue,
 * adds a request, sets its flags and can have the model process it at once. The speaker is held as
 * a reference and an id, which keepIds notes and current resolves.
 */
#include "game/scripting/actions/hud/Action_HudSetDialog.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudSetDialog);

void Action_HudSetDialog::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Source", Source, Optional);
    fields("Message", Message);
    fields("IsImportant", IsImportant);
    fields("MessageExpires", MessageExpires);
    fields("CanSkip", CanSkip);
    fields("ForceSpeechModelUpdate", ForceSpeechModelUpdate);
    keep(fields, sourceId);
}

void Action_HudSetDialog::keepIds() {
    note(Source, sourceId);
}

void Action_HudSetDialog::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    const Ref<SpeechModel> speech = hud ? hud->GetSpeechModel() : nullptr;
    if (!speech)
        return;
    speech->ClearRequests();
    // Source is optional, so the speaker passed here may be null.
    const Ref<SpeechRequest> request = speech->AddRequest(current(Source, sourceId).Get(), Message);
    request->IsImportant = IsImportant;
    request->Expires = MessageExpires;
    request->AllowSkip = CanSkip;
    // This comes after the flags are set, so that the model processes the request with its final
    // values.
    if (ForceSpeechModelUpdate)
        speech->ProcessRequests();
}

// Only the speaker goes into the record; the message and the flags are left out, so reading it
// back does not change them.
void Action_HudSetDialog::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WritePilotId(writer, current(Source, sourceId).Get());
}

// Noting the speaker again makes sourceId go with the person just read.
void Action_HudSetDialog::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Source = BinaryReaderExtensions::ReadPilotFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
