#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/KeptFinds.h"

#include <optional>
#include <span>
#include <vector>

namespace gatewake {

class GameObject;
class ScrollView;
class Sector;
class SectorMapItem;
class SectorMapUnitItem;
class Unit;
class Widget;

/// One sector seen from above on a scrollable, zoomable area. Map units are world units times the zoom, with the
/// sector's position at the area's centre; height is dropped. It hands out the map's items from a cache of reused
/// ones, so that a rebuild makes objects only when a kind of item grows in number.
class SectorMap : public Component {
public:
    /// The sector drawn; set by the screen.
    Ref<Sector> sector;
    /// From a unit's display radius to its picture's size.
    float UnitSizeMultiplier = 3;
    /// The map reaches this many times the world's gate distance from the centre.
    float MapAreaBorderPercent = 1.1f;
    /// The content of the scroll view; every item lives under it.
    Ref<Widget> MapAreaTransform;
    Ref<ScrollView> MapScrollRect;
    /// The zoom from which jump-gate labels show.
    float ShowLabelsZoomLevel = 16;
    /// The parents of grid lines and unit items, and of scan-range circles.
    Ref<GameObject> UnitWidgetsRoot;
    Ref<GameObject> ScanRangeItemsRoot;
    /// The zoom: map units per world unit.
    float WorldToScreenConversion = 1;
    /// The least side, in map units, of the picture of the player's own unit.
    float MinPlayerUnitDrawSize = 30;
    /// The HUD's target, copied by the screen every frame.
    Ref<Unit> CurrentTarget;

    void Describe(Fields& fields) override;

    /// The items in use, in the order in which they were handed out.
    std::span<const Ref<SectorMapItem>> GetItems() const { return mapItems; }

    Vec3 ConvertWorldToScreen(const Vec3& worldPosition) const;
    Vec3 ConvertScreenToWorld(const Vec3& screenPosition) const;
    /// The world's gate distance times `MapAreaBorderPercent`, in world units.
    float GetMapWorldRadius() const;
    /// Twice the radius at the present zoom, and a view's width and height more, so that every point of the sector
    /// can lie in the middle of the view; farther out when the player's ship lies beyond the radius.
    void UpdateMapSize();
    /// The world position in the middle of the view; the zoomer keeps it there across a change of zoom.
    Vec3 GetViewWorldPosition() const;
    /// Pans the view so that the world position lies in its middle.
    void SetViewWorldPosition(const Vec3& worldPosition);
    /// Centres the view on the player's unit and stops the scroll; nothing without one.
    void CenterOnLocalUnit();
    /// World units.
    float GetUnitDrawSize(const Unit& unit, float sizeMultiplier) const;
    Vec3 GetUnitDrawSizes(const Unit& unit, float sizeMultiplier) const;
    /// Stations, gates and the target always; other units only from `UnimportantZoomLevel` on.
    bool ShowUnitAtCurrentZoomLevel(const Unit& unit) const;
    bool ShouldShowScanRangeItemForUnit(const Unit* unit) const;

    void AddItem(SectorMapItem& item);
    /// Deactivates every item in use and keeps it for reuse.
    void ClearItems();
    /// Places every item in use, then the names beside their pictures so that they do not pile up.
    void RepositionWidgets();

    /// An item of the template's kind, handed out and active.
    Ref<SectorMapItem> CreateAndActivateItemWidget(GameObject& itemTemplate);
    Ref<SectorMapItem> GetNewItemWidget(GameObject& itemTemplate);
    /// The first cached item of exactly the template's item class; none when there is none.
    Ref<SectorMapItem> GetMapItemFromCache(GameObject& itemTemplate);

    /// The local position of the map area, for a view that moves by it.
    Vec3 GetMapAreaPosition() const;
    void SetMapAreaPosition(const Vec3& position);

private:
    /// Frames for which a pan is given again while the view's range catches up with a new size.
    static constexpr int PendingPositionFrames = 3;

    void applyPendingMapAreaPosition();
    /// Moves each shown name to the side of its picture where it covers the fewest pictures and names.
    void layOutUnitNames();

    std::vector<Ref<SectorMapItem>> mapItems;
    /// Each item read as a unit's, cast once: the names are laid out in every frame.
    KeptCasts<SectorMapUnitItem> unitItems;
    std::vector<Ref<SectorMapItem>> itemCache;
    std::optional<Vec3> pendingMapAreaPosition;
    int pendingFrames = 0;
};

} // namespace gatewake
