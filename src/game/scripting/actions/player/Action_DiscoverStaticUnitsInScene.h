#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <vector>

namespace gatewake {

/// Shows the player's faction the stations and other fixed units of some sectors, or of the whole game.
class Action_DiscoverStaticUnitsInScene : public EngineAction {
public:
    bool AllScenes = false;
    std::vector<Ref<Sector>> Sectors;

    void Describe(Fields& fields) override;
    void Execute() override;

protected:
    void keepIds() override;

private:
    std::vector<int> sectorIds;
};

} // namespace gatewake
