#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gatewake {

class DialogEvent;

/// The lines that a kind of pilot says on one dialog event.
class DialogEventHandler {
public:
    Ref<DialogEvent> Event;
    /// One is picked at random each time.
    std::vector<std::string> Messages;

    void Describe(Fields& fields);
};

/// The voice of a kind of pilot: for each dialog event, the lines it says. Persons name their profile by id.
class DialogProfile : public Component {
public:
    std::vector<DialogEventHandler> EventHandlers;

    void Describe(Fields& fields) override;

    virtual int GetUniqueId() const { return uniqueId; }
    virtual void SetUniqueId(int value) { uniqueId = value; }

    /// Indexes the handlers that have an event and a line; a later handler for an event replaces an earlier one.
    void Init();
    /// None when the profile has no lines for the event.
    const DialogEventHandler* GetDialogEventHandler(const DialogEvent& dialogEvent) const;
    DialogEventHandler* GetDialogEventHandler(const DialogEvent& dialogEvent);

private:
    int uniqueId = 0;
    /// By the event's id, the position in `EventHandlers`; built by `Init`.
    OrderedMap<int, std::size_t> handlerMap;
};

} // namespace gatewake
