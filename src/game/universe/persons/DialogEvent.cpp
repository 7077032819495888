/*
 * Lists a dialog event's id, odds and null-source switch as content fields, the odds marked as a
 * Fraction.
 */
#include "game/universe/persons/DialogEvent.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DialogEvent);

void DialogEvent::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("HandledProbability", HandledProbability, Fraction);
    fields("PlayWhenSourceNull", PlayWhenSourceNull);
}

} // namespace gatewake
