#pragma once

#include "game/factions/ai/FactionAIBase.h"

namespace gatewake {

/// The AI of a mining faction; its behaviour follows the faction's type.
class FactionAIMiner : public FactionAIBase {
public:
    FactionAIType GetAIType() const override { return FactionAIType::Miner; }
};

} // namespace gatewake
