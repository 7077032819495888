#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class AIGroup;
class Unit;
struct AIGroupSpawnParams;
struct AIGroupSpawnShipParams;

/// Turns the description of a group into a working group in one call: the group, its ships in a row 50 units apart,
/// their components, cargo and names, and a pilot for each. A bad ship entry is logged and skipped.
class AIGroupSpawn {
public:
    /// World units between the ships of the row.
    static constexpr float ShipSpacing = 50;

    static Ref<AIGroup> SpawnGroupFromParams(const AIGroupSpawnParams& params);
    /// Placing the ship in a sector is the caller's; none without a unit class.
    static Ref<Unit> SpawnUnitFromParams(const AIGroupSpawnShipParams& params, const Vec3& position,
                                         const Quat& rotation);
};

} // namespace gatewake
