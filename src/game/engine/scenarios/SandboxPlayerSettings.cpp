/*
 * Moves the two set-up choices between the component and the preferences, with `SandboxSettings`
 * supplying the fallbacks and the range of the index.
 */
#include "game/engine/scenarios/SandboxPlayerSettings.h"

#include "game/engine/scenarios/SandboxSettings.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SandboxPlayerSettings);

void SandboxPlayerSettings::Describe(Fields& fields) {
    fields("NumSectorsIndex", NumSectorsIndex);
    fields("DiscoverAllSectors", DiscoverAllSectors);
    fields("NumSectorsIndexKey", NumSectorsIndexKey);
    fields("DiscoverAllSectorsKey", DiscoverAllSectorsKey);
}

void SandboxPlayerSettings::ApplyPlayerPrefs(const SandboxSettings& settings) {
    // With no choices the last index would come out as -1; the floor of 0 keeps the bounds of the
    // clamp below in order.
    const int lastIndex = std::max(0, static_cast<int>(settings.SectorCounts.size()) - 1);
    const int index = Preferences::GetInt(NumSectorsIndexKey, settings.GetDefaultSectorCountIndex());
    // With four choices a stored 7 becomes 3, and the -1 of a default that is not listed becomes
    // 0.
    NumSectorsIndex = std::clamp(index, 0, lastIndex);
    DiscoverAllSectors = PreferenceKeys::GetBool(DiscoverAllSectorsKey, settings.DefaultDiscoverAllSectors);
}

void SandboxPlayerSettings::SavePlayerPrefs() const {
    Preferences::SetInt(NumSectorsIndexKey, NumSectorsIndex);
    PreferenceKeys::SetBool(DiscoverAllSectorsKey, DiscoverAllSectors);
}

} // namespace gatewake
