#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "platform/scene/Fields.h"
namespace gatewake {
GATEWAKE_COMPONENT(AIUnitControllerProfile);
void AIUnitControllerProfile::Describe(Fields&) {}
}
