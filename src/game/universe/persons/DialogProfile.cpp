/*
 * Finds the lines a pilot can say on an event through an index from event id to handler position.
 * Init builds the index from the handlers that content filled in, so it must run before a lookup
 * and again after the handlers change.
 */
#include "game/universe/persons/DialogProfile.h"

#include "game/universe/persons/DialogEvent.h"
#include "platform/scene/Fields.h"

#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(DialogProfile);

void DialogEventHandler::Describe(Fields& fields) {
    fields("Event", Event, Optional);
    fields("Messages", Messages);
}

void DialogProfile::Describe(Fields& fields) {
    fields("UniqueId", uniqueId);
    fields("EventHandlers", EventHandlers);
}

void DialogProfile::Init() {
    handlerMap.Clear();
    for (std::size_t i = 0; i < EventHandlers.size(); ++i) {
        const DialogEventHandler& handler = EventHandlers[i];
        if (!handler.Event || handler.Messages.empty())
            continue;
        // Skipped handlers still count in the position. If handlers 0 and 3 both serve event 12,
        // the index ends with 12 at 3.
        handlerMap[handler.Event->UniqueId] = i;
    }
}

const DialogEventHandler* DialogProfile::GetDialogEventHandler(const DialogEvent& dialogEvent) const {
    const std::size_t* index = handlerMap.Find(dialogEvent.UniqueId);
    // The handlers may have been changed since `Init`.
    if (!index || *index >= EventHandlers.size())
        return nullptr;
    // The pointer leads into the vector itself, so adding or removing handlers can leave it
    // dangling.
    return &EventHandlers[*index];
}

DialogEventHandler* DialogProfile::GetDialogEventHandler(const DialogEvent& dialogEvent) {
    return const_cast<DialogEventHandler*>(std::as_const(*this).GetDialogEventHandler(dialogEvent));
}

} // namespace gatewake
