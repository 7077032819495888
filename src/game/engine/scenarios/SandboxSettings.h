#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

/// One choice of universe size in the open-universe set-up: the generator's least and most sectors.
class SandboxSectorCount : public Component {
public:
    std::string Name;
    int MinCount = 4;
    int MaxCount = 6;

    void Describe(Fields& fields) override;
};

/// The choices that the open-universe set-up offers, and which of them it proposes.
class SandboxSettings : public Component {
public:
    std::vector<Ref<SandboxSectorCount>> SectorCounts;
    /// Expected to be one of `SectorCounts`.
    Ref<SandboxSectorCount> DefaultSectorCount;
    bool DefaultDiscoverAllSectors = false;

    /// The place of `DefaultSectorCount` in `SectorCounts`; -1 when it is not there.
    int GetDefaultSectorCountIndex() const;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
