/*
 * Places, turns, sizes and shows the items of the sector map. Reposition is the common path: it
 * asks the virtual ShouldShowSprite, then lets OnReposition combine the item's rotation, world
 * position and size with the map's zoom. Grid lines, scan ranges and units differ mainly in the
 * answers they give to those virtual questions. Refresh does the rarer work, which for a unit
 * means its name, picture, colours and least size. Positions and zoom come from the SectorMap that
 * handed the item out, so that reference has to be set first.
 */
#include "ui/menus/maps/SectorMapItem.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Quat.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetParts.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/menus/maps/SectorMap.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SectorMapItem);
GATEWAKE_COMPONENT(SectorMapGridLineItem);
GATEWAKE_COMPONENT(SectorMapScanRangeItem);
GATEWAKE_COMPONENT(SectorMapUnitItem);

// ---- Every item ----

void SectorMapItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Image", Image, Optional);
}

void SectorMapItem::Refresh() {
    Reposition();
}

// A hidden item skips the placing work. One that comes back is placed and sized before it turns
// active, so it does not appear where it last stood.
void SectorMapItem::Reposition() {
    const bool shown = ShouldShowSprite();
    if (shown)
        OnReposition();
    GetGameObject().SetActive(shown);
}

// The result is a local position in map units, measured from the sector's centre. With the sector
// at x 1000, a unit at x 1100 and a zoom of 0.5, the item lands at x 50. Without a map it stays
// where it is.
void SectorMapItem::PlaceAtWorldPosition(const Vec3& worldPosition) {
    if (SectorMap)
        GetTransform().SetLocalPosition(SectorMap->ConvertWorldToScreen(worldPosition));
}

// The rotation goes to the picture's transform, the position to the item's own. Overrides call
// this first and then build on the picture size it has set.
void SectorMapItem::OnReposition() {
    if (Image)
        Image->GetTransform().SetLocalRotation(Quat::Euler(GetRotation()));
    PlaceAtWorldPosition(GetWorldPosition());
    // No size means that the picture keeps the one it has.
    std::optional<Vec2> size = GetSize();
    if (!size)
        return;
    // The zoom has to come before the minimum, because minDrawSize is in map units. A picture of
    // 30 world units at zoom 0.5 becomes 15, and a minimum of 30 then lifts it back to 30; in the
    // other order it would end at 15.
    if (RealWorldSize() && SectorMap)
        *size = *size * static_cast<double>(SectorMap->WorldToScreenConversion);
    if (minDrawSize > 0)
        *size = {std::max<double>(size->x, minDrawSize), std::max<double>(size->y, minDrawSize)};
    if (const Ref<Widget> picture = Image ? PartsOf(Image->GetGameObject()).widget : nullptr)
        picture->Size = *size;
}

// ---- Grid lines ----

void SectorMapGridLineItem::Describe(Fields& fields) {
    SectorMapItem::Describe(fields);
    fields("Orientation", Orientation);
    fields("WorldPosition", WorldPosition);
}

std::optional<Vec2> SectorMapGridLineItem::GetSize() const {
    const Ref<Widget> picture = Image ? PartsOf(Image->GetGameObject()).widget : nullptr;
    // The thickness is the picture's own width, which OnReposition then writes back. It stays
    // constant over the frames only because RealWorldSize is false here; scaled by the zoom, it
    // would shrink or grow at every call.
    const double thickness = picture ? picture->Size.x : 1;
    const double length = SectorMap ? 2.0 * SectorMap->GetMapWorldRadius() : 0;
    return Vec2{thickness, length};
}

// GetSize gives a line that stands upright, its length along y, so only the horizontal one needs a
// quarter turn.
Vec3 SectorMapGridLineItem::GetRotation() const {
    return Orientation == OrientationMode::Horizontal ? Vec3(0, 0, 90) : Vec3();
}

// ---- Scan ranges ----

void SectorMapScanRangeItem::Describe(Fields& fields) {
    SectorMapItem::Describe(fields);
    fields("Unit", Unit, Optional);
}

// ScanRange is a radius, so it is doubled, and the zoom is applied later in OnReposition: a range
// of 100 gives 200 here and 100 map units at zoom 0.5.
std::optional<Vec2> SectorMapScanRangeItem::GetSize() const {
    const Ref<UnitComponentHolder> holder = Unit ? Unit->GetComponents() : nullptr;
    const double diameter = holder ? 2.0 * holder->ScanRange : 0;
    return Vec2{diameter, diameter};
}

Vec3 SectorMapScanRangeItem::GetWorldPosition() const {
    return Unit ? Unit->GetTransform().GetPosition() : Vec3();
}

// The map decides which units qualify; the tests before it keep a missing unit or map from being
// used.
bool SectorMapScanRangeItem::ShouldShowSprite() const {
    return Unit && SectorMap && SectorMap->ShouldShowScanRangeItemForUnit(Unit.Get());
}

// ---- Units ----

void SectorMapUnitItem::Describe(Fields& fields) {
    SectorMapItem::Describe(fields);
    fields("Unit", Unit, Optional);
    fields("UnitNameLabel", UnitNameLabel, Optional);
    fields("AttitudeMark", AttitudeMark, Optional);
    fields("ShipMark", ShipMark, Optional);
    fields("StationMark", StationMark, Optional);
    fields("TurretMark", TurretMark, Optional);
    fields("UpdateImageSpriteEnabled", UpdateImageSpriteEnabled);
}

// Without a unit the base call has already hidden the item through ShouldShowSprite, and nothing
// else is touched.
void SectorMapUnitItem::Refresh() {
    SectorMapItem::Refresh();
    if (!Unit)
        return;
    // The unit that the player is flying cannot be selected on the map.
    SetIsSelectable(!Unit->IsPlayerCurrentUnit());
    if (UnitNameLabel)
        UnitNameLabel->Text = UnitExtensions::GetFriendlyName(*Unit, false);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (UpdateImageSpriteEnabled && engine) {
        // Only an Image carries a texture; a picture of another Graphic kind skips this and is
        // just tinted below.
        if (const Ref<gatewake::Image> picture = Image.As<gatewake::Image>()) {
            if (engine->GetEngineResources())
                picture->texture =
                    engine->GetEngineResources()->GetUnitClassThumbnailSpriteOrDefault(Unit->GetUnitClass().Get());
        }
        const UnitType type = Unit->GetUnitType();
        // Only ships and stations take a colour from the hostility between their faction and the
        // local one. Other kinds, such as asteroids and gates, get white and no mark.
        const bool byAttitude = type == UnitType::Ship || type == UnitType::Station;
        const Color color =
            byAttitude ? engine->GetFactionHostilityColor(Unit->GetFaction().Get(), engine->GetLocalFaction().Get())
                       : Color::White;
        if (Image)
            GraphicExtensions::SetColor(*Image, color);
        if (AttitudeMark) {
            AttitudeMark->GetGameObject().SetActive(byAttitude);
            GraphicExtensions::SetColor(*AttitudeMark, color);
            const Ref<gatewake::Image> mark = AttitudeMark.As<gatewake::Image>();
            // With no shape for this kind, the mark keeps the texture it has.
            if (const Ref<Texture> shape = markFor(*Unit); mark && shape)
                mark->texture = shape;
        }
    }
    // Takes effect at the next Reposition, since the one in this method has already run. The zero
    // matters too: items are reused from the map's cache, and it clears a minimum left by an
    // earlier unit.
    minDrawSize = SectorMap && Unit->IsPlayerCurrentUnitOrRoot() ? SectorMap->MinPlayerUnitDrawSize : 0;
}

Ref<Texture> SectorMapUnitItem::markFor(const gatewake::Unit& unit) const {
    switch (unit.GetUnitType()) {
    case UnitType::Ship:
        return ShipMark;
    // Turrets are stations by type and are told apart only by their class; a station without a
    // class takes the ordinary station mark.
    case UnitType::Station: {
        const Ref<UnitClass> unitClass = unit.GetUnitClass();
        return unitClass && unitClass->IsTurret() ? TurretMark : StationMark;
    }
    default:
        return nullptr;
    }
}

// The base call comes first because the name's place below depends on the picture size it sets.
void SectorMapUnitItem::OnReposition() {
    SectorMapItem::OnReposition();
    // The mark turns only when ShipMark is set, that is, when the template brings a ship shape for
    // it.
    if (AttitudeMark && ShipMark && Unit && Unit->GetUnitType() == UnitType::Ship)
        AttitudeMark->GetTransform().SetLocalRotation(Quat::Euler(GetRotation()));
    if (!UnitNameLabel || !Unit)
        return;
    UnitNameLabel->GetGameObject().SetActive(ShowLabel);
    // The name hangs just under the picture, whose size follows the zoom, so that it never lies across it.
    const Ref<Widget> picture = Image ? PartsOf(Image->GetGameObject()).widget : nullptr;
    const Ref<Widget> label = PartsOf(UnitNameLabel->GetGameObject()).widget;
    // Both positions are centres, hence half of each height. A picture 30 high and a label 20 high
    // give -27: the label's top edge is at -17, two units below the picture's edge at -15.
    // SectorMap may afterwards move the name to another side to avoid overlaps.
    if (ShowLabel && picture && label)
        label->GetTransform().SetLocalPosition({0, -(picture->Size.y + label->Size.y) / 2 - LabelGap, 0});
}

// In world units, since RealWorldSize stays true: a display radius of 5 with a UnitSizeMultiplier
// of 3 gives 30 on each side before the zoom.
std::optional<Vec2> SectorMapUnitItem::GetSize() const {
    if (!Unit || !SectorMap)
        return std::nullopt;
    const Vec3 size = SectorMap->GetUnitDrawSizes(*Unit, 1);
    return Vec2{size.x, size.y};
}

Vec3 SectorMapUnitItem::GetWorldPosition() const {
    return Unit ? Unit->GetTransform().GetPosition() : Vec3();
}

Vec3 SectorMapUnitItem::GetRotation() const {
    // The map looks down with forward up, so a heading to the right turns the picture clockwise.
    const double heading = Unit ? Unit->GetTransform().GetEulerAngles().y : 0;
    return {0, 0, -heading};
}

// ShowSprite starts out false, so a new item stays hidden until it is set.
bool SectorMapUnitItem::ShouldShowSprite() const {
    return Unit && ShowSprite;
}

std::string SectorMapUnitItem::GetLabel() const {
    if (!Unit)
        return {};
    // The JumpGate component decides here, not the unit type. A gate that has no actual target
    // sector still gets a name of its own.
    if (const Ref<JumpGate> gate = Unit->GetComponent<JumpGate>()) {
        const Ref<Sector> target = gate->GetActualTargetSector();
        return target ? "To " + target->Name : "Wormhole";
    }
    return UnitExtensions::GetFriendlyName(*Unit, false);
}

} // namespace gatewake
