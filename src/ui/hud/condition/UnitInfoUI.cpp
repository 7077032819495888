/*
 * Fills the HUD's target panel in two parts. drawStatic runs only from Refresh and sets what
 * belongs to the chosen unit, such as class text and destination icons; drawChanging also runs
 * from Update and renews distance, speed, colour and marks, redrawing the name only when cargo,
 * faction or fleet has changed. SetForeignUnit resets the remembered values and then calls
 * Refresh. The changing part needs both LocalUnit and a target with an active unit; without them
 * its labels keep their old contents.
 */
#include "ui/hud/condition/UnitInfoUI.h"

#include "game/ai/groups/PlayerFleetController.h"
#include "game/economy/cargo/Cargo.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/UnitNamer.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/UnitConstructionControllerUI.h"
#include "ui/hud/condition/UnitInfoHelper.h"
#include "ui/hud/condition/UnitPathIconsDisplay.h"
#include "ui/menus/maps/SectorIcons.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitInfoUI);

void UnitInfoUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SectorDisplayIcons", SectorDisplayIcons, Optional);
    fields("BountyIcon", BountyIcon, Optional);
    fields("UnitConstructionController", UnitConstructionController, Optional);
    fields("UnitPathIconsDisplay", UnitPathIconsDisplay, Optional);
    fields("ClassLabel", ClassLabel, Optional);
    fields("DistanceLabel", DistanceLabel, Optional);
    fields("InfoRoot", InfoRoot, Optional);
    fields("LocalUnit", LocalUnit, Optional);
    fields("NameLabel", NameLabel, Optional);
    fields("JumpGateNameLabel", JumpGateNameLabel, Optional);
    fields("SpeedLabel", SpeedLabel, Optional);
    fields("SpeedRoot", SpeedRoot, Optional);
    fields("speedValueLerpFaction", speedValueLerpFaction);
}

void UnitInfoUI::SetForeignUnit(Unit* value) {
    if (foreignUnit.Get() == value)
        return;
    foreignUnit = value;
    // Forget the former target's values before Refresh, since drawChanging compares the new unit
    // with them.
    lastTargetFleetIndex.reset();
    lastTargetFaction = nullptr;
    lastUnitSpeedValue = -1;
    cargoLastCount = -1;
    Refresh();
    if (!value)
        return;
    // Refresh has just drawn the name, but drawChanging may have stopped before recording the
    // count. Recording it here avoids a needless redraw.
    if (value->CargoComponent)
        cargoLastCount = value->CargoComponent->Quantity;
    const Ref<UnitClass> unitClass = value->GetUnitClass();
    VarnObjectHelper::SetShown(ClassLabel, unitClass && unitClass->unitType == UnitType::Ship &&
                                               unitClass->shipType == ShipType::Normal);
}

void UnitInfoUI::Refresh() {
    ensureAwake();
    refreshVisibility();
    if (!foreignUnit)
        return;
    // Starts the smoothing from the body's real speed; otherwise the label would climb from the -1
    // set by SetForeignUnit.
    if (!foreignUnit->IsStatic())
        if (const Ref<Rigidbody> body = foreignUnit->GetRBody())
            lastUnitSpeedValue = static_cast<float>(body->GetVelocity().Length());
    drawStatic();
    drawChanging();
}

void UnitInfoUI::Awake() {
    ensureAwake();
}

void UnitInfoUI::Start() {
    Refresh();
}

void UnitInfoUI::Update() {
    refreshVisibility();
    if (foreignUnit)
        drawChanging();
}

// Refresh may be called before Awake, so both come here and whichever is first fetches the engine.
// The lookup is done once, even if it finds none.
void UnitInfoUI::ensureAwake() {
    if (isAwake)
        return;
    engine = EngineWQD::GetInstance();
    isAwake = true;
}

void UnitInfoUI::refreshVisibility() {
    VarnObjectHelper::SetShown(InfoRoot, static_cast<bool>(foreignUnit));
}

void UnitInfoUI::drawStatic() {
    Unit& unit = *foreignUnit;
    // Cleared before drawName passes it to the namer; the class text further down reads it and
    // leaves out the ship name when the flag is set.
    showingShipNameInLabel = false;
    const bool isGate = unit.GetUnitType() == UnitType::JumpGate;
    VarnObjectHelper::SetShown(JumpGateNameLabel, isGate);
    VarnObjectHelper::SetShown(NameLabel, !isGate);
    drawName();
    if (SectorDisplayIcons) {
        // Null for anything but a stable gate with a discovered destination, which hides the
        // icons.
        const Ref<Sector> destination = UnitInfoHelper::GetForeignUnitDiscoveredTargetSector(unit);
        VarnObjectHelper::SetShown(SectorDisplayIcons, static_cast<bool>(destination));
        if (destination) {
            SectorDisplayIcons->SetSector(destination.Get());
            SectorDisplayIcons->Refresh();
        }
    }

    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (unitClass && unitClass->unitType == UnitType::Ship && holder && ClassLabel) {
        std::string text = unit.GetClassAndSeriesName(false);
        if (!showingShipNameInLabel && !holder->GetShipName().empty())
            text += Format(" \"{0}\"", holder->GetShipName());
        ClassLabel->Text = text;
    }
    VarnObjectHelper::SetShown(SpeedRoot, !unit.IsStatic());
}

void UnitInfoUI::drawName() {
    const Ref<Label> label = nameLabelForKind();
    if (!label)
        return;
    const Ref<WorldBase> world = engine ? engine->world : nullptr;
    // Without a world, pilot names are used.
    const bool pilotNames = world ? world->UsePilotNamesAsDesignations : true;
    label->Text = UnitNamer::GetNameWithFactionAndFleet(*foreignUnit, pilotNames, false, showingShipNameInLabel);
}

void UnitInfoUI::drawChanging() {
    if (!LocalUnit || !foreignUnit || !foreignUnit->GetActiveUnit())
        return;
    Unit& unit = *foreignUnit;

    VarnObjectHelper::SetShown(BountyIcon, UnitExtensions::UnitPilotHasBounty(unit));
    if (UnitPathIconsDisplay)
        UnitPathIconsDisplay->SetUnit(&unit);
    if (UnitConstructionController) {
        UnitConstructionController->Unit = foreignUnit;
        UnitConstructionController->ShowOrHideUnderConstruction();
    }

    // Stays empty for a unit the player does not own, and empty differs from index 0 in the
    // comparison below.
    std::optional<int> fleetIndex;
    if (unit.IsOwnedByPlayer() && engine && engine->FleetController)
        fleetIndex = engine->FleetController->GetUnitFleetIndex(unit);
    // One redraw covers every cause, so the first match is enough. If cargo and faction change
    // together, the faction is recorded on a later pass, at the cost of one more redraw.
    if (unit.CargoComponent && unit.CargoComponent->Quantity != cargoLastCount) {
        cargoLastCount = unit.CargoComponent->Quantity;
        drawName();
    } else if (unit.GetFaction() != lastTargetFaction) {
        lastTargetFaction = unit.GetFaction();
        drawName();
    } else if (fleetIndex != lastTargetFleetIndex) {
        drawName();
    }
    // Stored outside the chain: a redraw in any branch also covers a fleet change.
    lastTargetFleetIndex = fleetIndex;

    if (const Ref<Label> label = nameLabelForKind())
        label->color = UnitInfoHelper::GetUnitDisplayColor(unit, LocalUnit->GetFaction().Get());
    if (DistanceLabel)
        DistanceLabel->Text = TextFormattingHelper::FormatDistance(
            static_cast<float>((LocalUnit->GetTransform().GetPosition() - unit.GetTransform().GetPosition()).Length()));
    if (SpeedLabel) {
        // Moves a share of the way to the current speed: at factor 10 and a 0.02-second frame the
        // share is 0.2, so going from 100 towards 200 shows 120 and then 136.
        lastUnitSpeedValue = Lerp(lastUnitSpeedValue, unit.GetCurrentSpeed(), speedValueLerpFaction * Time::Delta());
        SpeedLabel->Text = Format("{0}", RoundToInt(lastUnitSpeedValue));
    }
}

Ref<Label> UnitInfoUI::nameLabelForKind() const {
    if (!foreignUnit)
        return nullptr;
    return foreignUnit->GetUnitType() == UnitType::JumpGate ? JumpGateNameLabel : NameLabel;
}

} // namespace gatewake
