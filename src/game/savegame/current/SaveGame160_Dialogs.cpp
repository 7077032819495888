/*
 * Saves and loads the state of a world's dialogs as one record after another, with no count in
 * front. Writer and reader walk the dialogs in the same ascending id order, so a record finds its
 * dialog by position alone, and the world must hold the same dialogs at load as at save.
 */
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace gatewake {

namespace {

/// The world's dialogs in ascending id order: the record order, which the file does not store.
std::vector<Ref<DialogBase>> dialogsInIdOrder(const WorldBase& world) {
    std::vector<Ref<DialogBase>> dialogs;
    for (const auto& [id, dialog] : world.GetDialogsById())
        if (dialog)
            dialogs.push_back(dialog);
    // Dialogs that share an id keep the order in which the world lists them.
    std::stable_sort(dialogs.begin(), dialogs.end(),
                     [](const Ref<DialogBase>& a, const Ref<DialogBase>& b) { return a->UniqueId < b->UniqueId; });
    return dialogs;
}

} // namespace

void SaveGameWriter160::WriteWorldDialogs(BinaryWriter& writer, EngineWQD& engine, WorldBase& world) {
    for (const Ref<DialogBase>& dialog : dialogsInIdOrder(world)) {
        // A bad id is only logged: the record is still written, because the reader takes one for
        // each dialog.
        if (dialog->UniqueId < 1)
            Log::Error("Dialog must have a valid id number : {0}", dialog->GetGameObject().GetName());
        dialog->WriteBinary(writer, engine);
    }
}

void SaveGameReader160::ReadWorldDialogs(BinaryReader& reader, EngineWQD& engine, WorldBase& world) {
    for (const Ref<DialogBase>& dialog : dialogsInIdOrder(world))
        dialog->ReadBinary(reader, engine);
}

} // namespace gatewake
