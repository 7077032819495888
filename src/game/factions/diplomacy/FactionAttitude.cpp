/*
 * Keeps opinion within its limits and recent damage at 0 or above.
 */
#include "game/factions/diplomacy/FactionAttitude.h"

#include "platform/core/Scalar.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gatewake {

void FactionAttitude::SetOpinion(float value) {
    opinion = ClampOpinion(value);
}

void FactionAttitude::SetOpinionAndRecordTimeOfChange(float newOpinion) {
    // Compared after clamping, so asking for 1.5 when the opinion is already 1 leaves the time
    // alone.
    const float clamped = ClampOpinion(newOpinion);
    if (clamped == opinion)
        return;
    opinion = clamped;
    timeOfLastOpinionChange = static_cast<float>(Time::Now());
}

void FactionAttitude::SetRecentDamageReceived(float value) {
    recentDamageReceived = std::max(0.0f, value);
}

void FactionAttitude::RestoreRecentDamageReceived(float value) {
    SetRecentDamageReceived(value);
    // Copies the floored field, not the argument: a saved -5 makes both 0.
    lastAttackOpinionChangeRecentAttacks = recentDamageReceived;
}

float FactionAttitude::ClampOpinion(float value) {
    return Clamp(value, WorstOpinion, BestOpinion);
}

} // namespace gatewake
