#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// What the save writer stores beyond the player's own game.
class SaveGameSettings : public Component {
public:
    /// Also the statistics of factions other than the player's.
    bool SaveStatsForAIFactions = false;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
