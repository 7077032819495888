/*
 * Holds the cargo the button stands for and shows the icon that the engine's resources give for
 * its cargo class.
 */
#include "ui/hud/QuickTractorButton.h"

#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace gatewake {

GATEWAKE_COMPONENT(QuickTractorButton);

void QuickTractorButton::Describe(Fields& fields) {
    fields("Button", Button);
    fields("CargoIconImage", CargoIconImage, Optional);
}

// Null is stored as well and so drops the previous cargo, but the icon keeps its last picture. It
// also stays unchanged while there is no engine or no resources.
void QuickTractorButton::SetCargoComponent(Cargo* cargo) {
    cargoComponent = cargo;
    if (!cargo || !CargoIconImage)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (resources)
        CargoIconImage->texture = resources->GetCargoSpriteOrDefault(cargo->GetCargoClass().Get());
}

} // namespace gatewake
