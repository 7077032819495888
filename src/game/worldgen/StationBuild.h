#pragma once

#include "game/util/collections/IWeighted.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class Faction;
class Sector;
class UnitClass;

/// A proposal of the station planner: which station class a faction builds next, where, and with what priority.
class StationBuild : public IWeighted {
public:
    Ref<Sector> sector;
    /// World units.
    Vec3 Position;
    Ref<UnitClass> unitClass;
    Ref<Faction> faction;
    float Weight = 0;

    float GetWeight() const override { return Weight; }
};

} // namespace gatewake
