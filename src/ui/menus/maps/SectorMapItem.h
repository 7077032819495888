#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace gatewake {

class Graphic;
class Label;
class SectorMap;
class Texture;
class Unit;

/// Something drawn on the sector map: a picture placed, turned and sized from the world every frame.
class SectorMapItem : public Component {
public:
    /// The item's picture.
    Ref<Graphic> Image;
    /// The map that handed the item out.
    Ref<gatewake::SectorMap> SectorMap;

    void Describe(Fields& fields) override;

    bool IsSelectable() const { return isSelectable; }
    void SetIsSelectable(bool selectable) { isSelectable = selectable; }
    float GetMinDrawSize() const { return minDrawSize; }

    /// Places the item and shows or hides it.
    void Reposition();
    void PlaceAtWorldPosition(const Vec3& worldPosition);

    virtual void Refresh();
    /// Whether `GetSize` is in world units, to be scaled by the zoom.
    virtual bool RealWorldSize() const { return true; }
    virtual void OnReposition();
    virtual std::optional<Vec2> GetSize() const { return std::nullopt; }
    virtual Vec3 GetWorldPosition() const { return {}; }
    /// Euler angles in degrees.
    virtual Vec3 GetRotation() const { return {}; }
    virtual bool ShouldShowSprite() const { return true; }

protected:
    /// 0 for none; map units.
    float minDrawSize = 0;

private:
    bool isSelectable = false;
};

/// A line of the sector map's grid, as long as the map is wide at any zoom.
class SectorMapGridLineItem : public SectorMapItem {
public:
    enum class OrientationMode { Horizontal = 0, Vertical = 1 };

    OrientationMode Orientation = OrientationMode::Horizontal;
    Vec3 WorldPosition;

    void Describe(Fields& fields) override;

    bool RealWorldSize() const override { return false; }
    std::optional<Vec2> GetSize() const override;
    Vec3 GetWorldPosition() const override { return WorldPosition; }
    Vec3 GetRotation() const override;
};

/// The scan range of an own or allied unit, as a circle round it.
class SectorMapScanRangeItem : public SectorMapItem {
public:
    Ref<gatewake::Unit> Unit;

    void Describe(Fields& fields) override;

    std::optional<Vec2> GetSize() const override;
    Vec3 GetWorldPosition() const override;
    bool ShouldShowSprite() const override;
};

/// A unit on the sector map: its thumbnail tinted by attitude, and a gate's destination beside it.
class SectorMapUnitItem : public SectorMapItem {
public:
    Ref<gatewake::Unit> Unit;
    Ref<Label> UnitNameLabel;
    /// A mark of a fixed size in the picture's attitude colour, for ships and stations: it tells whose a unit is at a
    /// zoom that leaves its picture too small to make out. None in a template that has no such mark.
    Ref<Graphic> AttitudeMark;
    /// The mark's shape by kind, so that ships, stations and defence turrets tell apart at a glance; a kind without
    /// one keeps the mark's own. A ship's mark turns with its heading.
    Ref<Texture> ShipMark;
    Ref<Texture> StationMark;
    Ref<Texture> TurretMark;
    bool UpdateImageSpriteEnabled = true;
    /// Decided every frame by the drawer.
    bool ShowLabel = false;
    bool ShowSprite = false;

    void Describe(Fields& fields) override;

    void Refresh() override;
    void OnReposition() override;
    std::optional<Vec2> GetSize() const override;
    Vec3 GetWorldPosition() const override;
    Vec3 GetRotation() const override;
    bool ShouldShowSprite() const override;
    /// "To {sector}" or "Wormhole" for a gate, the friendly name for anything else.
    virtual std::string GetLabel() const;

    /// Map units between the picture's edge and the name.
    static constexpr double LabelGap = 2;

private:
    /// The shape that the mark takes for the unit's kind, or none to keep the mark's own.
    Ref<Texture> markFor(const gatewake::Unit& unit) const;
};

} // namespace gatewake
