#include "ui/hud/camera/LockCameraButton.h"

#include "game/engine/interface/HudScreen.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Toggle.h"

namespace gatewake {

GATEWAKE_COMPONENT(LockCameraButton);

void LockCameraButton::RefreshToggle() {
    if (!hud || !toggle)
        return;
    const bool locked = hud->GetLockCameraToTarget();
    if (toggle->IsOn() != locked)
        toggle->SetOnSilently(locked);
}

void LockCameraButton::Awake() {
    hud = GetComponentInParent<HudScreen>();
    toggle = GetComponent<Toggle>();
    if (toggle)
        toggle->ValueChanged.Subscribe(*this, &LockCameraButton::onToggleChanged);
}

void LockCameraButton::Start() {
    RefreshToggle();
}

void LockCameraButton::OnEnable() {
    RefreshToggle();
}

void LockCameraButton::Update() {
    // The V key changes the flag behind the toggle's back; showing the flag keeps the next click a real flip.
    RefreshToggle();
}

void LockCameraButton::onToggleChanged(bool value) {
    if (hud)
        hud->SetLockCameraToTarget(value);
}

} // namespace gatewake
