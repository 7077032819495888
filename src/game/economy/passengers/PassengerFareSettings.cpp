/*
 * Registers the fare settings as a component and binds each value to a field name;
 * PassengerFareCalculator reads them when it prices a journey.
 */
#include "game/economy/passengers/PassengerFareSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengerFareSettings);

void PassengerFareSettings::Describe(Fields& fields) {
    fields("BaseCredits", BaseCredits);
    fields("CreditsPerDistUnit", CreditsPerDistUnit);
    fields("Rounding", Rounding);
    fields("MaxRandomMultiplier", MaxRandomMultiplier);
    fields("RandomMultiplierPower", RandomMultiplierPower);
    fields("RewardPerPersonMultiplier", RewardPerPersonMultiplier);
}

} // namespace gatewake
