#pragma once

#include "platform/core/Ref.h"

#include <memory>

namespace gatewake {

class UnitClass;

/// One ship of a skirmish line-up.
struct SkirmishShipItem {
    Ref<UnitClass> unitClass;
    /// The ship the player will fly.
    bool IsPlayer = false;

    static std::shared_ptr<SkirmishShipItem> FromUnitClass(Ref<UnitClass> unitClass, bool isPlayer);
    /// The same class and player flag.
    std::shared_ptr<SkirmishShipItem> Clone() const;
};

using SkirmishShipItemRef = std::shared_ptr<SkirmishShipItem>;

} // namespace gatewake
