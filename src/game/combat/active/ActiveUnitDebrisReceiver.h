#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Component.h"

namespace gatewake {

class ActiveUnit;
class EngineWQD;
class Unit;

/// On the player's ship: debris that its tractor beam tows into this trigger is scrapped for salvage money and
/// scrap metal in the hold.
class ActiveUnitDebrisReceiver : public Component, public PhysicsListener {
private:
    /// Logs an error without an in-sector form on this object or above it.
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    /// Pays the player and fills the hold; nothing without scrap or a cargo bay.
    void scrap(Unit& debrisUnit, int scrapQuantity, EngineWQD& engine);

    Ref<ActiveUnit> activeUnit;
};

} // namespace gatewake
