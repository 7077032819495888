/*
 * Registers the component and describes its single setting to the field system as a fraction.
 */
#include "game/universe/persons/CharacterNameSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CharacterNameSettings);

void CharacterNameSettings::Describe(Fields& fields) {
    fields("ProbabilityOfMale", ProbabilityOfMale, Fraction);
}

} // namespace gatewake
