/*
 * Exposes each formation component's reference list to field loading and saving under the list's
 * own name; there is no other logic.
 */
#include "game/ai/groups/FormationSettings.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(FormationProfile);
GATEWAKE_COMPONENT(FormationSettings);

void FormationProfile::Describe(Fields& fields) {
    fields("Positions", Positions);
}

void FormationSettings::Describe(Fields& fields) {
    fields("FormationProfiles", FormationProfiles);
}

} // namespace gatewake
