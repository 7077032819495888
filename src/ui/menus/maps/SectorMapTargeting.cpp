/*
 * Joins the sector map to the HUD's target in both directions. A tap, whether on the map or on a
 * unit's own picture, ends in the HUD's SetCurrentTarget and changes nothing here. The HUD's
 * change event then brings the new target to SectorMapCurrentTargetController, which renames its
 * label at once and moves, sizes and shows the marker late in each frame. Targets set elsewhere in
 * the game reach the map by the same event.
 */
#include "ui/menus/maps/SectorMapTargeting.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/factions/Faction.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/menus/maps/SectorMap.h"
#include "ui/menus/maps/SectorMapItem.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SectorMapUnitSelector);
GATEWAKE_COMPONENT(SectorMapSelectableUnit);
GATEWAKE_COMPONENT(SectorMapCurrentTargetController);

namespace {

Ref<HudScreen> runningHud() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetHud() : nullptr;
}

/// Where the item's picture is on the display, in pixels.
Vec2 picturePosition(const SectorMapItem& item) {
    const Ref<Widget> widget = item.Image ? item.Image->GetComponent<Widget>() : item.GetComponent<Widget>();
    return widget ? widget->GetToScreen().origin : Vec2();
}

} // namespace

// ---- Tap on the map ----

void SectorMapUnitSelector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SectorMap", SectorMap, Optional);
    fields("MaxSelectDistance", MaxSelectDistance);
}

void SectorMapUnitSelector::Awake() {
    button = GetComponent<Selectable>();
    // The click tells which button was used but not where, so the place is read from the pointer
    // as the click arrives.
    if (button)
        button->Clicked.Subscribe(*this, [this](MouseButton) { SelectAt(Input::GetPointerPosition()); });
}

Ref<SectorMapUnitItem> SectorMapUnitSelector::FindNearestItem(std::span<const Ref<SectorMapItem>> items, Vec2 point,
                                                              float maxDistance) {
    Ref<SectorMapUnitItem> best;
    double bestDistance = 0;
    for (const Ref<SectorMapItem>& item : items) {
        if (!item || !item->IsSelectable())
            continue;
        const Ref<SectorMapUnitItem> unitItem = item.As<SectorMapUnitItem>();
        // An item lives until the next rebuild, its unit perhaps not: a gone unit is no target.
        if (!unitItem || !unitItem->Unit || unitItem->Unit->IsDestroyed())
            continue;
        const double distance = (picturePosition(*unitItem) - point).Length();
        // `bestDistance` means nothing until `best` is set, hence the test of `best` first. With a
        // reach of 100 and items at 40, 25 and 25 pixels, the second wins: the third is not
        // strictly nearer. An item at exactly 100 is out of reach.
        if (distance < maxDistance && (!best || distance < bestDistance)) {
            best = unitItem;
            bestDistance = distance;
        }
    }
    return best;
}

void SectorMapUnitSelector::SelectAt(Vec2 point) {
    if (!SectorMap)
        return;
    const Ref<SectorMapUnitItem> nearest = FindNearestItem(SectorMap->GetItems(), point, MaxSelectDistance);
    const Ref<HudScreen> hud = runningHud();
    // A tap with no unit in reach leaves the present target as it is; it does not clear it.
    if (nearest && hud)
        hud->SetCurrentTarget(nearest->Unit.Get());
}

// ---- Tap on a unit ----

void SectorMapSelectableUnit::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Operation("Select", [this] { OnClick(); });
}

void SectorMapSelectableUnit::Awake() {
    button = GetComponent<Button>();
    unitItem = GetComponent<SectorMapUnitItem>();
    if (button)
        button->Clicked.Subscribe(*this, [this](MouseButton) { OnClick(); });
}

void SectorMapSelectableUnit::OnClick() {
    // The unit the player is flying cannot be made its own target by a tap on its picture.
    if (!unitItem || !unitItem->Unit || unitItem->Unit->IsPlayerCurrentUnit())
        return;
    if (const Ref<HudScreen> hud = runningHud())
        hud->SetCurrentTarget(unitItem->Unit.Get());
}

// ---- The target ----

void SectorMapCurrentTargetController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CurrentTargetLabel", CurrentTargetLabel, Optional);
    fields("CurrentTargetFactionRoot", CurrentTargetFactionRoot, Optional);
    fields("CurrentTargetFactionLabel", CurrentTargetFactionLabel, Optional);
    fields("CurrentTargetSprite", CurrentTargetSprite, Optional);
    fields("SectorMap", SectorMap, Optional);
    fields("MinTargetSpriteSize", MinTargetSpriteSize);
}

void SectorMapCurrentTargetController::Start() {
    const Ref<HudScreen> hud = runningHud();
    if (!hud)
        return;
    // The event tells of later changes alone, so a target chosen before the map was opened has to
    // be fetched here.
    CurrentTarget = hud->GetCurrentTarget();
    hud->CurrentTargetChanged.Subscribe(*this,
                                        [this](HudScreen& changed, Ref<Unit>) { onCurrentTargetChanged(changed); });
    // Kept so that OnDestroy unsubscribes from this very HUD, even if the engine has another one,
    // or none, by then.
    subscribedHud = hud;
    RefreshLabel();
}

void SectorMapCurrentTargetController::OnDestroy() {
    if (subscribedHud)
        subscribedHud->CurrentTargetChanged.UnsubscribeAll(*this);
}

void SectorMapCurrentTargetController::onCurrentTargetChanged(HudScreen& hud) {
    CurrentTarget = hud.GetCurrentTarget();
    RefreshLabel();
}

void SectorMapCurrentTargetController::RefreshLabel() {
    if (CurrentTargetLabel)
        CurrentTargetLabel->Text = CurrentTarget ? UnitExtensions::GetFriendlyName(*CurrentTarget, false) : "[None]";
}

void SectorMapCurrentTargetController::LateUpdate() {
    if (!SectorMap || !SectorMap->sector || !CurrentTargetSprite)
        return;
    const Ref<Unit> target = CurrentTarget;
    // Hides the marker both when there is no target and when the target's kind is not drawn at
    // this zoom. The panel's label does not depend on the zoom.
    CurrentTargetSprite->GetGameObject().SetActive(target && SectorMap->ShowUnitAtCurrentZoomLevel(*target));
    if (!target) {
        if (CurrentTargetFactionRoot)
            CurrentTargetFactionRoot->SetActive(false);
        return;
    }
    CurrentTargetSprite->GetTransform().SetLocalPosition(
        SectorMap->ConvertWorldToScreen(target->GetTransform().GetPosition()));
    // The marker grows with the zoom but stops shrinking at the minimum. For a draw size of 4 and
    // a minimum of 35, a conversion of 3 gives 12, so 35 is used; a conversion of 20 gives 80.
    const double side = std::max<double>(MinTargetSpriteSize, SectorMap->GetUnitDrawSize(*target, 1.5f) *
                                                                  SectorMap->WorldToScreenConversion);
    if (const Ref<Widget> widget = CurrentTargetSprite->GetComponent<Widget>())
        widget->Size = {side, side};
    const Ref<Faction> faction = target->GetFaction();
    // A jump gate shows no faction even if it has one, and a unit without a faction hides the
    // panel's part, so `faction` is not null where its name is read.
    const bool showFaction = target->GetUnitType() != UnitType::JumpGate && faction;
    if (CurrentTargetFactionRoot)
        CurrentTargetFactionRoot->SetActive(showFaction);
    if (showFaction && CurrentTargetFactionLabel)
        CurrentTargetFactionLabel->Text = faction->GetLongNameElseShort();
}

} // namespace gatewake
