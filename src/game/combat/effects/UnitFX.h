#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class ActiveUnit;
class EngineWQD;

/// The base of the effects on a unit's in-sector form: each is shown only while the unit is seen within the band of
/// its class's near and far distances, and hands what it shows back to the pools when it is hidden.
class UnitFX : public Component {
public:
    /// The unit exists, is within the band and may show effects.
    virtual bool ShouldBeActive();

    bool IsActive() const { return isActive; }
    /// A change recycles what is shown and, on activation, shows it again.
    void SetIsActive(bool value);
    Ref<ActiveUnit> GetActiveUnit() const { return activeUnit; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Within the band of the damage effects; the near and far limits keep it from flickering at the edge.
    bool InDrawRange() const;

protected:
    /// After the in-sector form and the engine have been found.
    virtual void awake() {}
    /// Each frame after the active flag has been refreshed.
    virtual void update() {}
    /// The effect has just become active.
    virtual void OnActive() {}
    /// On every change of the active flag, before `OnActive`.
    virtual void RecycleObjects() {}

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Ref<ActiveUnit> activeUnit;
    Ref<EngineWQD> engine;
    bool isActive = false;
};

} // namespace gatewake
