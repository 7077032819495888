#pragma once

#include "game/factions/ai/FactionAIBase.h"

namespace gatewake {

/// The AI of a navy; its behaviour follows the faction's type.
class FactionAINavy : public FactionAIBase {
public:
    FactionAIType GetAIType() const override { return FactionAIType::Navy; }
};

} // namespace gatewake
