#pragma once

#include "game/engine/controller/PreferenceKeys.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class SandboxSettings;

/// The player's last choices in the open-universe set-up, kept in the preferences.
class SandboxPlayerSettings : public Component {
public:
    /// Into `SandboxSettings::SectorCounts`.
    int NumSectorsIndex = 0;
    bool DiscoverAllSectors = false;

    // The preference keys of the two values above.
    std::string NumSectorsIndexKey{PreferenceKeys::SandboxNumSectors};
    std::string DiscoverAllSectorsKey{PreferenceKeys::SandboxDiscoverAllSectors};

    void Describe(Fields& fields) override;

    /// Reads the two values from the preferences. An absent index is that of the proposed sector count, and any
    /// index is clamped to the choices that `settings` offers.
    void ApplyPlayerPrefs(const SandboxSettings& settings);
    /// Writes the two values to the preferences, without flushing the store.
    void SavePlayerPrefs() const;
};

} // namespace gatewake
