/*
 * Describes the sector-count choices and finds the index of the proposed one, which both the field
 * check and `SandboxPlayerSettings::ApplyPlayerPrefs` use.
 */
#include "game/engine/scenarios/SandboxSettings.h"

#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SandboxSectorCount);
GATEWAKE_COMPONENT(SandboxSettings);

void SandboxSectorCount::Describe(Fields& fields) {
    fields("Name", Name);
    fields("MinCount", MinCount);
    fields("MaxCount", MaxCount);
    fields.Ordered("MinCount", "MaxCount");
}

void SandboxSettings::Describe(Fields& fields) {
    fields("SectorCounts", SectorCounts);
    fields("DefaultSectorCount", DefaultSectorCount);
    fields("DefaultDiscoverAllSectors", DefaultDiscoverAllSectors);
    // An index of -1 would otherwise propose the first choice without a word.
    fields.Check([this]() -> std::string {
        // A default left empty passes, although its index is -1 as well; only one that is set but
        // not listed is reported.
        if (DefaultSectorCount && GetDefaultSectorCountIndex() < 0)
            return "DefaultSectorCount is not one of SectorCounts";
        return {};
    });
}

int SandboxSettings::GetDefaultSectorCountIndex() const {
    const auto found = std::find(SectorCounts.begin(), SectorCounts.end(), DefaultSectorCount);
    // The empty default is tested apart because it would compare equal to an empty entry of the
    // list and yield that entry's index.
    if (!DefaultSectorCount || found == SectorCounts.end())
        return -1;
    return static_cast<int>(found - SectorCounts.begin());
}

} // namespace gatewake
