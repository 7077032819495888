#pragma once

#include "game/engine/PreferenceKeys.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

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
};

} // namespace gatewake
