/*
 * Adds one and the same step to the spectator's distance and elevation at each call, scaled by the
 * frame's length so that the speed does not depend on the frame rate.
 */
#include "ui/hud/camera/ZoomCameraButton.h"

#include "game/combat/effects/UnitSpectator.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ZoomCameraButton);

void ZoomCameraButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Change", Change);
    fields.Operation("OnButtonPressed", [this] { OnButtonPressed(); });
}

void ZoomCameraButton::OnButtonPressed() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    UnitSpectator* spectator = engine ? engine->unitSpectator.Get() : nullptr;
    if (!spectator)
        return;
    // Real time, so that the player can frame the picture while the game is paused.
    const float change = Change * Time::RealDelta();
    // With `Change` at -10 and a frame of 0.02 seconds, both settings fall by 0.2.
    spectator->SetCamUnitDistance(spectator->GetCamUnitDistance() + change);
    spectator->SetCameraElevation(spectator->GetCameraElevation() + change);
}

} // namespace gatewake
