#pragma once

#include "game/factions/ai/FactionAIBase.h"

namespace gatewake {

/// The AI of a faction that only flies warships and stealth ships.
class FactionAIPatroller : public FactionAIBase {
public:
    FactionAIType GetAIType() const override { return FactionAIType::Patroller; }
    /// Warship and stealth.
    std::optional<UnitPurpose> GetSpecificUnitPurpose() const override;
};

} // namespace gatewake
