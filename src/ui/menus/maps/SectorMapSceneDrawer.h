#pragma once

#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/KeptFinds.h"

#include <vector>

namespace gatewake {

class GameObject;
class Sector;
class SectorMap;
class SectorMapGridLineItem;
class SectorMapUnitItem;
class Unit;

/// Fills the sector map with its grid and the units the player may see, and decides every frame which pictures and
/// labels show at the present zoom.
class SectorMapSceneDrawer : public Component {
public:
    Ref<GameObject> MajorGridLinePrefab;
    Ref<GameObject> MinorGridLinePrefab;
    Ref<GameObject> ScanRangeItemPrefab;
    Ref<GameObject> UnitWidgetPrefab;
    Ref<gatewake::Sector> sector;
    Ref<gatewake::SectorMap> SectorMap;
    bool ShowUnitLabels = true;

    void Describe(Fields& fields) override;

    /// The kinds of unit drawn, in drawing order; debris, planets and shots never are.
    static const std::vector<UnitType>& GetShownUnitTypes();

    /// Rebuilds the items from the sector.
    void Refresh();
    bool ShowWidgetForUnit(const Unit* unit) const;
    bool ShouldShowUnitSprite(const SectorMapUnitItem& unitItem) const;
    bool ShouldShowUnitLabel(const SectorMapUnitItem& unitItem) const;
    void RefreshUnitShowSprite(SectorMapUnitItem& unitItem) const;
    void RefreshUnitShowLabel(SectorMapUnitItem& unitItem) const;
    void CreateGridLines();
    Ref<SectorMapUnitItem> CreateUnitWidget(GameObject& itemTemplate, Unit& unit);
    void CreateAndAddGridLine(GameObject& itemTemplate, const Vec3& localSectorPosition, int orientation);
    Ref<SectorMapGridLineItem> CreateGridLine(GameObject& itemTemplate, const Vec3& localSectorPosition,
                                              int orientation);

private:
    void Update() override;

    /// Each of the map's items read as a unit's, cast once: they are refreshed in every frame.
    KeptCasts<SectorMapUnitItem> unitItems;
};

/// Rebuilds the sector map's items every few seconds of real time, so that new and departed units show.
class SectorMapSceneDrawerRefresh : public Component {
public:
    Ref<SectorMapSceneDrawer> MapDrawer;
    /// Real seconds.
    float TimeBetweenUnitRefresh = 3;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Real clock; 0 rebuilds on the first frame.
    double nextUnitRefresh = 0;
};

} // namespace gatewake
