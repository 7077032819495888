#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class EngineWQD;
class Unit;

/// Gives every defence turret unit an AI group and pilot of its own, from the engine's templates.
class TurretControllerSpawner : public Component {
public:
    /// Turret groups attack whatever they may.
    static constexpr float TurretGroupAggression = 1;

    void SpawnTurretGroups(EngineWQD& engine);
    /// A unit that already has an AI pilot is left alone.
    static void CreateTurretGroupAndController(Unit& unit);
};

} // namespace gatewake
