/*
 * Lists the id and the four texts of a message template, each under its member's own name.
 */
#include "game/engine/settings/MessageTemplate.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MessageTemplate);

void MessageTemplate::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("FromText", FromText);
    fields("ToText", ToText);
    fields("SubjectText", SubjectText);
    fields("MessageText", MessageText);
}

} // namespace gatewake
