#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class JumpGate;
class Sector;
class Unit;

/// The player's passage through a wormhole while its animation plays: made at gate entry, dropped at the exit.
struct JumpGateEntryData {
    Ref<Sector> TargetScene;
    /// The gate that was entered.
    Ref<JumpGate> Gate;
    /// The unit that goes through: the player's own, or the carrier the player rides on autopilot.
    Ref<Unit> JumpGateUserUnit;

    JumpGateEntryData() = default;
    JumpGateEntryData(Ref<JumpGate> gate, Ref<Sector> targetScene, Ref<Unit> jumpGateUserUnit)
        : TargetScene(targetScene), Gate(gate), JumpGateUserUnit(jumpGateUserUnit) {}
};

} // namespace gatewake
