/*
 * Carries the autosave switches and the interval between the component and the preferences.
 * `ApplyPlayerPrefs` reads and `SavePlayerPrefs` writes under the same key fields, so each finds
 * what the other stored.
 */
#include "game/engine/settings/AutoSaveSettings.h"

#include "platform/host/Preferences.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoSaveSettings);

void AutoSaveSettings::Describe(Fields& fields) {
    fields("AutoSaveOnDocking", AutoSaveOnDocking);
    fields("AutoSaveOnWormholeExit", AutoSaveOnWormholeExit);
    fields("AutoSaveAfterDuration", AutoSaveAfterDuration);
    fields("AutoSaveAfterDurationMinutes", AutoSaveAfterDurationMinutes);
    // The keys are described like the values, so an instance can be given other keys than the
    // header's defaults.
    fields("AutoSaveOnDockingKey", AutoSaveOnDockingKey);
    fields("AutoSaveOnWormholeExitKey", AutoSaveOnWormholeExitKey);
    fields("AutoSaveAfterDurationKey", AutoSaveAfterDurationKey);
    fields("AutoSaveAfterDurationMinutesKey", AutoSaveAfterDurationMinutesKey);
}

void AutoSaveSettings::ApplyPlayerPrefs(const AutoSaveSettings& defaults) {
    // The fallbacks come from `defaults` and not from this object, so a value changed here does
    // not linger when its key is absent.
    AutoSaveOnDocking = PreferenceKeys::GetBool(AutoSaveOnDockingKey, defaults.AutoSaveOnDocking);
    AutoSaveOnWormholeExit = PreferenceKeys::GetBool(AutoSaveOnWormholeExitKey, defaults.AutoSaveOnWormholeExit);
    AutoSaveAfterDuration = PreferenceKeys::GetBool(AutoSaveAfterDurationKey, defaults.AutoSaveAfterDuration);
    const int minutes = Preferences::GetInt(AutoSaveAfterDurationMinutesKey, defaults.AutoSaveAfterDurationMinutes);
    // Too low a value is replaced, not raised: were the minimum 5, a stored 3 would give the
    // template's minutes and not 5.
    AutoSaveAfterDurationMinutes =
        minutes >= PreferenceKeys::MinAutoSaveAfterDurationMinutes ? minutes : defaults.AutoSaveAfterDurationMinutes;
}

void AutoSaveSettings::SavePlayerPrefs() const {
    PreferenceKeys::SetBool(AutoSaveOnDockingKey, AutoSaveOnDocking);
    PreferenceKeys::SetBool(AutoSaveOnWormholeExitKey, AutoSaveOnWormholeExit);
    PreferenceKeys::SetBool(AutoSaveAfterDurationKey, AutoSaveAfterDuration);
    Preferences::SetInt(AutoSaveAfterDurationMinutesKey, AutoSaveAfterDurationMinutes);
}

} // namespace gatewake
