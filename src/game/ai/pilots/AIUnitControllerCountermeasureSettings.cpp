/*
 * Registers the decoy tuning of AI pilots and describes each value under its own name. Two pairs,
 * the cooldown and the probability, are also declared ordered.
 */
#include "game/ai/pilots/AIUnitControllerCountermeasureSettings.h"

#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIUnitControllerCountermeasureSettings);

void AIUnitControllerCountermeasureSettings::Describe(Fields& fields) {
    fields("MinMissileLifetimeLower", MinMissileLifetimeLower);
    fields("MaxMissileLifetimeUpper", MaxMissileLifetimeUpper);
    fields("DeploymentEnabled", DeploymentEnabled);
    fields("MinDeployCooldownTime", MinDeployCooldownTime);
    fields("MaxDeployCooldownTime", MaxDeployCooldownTime);
    // Refers to both fields by the names given above, so a renamed field has to be changed here
    // too.
    fields.Ordered("MinDeployCooldownTime", "MaxDeployCooldownTime");
    // The range pair has no ordering rule.
    fields("MaxDeploymentRangeUpper", MaxDeploymentRangeUpper);
    fields("MaxDeploymentRangeLower", MaxDeploymentRangeLower);
    fields("MinDeploymentProbability", MinDeploymentProbability, Fraction);
    fields("MaxDeploymentProbability", MaxDeploymentProbability, Fraction);
    fields.Ordered("MinDeploymentProbability", "MaxDeploymentProbability");
    fields("UpdateInterval", UpdateInterval);
    fields("UpdateEnabled", UpdateEnabled);
}

} // namespace gatewake
