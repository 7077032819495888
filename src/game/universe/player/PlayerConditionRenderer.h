#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class HullConditionRenderer;
class ShieldRing;
class Unit;

/// Shows the hull plate and the shield ring around the player's ship only while it is damaged or its shield is not
/// full.
class PlayerConditionRenderer : public Component {
public:
    /// Binds both renderers to the unit and switches them off.
    void SetUnit(Unit* value);
    /// Enables both renderers exactly while rendering.
    void SetStates();
    bool ShouldRender() const;

private:
    void Awake() override;
    void Update() override;

    void findRenderers();

    Ref<HullConditionRenderer> hullRenderer;
    bool isRendering = false;
    Ref<ShieldRing> shieldRenderer;
    Ref<Unit> unit;
};

} // namespace gatewake
