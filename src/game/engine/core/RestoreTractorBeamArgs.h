#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class TractorTurretComponent;
class Unit;

/// A tractor target to grab again once the player's ship has come out of a wormhole.
struct RestoreTractorBeamArgs {
    /// Game clock (`Time::Now`), seconds. Set while time stands still, so the wait counts from the exit.
    double InitTime = 0;
    Ref<Unit> TargetUnit;
    Ref<TractorTurretComponent> TractorTurret;
};

} // namespace gatewake
