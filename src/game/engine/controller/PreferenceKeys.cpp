/*
 * Reads and writes preferences so that callers get usable values; the ranged GetFloat builds on
 * the plain one, which replaces NaN by the fallback before any clamping.
 */
#include "game/engine/controller/PreferenceKeys.h"

#include "platform/core/Format.h"
#include "platform/host/Preferences.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

bool PreferenceKeys::GetBool(std::string_view key, bool fallback) {
    return Preferences::GetInt(key, fallback ? 1 : 0) > 0;
}

void PreferenceKeys::SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

float PreferenceKeys::GetFloat(std::string_view key, float fallback) {
    const float stored = Preferences::GetFloat(key, fallback);
    return std::isfinite(stored) ? stored : fallback;
}

float PreferenceKeys::GetFloat(std::string_view key, float fallback, float min, float max) {
    // The fallback is clamped too: 30 with a range of 4 to 24 gives 24.
    return std::clamp(GetFloat(key, fallback), min, max);
}

std::string PreferenceKeys::ForScenario(std::string_view key, int scenarioId) {
    return Format(key, scenarioId);
}

} // namespace gatewake
