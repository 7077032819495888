#pragma once

#include "game/engine/controller/PreferenceKeys.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// When the game autosaves. The template on the game settings gives the defaults; the controller keeps a copy that
/// the player's preferences overwrite.
class AutoSaveSettings : public Component {
public:
    bool AutoSaveOnDocking = true;
    bool AutoSaveOnWormholeExit = true;
    bool AutoSaveAfterDuration = true;
    /// Minutes of playing time between timed autosaves.
    int AutoSaveAfterDurationMinutes = 15;

    // The preference keys of the four values above.
    std::string AutoSaveOnDockingKey{PreferenceKeys::AutoSaveOnDocking};
    std::string AutoSaveOnWormholeExitKey{PreferenceKeys::AutoSaveOnWormholeExit};
    std::string AutoSaveAfterDurationKey{PreferenceKeys::AutoSaveAfterDuration};
    std::string AutoSaveAfterDurationMinutesKey{PreferenceKeys::AutoSaveAfterDurationMinutes};

    void Describe(Fields& fields) override;

    /// Reads the four values from the preferences; an absent key, and fewer minutes than
    /// `PreferenceKeys::MinAutoSaveAfterDurationMinutes`, take the value of `defaults`, the template.
    void ApplyPlayerPrefs(const AutoSaveSettings& defaults);
    /// Writes the four values to the preferences, without flushing the store.
    void SavePlayerPrefs() const;
};

} // namespace gatewake
