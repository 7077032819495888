#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gatewake {

class EngineWQD;
class UnitClass;

/// A record of a planned batch of ships. Kept for saves; no rule reads it.
class FactionAIBuildInfo {
public:
    /// Scenario time when made.
    double CreationTime = 0;
    int RpCost = 0;
    std::vector<Ref<UnitClass>> unitClasses;

    static FactionAIBuildInfo Create(const EngineWQD& engine);
    std::vector<Ref<UnitClass>>& GetUnitClasses() { return unitClasses; }
    /// "{count} ships. Cost: {rp}".
    std::string ToString() const;
};

} // namespace gatewake
