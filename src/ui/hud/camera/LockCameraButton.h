#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class HudScreen;
class Toggle;

/// The toggle that locks the follow camera onto the HUD's target. It shows the HUD's flag, whoever changed it (the
/// V key does too), so that a click always flips what is shown.
class LockCameraButton : public Component {
public:
    /// The HUD on this object or the nearest ancestor, found at creation.
    Ref<HudScreen> hud;
    /// The toggle on this object, found at creation.
    Ref<Toggle> toggle;

    /// Sets the toggle from the HUD's flag without raising its change.
    void RefreshToggle();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void onToggleChanged(bool value);
};

} // namespace gatewake
