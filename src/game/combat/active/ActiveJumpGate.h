#pragma once

#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Component.h"

namespace gatewake {

class JumpGate;
class Unit;

/// The trigger of a jump gate's in-sector form: the local player's ship that flies in nose first waits for the jump.
class ActiveJumpGate : public Component, public PhysicsListener {
public:
    /// Seconds of game time before the player may enter a gate again.
    static constexpr float PlayerGateEntryCooldown = 3;

    /// Also used by the developer tools.
    static void OnEnteredByPlayerUnit(JumpGate& jumpGate, Unit& playerUnit);

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace gatewake
