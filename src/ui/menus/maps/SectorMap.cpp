#include "ui/menus/maps/SectorMap.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorMapSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetParts.h"
#include "ui/menus/maps/MapLabelLayout.h"
#include "ui/menus/maps/MapScrolling.h"
#include "ui/menus/maps/SectorMapItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeindex>

namespace gatewake {

GATEWAKE_COMPONENT(SectorMap);

namespace {

/// The game's value unless a running game names another.
float unimportantZoomLevel() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (engine) {
        const Ref<SectorMapSettings> settings = engine->GetGameSettings().sectorMapSettings;
        if (settings)
            return settings->UnimportantZoomLevel;
    }
    return SectorMapSettings().UnimportantZoomLevel;
}

} // namespace

void SectorMap::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("UnitSizeMultiplier", UnitSizeMultiplier);
    fields("MapAreaBorderPercent", MapAreaBorderPercent);
    fields("MapAreaTransform", MapAreaTransform, Optional);
    fields("MapScrollRect", MapScrollRect, Optional);
    fields("ShowLabelsZoomLevel", ShowLabelsZoomLevel);
    fields("UnitWidgetsRoot", UnitWidgetsRoot, Optional);
    fields("ScanRangeItemsRoot", ScanRangeItemsRoot, Optional);
    fields("MinPlayerUnitDrawSize", MinPlayerUnitDrawSize);
}

Vec3 SectorMap::ConvertWorldToScreen(const Vec3& worldPosition) const {
    const Vec3 origin = sector ? sector->GetTransform().GetPosition() : Vec3();
    const double c = WorldToScreenConversion;
    return {(worldPosition.x - origin.x) * c, (worldPosition.z - origin.z) * c, 0};
}

Vec3 SectorMap::ConvertScreenToWorld(const Vec3& screenPosition) const {
    const Vec3 origin = sector ? sector->GetTransform().GetPosition() : Vec3();
    const double c = WorldToScreenConversion;
    return {screenPosition.x / c + origin.x, origin.y, screenPosition.y / c + origin.z};
}

float SectorMap::GetMapWorldRadius() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const float gateDistance = engine && engine->world ? engine->world->GateDistance : WorldBase().GateDistance;
    return gateDistance * MapAreaBorderPercent;
}

void SectorMap::UpdateMapSize() {
    if (!MapAreaTransform)
        return;
    // The player's own ship may have flown out past the map's edge; the area then reaches out to it, so that it can
    // still be brought to the middle of the view.
    double reach = GetMapWorldRadius();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (const Ref<Unit> own = engine ? engine->GetLocalUnit() : nullptr; own && sector && own->GetSector() == sector) {
        const Vec3 offset = own->GetTransform().GetPosition() - sector->GetTransform().GetPosition();
        reach = std::max({reach, std::abs(offset.x), std::abs(offset.z)});
    }
    const double side = 2.0 * reach * WorldToScreenConversion;
    // The view pans the area only within the area's size, so the area reaches half a view past the sector on
    // every side: any point of the sector, the player's ship above all, can then be brought to the middle of the
    // view, also zoomed so far out that the whole sector is smaller than the view.
    const Vec2 view = MapScrollRect ? MapScrollRect->GetWidget().GetRect().Size() : Vec2();
    MapAreaTransform->Size = {side + view.x, side + view.y};
    applyPendingMapAreaPosition();
}

Vec3 SectorMap::GetMapAreaPosition() const {
    if (pendingMapAreaPosition)
        return *pendingMapAreaPosition;
    if (MapScrollRect && MapAreaTransform) {
        const Vec2 centre = MapScrolling::GetCentreOffset(*MapScrollRect, *MapAreaTransform);
        return {centre.x, centre.y, 0};
    }
    return MapAreaTransform ? MapAreaTransform->GetTransform().GetLocalPosition() : Vec3();
}

void SectorMap::SetMapAreaPosition(const Vec3& position) {
    if (!MapAreaTransform)
        return;
    if (!MapScrollRect) {
        MapAreaTransform->GetTransform().SetLocalPosition(position);
        return;
    }
    // The view clamps by the content's size at the last layout; after a change of zoom that is a frame old, so
    // the position is given again until the layout has caught up.
    pendingMapAreaPosition = position;
    pendingFrames = PendingPositionFrames;
    applyPendingMapAreaPosition();
}

void SectorMap::applyPendingMapAreaPosition() {
    if (!pendingMapAreaPosition || !MapScrollRect || !MapAreaTransform)
        return;
    // The player's drag wins over a position still waiting for the range, which would pull the map back against
    // the pointer.
    if (MapScrollRect->IsDragging()) {
        pendingMapAreaPosition.reset();
        return;
    }
    MapScrolling::SetCentreOffset(*MapScrollRect, MapAreaTransform->Size,
                                  {pendingMapAreaPosition->x, pendingMapAreaPosition->y});
    if (--pendingFrames <= 0)
        pendingMapAreaPosition.reset();
}

// The area's position is where its middle lies from the view's middle, so the view's middle shows the area's point
// opposite it: the area moves left to bring a point on its right into view.
Vec3 SectorMap::GetViewWorldPosition() const {
    return ConvertScreenToWorld(-GetMapAreaPosition());
}

void SectorMap::SetViewWorldPosition(const Vec3& worldPosition) {
    SetMapAreaPosition(-ConvertWorldToScreen(worldPosition));
}

void SectorMap::CenterOnLocalUnit() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetLocalUnit() : nullptr;
    if (unit)
        SetViewWorldPosition(unit->GetTransform().GetPosition());
}

float SectorMap::GetUnitDrawSize(const Unit& unit, float sizeMultiplier) const {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const float radius = unitClass ? unitClass->GetShieldRingRadius() : 0;
    return 2 * radius * UnitSizeMultiplier * sizeMultiplier;
}

Vec3 SectorMap::GetUnitDrawSizes(const Unit& unit, float sizeMultiplier) const {
    const float size = GetUnitDrawSize(unit, sizeMultiplier);
    return {size, size, 0};
}

bool SectorMap::ShowUnitAtCurrentZoomLevel(const Unit& unit) const {
    const UnitType type = unit.GetUnitType();
    if (type == UnitType::Station || type == UnitType::JumpGate || CurrentTarget == &unit)
        return true;
    return WorldToScreenConversion >= unimportantZoomLevel();
}

bool SectorMap::ShouldShowScanRangeItemForUnit(const Unit* unit) const {
    return unit && unit->GetComponents() && unit->IsPlayerOrAllied();
}

void SectorMap::AddItem(SectorMapItem& item) {
    mapItems.emplace_back(&item);
}

void SectorMap::ClearItems() {
    for (const Ref<SectorMapItem>& item : mapItems) {
        if (!item)
            continue;
        item->GetGameObject().SetActive(false);
        itemCache.push_back(item);
    }
    mapItems.clear();
}

void SectorMap::RepositionWidgets() {
    for (const Ref<SectorMapItem>& item : mapItems)
        if (item)
            item->Reposition();
    layOutUnitNames();
}

void SectorMap::layOutUnitNames() {
    MapLabelLayout layout;
    // The names keep inside the view, which shows the area's point opposite its pan from the middle: a gate at the
    // edge of the view is named on its inner side.
    if (MapScrollRect) {
        const Vec3 pan = GetMapAreaPosition();
        layout.KeepWithin({{-pan.x, -pan.y}, MapScrollRect->GetWidget().GetRect().Size()});
    }
    std::vector<SectorMapUnitItem*> named;
    for (const Ref<SectorMapItem>& item : mapItems) {
        SectorMapUnitItem* unitItem = unitItems.Of(item).Get();
        if (!unitItem || !unitItem->GetGameObject().IsActiveSelf() || !unitItem->Image)
            continue;
        const Vec3 at = unitItem->GetTransform().GetLocalPosition();
        if (const Ref<Widget> picture = PartsOf(unitItem->Image->GetGameObject()).widget)
            layout.AddMark({{at.x, at.y}, picture->Size});
        if (unitItem->ShowLabel && unitItem->UnitNameLabel)
            named.push_back(unitItem);
    }
    for (SectorMapUnitItem* item : named) {
        const Ref<Widget> label = PartsOf(item->UnitNameLabel->GetGameObject()).widget;
        const Ref<Widget> picture = PartsOf(item->Image->GetGameObject()).widget;
        if (!label || !picture)
            continue;
        // The text stands centred in its widget, so the text's own box is what must keep clear.
        const Vec2 text{std::min(label->Size.x, item->UnitNameLabel->MeasurePreferred(-1, 1).x), label->Size.y};
        const Vec2 half = picture->Size / 2;
        const double gap = SectorMapUnitItem::LabelGap;
        const std::array<Vec2, 4> offsets{
            Vec2{0, -half.y - gap - text.y / 2},
            Vec2{0, half.y + gap + text.y / 2},
            Vec2{half.x + gap + text.x / 2, 0},
            Vec2{-half.x - gap - text.x / 2, 0},
        };
        const Vec3 at = item->GetTransform().GetLocalPosition();
        const Vec2 offset = layout.Place({at.x, at.y}, text, offsets);
        label->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    }
}

Ref<SectorMapItem> SectorMap::CreateAndActivateItemWidget(GameObject& itemTemplate) {
    const Ref<SectorMapItem> item = GetNewItemWidget(itemTemplate);
    if (item)
        item->GetGameObject().SetActive(true);
    return item;
}

Ref<SectorMapItem> SectorMap::GetNewItemWidget(GameObject& itemTemplate) {
    Ref<SectorMapItem> item = GetMapItemFromCache(itemTemplate);
    if (!item) {
        const Ref<GameObject> made = InstantiateInactive(Ref<GameObject>(&itemTemplate));
        item = made ? made->GetComponent<SectorMapItem>() : nullptr;
    }
    if (!item)
        return {};
    item->SectorMap = this;
    const bool isScanRange = static_cast<bool>(item.As<SectorMapScanRangeItem>());
    const Ref<GameObject> root = isScanRange ? ScanRangeItemsRoot : UnitWidgetsRoot;
    item->GetGameObject().SetParent(root, Keep::LocalPose);
    return item;
}

Ref<SectorMapItem> SectorMap::GetMapItemFromCache(GameObject& itemTemplate) {
    const Ref<SectorMapItem> wanted = itemTemplate.GetComponent<SectorMapItem>();
    if (!wanted)
        return {};
    const SectorMapItem& wantedItem = *wanted;
    const std::type_index wantedClass = typeid(wantedItem);
    for (auto it = itemCache.begin(); it != itemCache.end(); ++it) {
        if (!*it)
            continue;
        const SectorMapItem& cached = **it;
        if (std::type_index(typeid(cached)) != wantedClass)
            continue;
        const Ref<SectorMapItem> found = *it;
        itemCache.erase(it);
        return found;
    }
    return {};
}

} // namespace gatewake
