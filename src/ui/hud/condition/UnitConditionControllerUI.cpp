/*
 * Colours a unit's hull picture and shield bars by comparing its current points with those
 * remembered earlier; a drop starts a flash for that part. Update runs Refresh, which handles the
 * hull, then a switch of the shields on or off, then the single sectors, then the bearing bar. An
 * empty remembered value means no reading yet, so a first reading sets a baseline and does not
 * flash. Assigning another unit or disabling the component empties those values, which keeps one
 * unit's points from being compared with another's.
 */
#include "ui/hud/condition/UnitConditionControllerUI.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(UnitConditionControllerUI);

void UnitConditionControllerUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("DamagedShieldsFlashDuration", DamagedShieldsFlashDuration);
    fields("DamagedShieldsFlashRate", DamagedShieldsFlashRate);
    fields("DamagedShieldsFlashThreshold", DamagedShieldsFlashThreshold);
    fields("DamageShieldFlashColor", DamageShieldFlashColor);
    fields("HullWidget", HullWidget, Optional);
    fields("ShieldBarBearingTransform", ShieldBarBearingTransform, Optional);
    fields("ShieldBarWidgets", ShieldBarWidgets);
    fields("UpdateHullWidgetTextureName", UpdateHullWidgetTextureName);
    // Bound to the member itself, not through SetLocalUnit, so Refresh has to work with nothing
    // remembered yet.
    fields("LocalUnit", localUnit, Optional);
}

void UnitConditionControllerUI::SetLocalUnit(Unit* value) {
    if (localUnit.Get() == value)
        return;
    localUnit = value;
    // Must come before the new unit's points are stored below, since it clears them along with the
    // flashes.
    forget();
    if (!value || !value->IsValid())
        return;

    localUnitHasShields = hasShieldComponent();
    for (const Ref<Image>& bar : ShieldBarWidgets)
        if (bar)
            bar->GetGameObject().SetActive(localUnitHasShields);
    refreshBearingVisibility();
    if (localUnitHasShields) {
        // Records the starting points, or zeros while the shields are off, so that shields coming
        // on later count as a rise and do not flash.
        rememberShieldPoints();
        SetShieldWidgetsColor();
    }
    const Ref<DestructableUnit> destructable = value->GetDestructable();
    lastKnownHullPoints = destructable ? destructable->GetCurrentHealth() : 0.0f;
    if (UpdateHullWidgetTextureName && HullWidget)
        if (const Ref<EngineWQD> engine = EngineWQD::GetInstance(); engine && engine->GetEngineResources())
            HullWidget->texture = engine->GetEngineResources()->GetUnitThumbnailSpriteOrCargoClassSprite(*value);
    setHullColor();
}

void UnitConditionControllerUI::SetTargetUnit(Unit* value) {
    if (targetUnit.Get() == value)
        return;
    targetUnit = value;
    refreshBearingVisibility();
}

void UnitConditionControllerUI::Refresh() {
    if (!localUnit || !localUnit->IsValid())
        return;
    Unit& unit = *localUnit;

    localUnitHasShields = hasShieldComponent();
    refreshBearingVisibility();
    for (const Ref<Image>& bar : ShieldBarWidgets)
        if (bar && bar->GetGameObject().IsActiveSelf() != localUnitHasShields)
            bar->GetGameObject().SetActive(localUnitHasShields);

    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Ref<DestructableUnit> destructable = unit.GetDestructable();
    if (unitClass && unitClass->GetApplyThumbnailHullColor() && destructable) {
        const float points = destructable->GetCurrentHealth();
        // A first reading or a rise only recolours; a drop, say from 100 to 90, also starts the
        // flash. The new value is stored at once, so one loss starts one flash.
        if (!lastKnownHullPoints || *lastKnownHullPoints != points) {
            if (lastKnownHullPoints && points < *lastKnownHullPoints)
                StartFlashHull();
            lastKnownHullPoints = points;
            setHullColor();
        } else if (flashHullEnabled) {
            // The points are unchanged but the wave moves on, so the colour has to be worked out
            // again.
            setHullColor();
        }
    }
    // Ends the flash even when the block above is skipped, and repaints so that the flash colour
    // does not stay behind.
    if (flashHullEnabled && Time::Now() - flashHullStartTime > DamagedShieldsFlashDuration) {
        StopFlashHull();
        setHullColor();
    }

    if (!unit.GetComponents())
        return;
    const bool hasShields = hasShieldComponent();
    const bool enabled = hasShields && unit.GetShieldEnabled();
    // Acts only when the state differs from the recorded one or none is recorded. Turning on
    // repaints all sectors; turning off ends the flashes first and then paints the engine's
    // NoShieldColor.
    if (!lastShieldsEnabled || *lastShieldsEnabled != enabled) {
        if (enabled) {
            updateShields(true);
        } else {
            StopAllShieldFlashes();
            if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
                SetShieldWidgetsColor(engine->NoShieldColor);
        }
        lastShieldsEnabled = enabled;
    }
    if (hasShields && lastShieldsEnabled.value_or(false)) {
        // Compare first, remember second: with the order reversed, old and new points would be
        // equal and no loss would be noticed.
        updateShields(false);
        rememberShieldPoints();
    }

    if (ShieldBarBearingTransform && targetUnit) {
        const int index = unit.GetShieldIndex(targetUnit->GetTransform().GetPosition());
        // Sector 0 leaves the bar unturned; sector 2 turns it by minus twice
        // DegreesPerShieldPoint.
        ShieldBarBearingTransform->GetTransform().SetLocalRotation(
            Quat::Euler(Vec3(0, 0, -EngineWQD::DegreesPerShieldPoint * index)));
    }
}

void UnitConditionControllerUI::StartFlashHull() {
    flashHullEnabled = true;
    flashHullStartTime = Time::Now();
}

void UnitConditionControllerUI::StopFlashHull() {
    flashHullEnabled = false;
}

// A further loss during a flash restarts its clock. An index outside 0 to 5 throws, because at()
// checks the range.
void UnitConditionControllerUI::StartFlashShield(int index) {
    flashShieldEnabled.at(index) = true;
    flashShieldStartTimes.at(index) = Time::Now();
}

void UnitConditionControllerUI::StopFlashShield(int index) {
    flashShieldEnabled.at(index) = false;
}

void UnitConditionControllerUI::StopFlashShields() {
    flashShieldEnabled.fill(false);
}

void UnitConditionControllerUI::StopAllShieldFlashes() {
    StopFlashShields();
}

void UnitConditionControllerUI::SetShieldWidgetsColor() {
    for (int i = 0; i < ShieldSectors; ++i)
        SetShieldWidgetColor(i);
}

void UnitConditionControllerUI::SetShieldWidgetsColor(const Color& color) {
    for (const Ref<Image>& bar : ShieldBarWidgets)
        if (bar)
            bar->color = color;
}

// The flash colour wins only while the wave is high; in between, the bar shows the engine's colour
// for the sector. With no engine the bar keeps its colour.
void UnitConditionControllerUI::SetShieldWidgetColor(int index) {
    if (flashShieldEnabled.at(index) && isFlashShowing(flashShieldStartTimes.at(index))) {
        SetShieldWidgetColor(index, DamageShieldFlashColor);
        return;
    }
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (engine && localUnit)
        SetShieldWidgetColor(index, engine->GetUnitShieldColor(*localUnit, index));
}

void UnitConditionControllerUI::SetShieldWidgetColor(int index, const Color& color) {
    if (const Ref<Image>& bar = ShieldBarWidgets.at(index))
        bar->color = color;
}

void UnitConditionControllerUI::Awake() {
    refreshBearingVisibility();
}

void UnitConditionControllerUI::Update() {
    Refresh();
}

// The next Refresh then takes new baselines, so points lost while disabled cause no flash.
void UnitConditionControllerUI::OnDisable() {
    forget();
}

void UnitConditionControllerUI::forget() {
    lastKnownHullPoints.reset();
    lastKnownShieldPoints.fill(std::nullopt);
    lastShieldsEnabled.reset();
    StopFlashHull();
    StopAllShieldFlashes();
}

void UnitConditionControllerUI::refreshBearingVisibility() {
    if (ShieldBarBearingTransform)
        ShieldBarBearingTransform->SetActive(localUnit && targetUnit && localUnitHasShields);
}

void UnitConditionControllerUI::setHullColor() {
    if (HullWidget)
        HullWidget->color = hullColor();
}

Color UnitConditionControllerUI::hullColor() const {
    const Ref<UnitClass> unitClass = localUnit ? localUnit->GetUnitClass() : nullptr;
    // A class without hull colouring stays white even during a flash.
    if (!unitClass || !unitClass->GetApplyThumbnailHullColor())
        return Color::White;
    if (flashHullEnabled && isFlashShowing(flashHullStartTime))
        return DamageShieldFlashColor;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetUnitHullColor(*localUnit) : Color::White;
}

// With the defaults, rate 1 and threshold 0.5, the sine passes 0.5 about 0.52 seconds after the
// start and stays above it until the 2-second duration ends, so the flash colour does not show at
// once.
bool UnitConditionControllerUI::isFlashShowing(double startTime) const {
    return std::sin((Time::Now() - startTime) * DamagedShieldsFlashRate) > DamagedShieldsFlashThreshold;
}

// Needs a unit with a component holder; Refresh checks both before calling. A sector is skipped if
// its points are unchanged and it is not flashing, unless force is set.
void UnitConditionControllerUI::updateShields(bool force) {
    const Ref<ShieldComponent> shields = localUnit->GetComponents()->shieldComponent;
    for (int i = 0; i < ShieldSectors; ++i) {
        const float points = shields ? shields->GetShieldPoints(i) : 0.0f;
        const std::optional<float>& known = lastKnownShieldPoints[i];
        if (!force && known && *known == points && !flashShieldEnabled[i])
            continue;
        // If sector 2 had 80 points and now has 65, its flash starts here; afterwards the flag
        // alone keeps the sector redrawn until the duration has passed.
        if (known && points < *known)
            StartFlashShield(i);
        if (flashShieldEnabled[i] && Time::Now() - flashShieldStartTimes[i] > DamagedShieldsFlashDuration)
            StopFlashShield(i);
        SetShieldWidgetColor(i);
    }
}

void UnitConditionControllerUI::rememberShieldPoints() {
    const Ref<UnitComponentHolder> holder = localUnit->GetComponents();
    const Ref<ShieldComponent> shields = holder ? holder->shieldComponent : nullptr;
    const bool enabled = localUnit->GetShieldEnabled();
    for (int i = 0; i < ShieldSectors; ++i)
        lastKnownShieldPoints[i] = shields && enabled ? shields->GetShieldPoints(i) : 0.0f;
}

bool UnitConditionControllerUI::hasShieldComponent() const {
    const Ref<UnitComponentHolder> holder = localUnit ? localUnit->GetComponents() : nullptr;
    return holder && holder->shieldComponent;
}

} // namespace gatewake
