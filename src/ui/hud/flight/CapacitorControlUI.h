#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class EngineWQD;
class GameObject;
class HudScreenUI;

/// The low-capacitor warning of the HUD: shows its objects as soon as a changing charge falls below the lower
/// threshold, and hides them once the charge has stood at full for a while.
class CapacitorControlUI : public Component {
public:
    /// Seconds the charge must stand still at full before the warning hides.
    static constexpr float FullChargeWait = 2;

    /// Shown and hidden together; they start inactive in the scene.
    std::vector<Ref<GameObject>> HideableObjects;

    void Describe(Fields& fields) override;

    /// The player unit's capacitor charge, 0..1; 1 without a player unit or capacitor.
    float GetCapacitorNormalizedValue() const;
    void SetHideableObjectsActive(bool active);
    bool IsVisible() const { return visible; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<EngineWQD> engine;
    /// The full-charge wait runs.
    bool expire = false;
    /// Game clock: when the full-charge wait ends.
    double expiryTime = 0;
    Ref<HudScreenUI> hud;
    float lastCapacitorValue = 1;
    /// The objects were last shown.
    bool visible = false;
};

} // namespace gatewake
