/*
 * Adds a small step to the spectator's elevation at each click of the button, which is found at
 * creation and listened to from the start.
 */
#include "ui/hud/camera/ElevateCameraButton.h"

#include "game/combat/effects/UnitSpectator.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"

namespace gatewake {

GATEWAKE_COMPONENT(ElevateCameraButton);

void ElevateCameraButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Change", Change);
    fields("hudButton", hudButton, Optional);
}

void ElevateCameraButton::ButtonClick() {
    UnitSpectator* spectator = engine ? engine->unitSpectator.Get() : nullptr;
    if (!spectator)
        return;
    // With `Change` at 30 and a frame of 0.02 seconds, one click adds 0.6.
    spectator->SetCameraElevation(spectator->GetCameraElevation() + Change * Time::Delta());
}

void ElevateCameraButton::Awake() {
    engine = EngineWQD::GetInstance();
    if (!hudButton)
        hudButton = GetComponent<Button>();
}

void ElevateCameraButton::Start() {
    // Second try, for when the engine did not exist yet at creation.
    if (!engine)
        engine = EngineWQD::GetInstance();
    if (hudButton)
        hudButton->Clicked.Subscribe(*this, [this](MouseButton) { ButtonClick(); });
}

} // namespace gatewake
