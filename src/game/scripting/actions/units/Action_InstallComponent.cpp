/*
 * Fits a component into a named bay of a unit, then powers, charges and arms it. Execute first
 * settles the unit, its holder and the bay, and logs and stops before changing anything when one
 * of them or the component class is absent. The later steps are independent of each other:
 * ammunition and the HUD refresh do not wait on the installed component. Only the unit passes
 * through a savegame.
 */
#include "game/scripting/actions/units/Action_InstallComponent.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_InstallComponent);

void Action_InstallComponent::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("TargetUnit", TargetUnit, Optional);
    fields("ComponentClass", componentClass, Optional);
    fields("BayName", BayName);
    fields("AutoChargeComponent", AutoChargeComponent);
    fields("AddAmmoIfPossible", AddAmmoIfPossible);
    keep(fields, targetUnitId);
}

void Action_InstallComponent::keepIds() {
    note(TargetUnit, targetUnitId);
}

void Action_InstallComponent::Execute() {
    const Ref<Unit> unit = current(TargetUnit, targetUnitId);
    // A missing unit yields a null holder, so the one test below covers both, and unit can be
    // dereferenced freely after it.
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    if (!holder || !componentClass) {
        Log::Error("Cannot install component. Unit does not support component or component no specified");
        return;
    }
    const Ref<ComponentBay> bay = holder->GetBayByName(BayName);
    if (!bay) {
        Log::Error("Cannot install component. Bay \"{0}\" is unknown", BayName);
        return;
    }
    const Ref<ComponentBase> installed = bay->InstallComponent(*componentClass);
    // The install may hand back nothing; power and charge are then skipped, but the steps below
    // still run.
    if (installed) {
        installed->SetUserPowered(true);
        if (AutoChargeComponent)
            installed->RechargeFull();
    }
    // This looks at the requested class, not at the component installed.
    if (AddAmmoIfPossible && componentClass.As<ProjectileTurretClass>())
        holder->AddDefaultProjectileAmmo(1, true);
    const Ref<EngineWQD> game = engine();
    const Ref<HudScreen> hud = game ? game->GetHud() : nullptr;
    // The HUD is refreshed last, once the bay's content is settled, and only for the unit the
    // player is in.
    if (hud && unit->IsPlayerCurrentUnit()) {
        hud->RefreshTurretGrid();
        hud->UpdateTractorTurretRef();
    }
}

void Action_InstallComponent::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    // The class, bay name and flags are not written, so ReadBinary leaves them as they stand.
    BinaryWriterExtensions::WriteUnitId(writer, current(TargetUnit, targetUnitId).Get());
}

void Action_InstallComponent::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
