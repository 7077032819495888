/*
 * Turns a sector's units into items on a SectorMap, at two rhythms. Refresh is the slow one: it
 * empties the map, lays the grid, then adds scan ranges and unit pictures type by type, in an
 * order that settles what covers what. Update is the quick one: it leaves the items in place and
 * works out the sprite and label flags of the unit items again for the present zoom and state.
 * Both rest on ShowWidgetForUnit, which decides what the player may know of. The sector and the
 * map must be set first; SectorMapSceneDrawerRefresh then calls Refresh on a timer.
 */
#include "ui/menus/maps/SectorMapSceneDrawer.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorMapSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HudAutoScanner.h"
#include "ui/menus/maps/SectorMap.h"
#include "ui/menus/maps/SectorMapItem.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(SectorMapSceneDrawer);
GATEWAKE_COMPONENT(SectorMapSceneDrawerRefresh);

namespace {

/// A unit far out beyond the sector's gates lies past the edge of the map, where no one could scroll to it.
bool liesOnMap(const SectorMap& map, const Unit& unit) {
    const Vec3 onMap = map.ConvertWorldToScreen(unit.GetTransform().GetPosition());
    // The bound is a square, tested on each axis by itself. With a radius of 500 and a conversion
    // of 3 the edge is 1500: a unit converted to x = 1600 is off the map, one at exactly 1500 is
    // still on it.
    const double edge = map.GetMapWorldRadius() * map.WorldToScreenConversion;
    return std::abs(onMap.x) <= edge && std::abs(onMap.y) <= edge;
}

/// The HUD read as the game's own, cast once for each HUD: the map asks it of every unit in every frame.
KeptCast<HudScreenUI> keptHud;

const StaticReset keptHudReset{[] { keptHud = {}; }};

bool isScannedByHud(const EngineWQD& engine, const Unit& unit) {
    const Ref<HudScreenUI> hud = keptHud.Of(engine.GetHud());
    const Ref<HudAutoScanner> scanner = hud ? hud->AutoScanner : nullptr;
    if (!scanner)
        return false;
    const std::vector<Ref<Unit>>& scanned = scanner->GetScannedUnitCache();
    return std::ranges::any_of(scanned, [&unit](const Ref<Unit>& each) { return each == &unit; });
}

bool isTurret(const Ref<Unit>& unit) {
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    return unitClass && unitClass->IsTurret();
}

bool isDiscoveredByLocalFaction(const EngineWQD& engine, const Unit& unit) {
    const Ref<Faction> faction = engine.GetLocalFaction();
    const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : nullptr;
    return discovery && discovery->IsUnitDiscovered(unit);
}

} // namespace

void SectorMapSceneDrawer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MajorGridLinePrefab", MajorGridLinePrefab, Optional);
    fields("MinorGridLinePrefab", MinorGridLinePrefab, Optional);
    fields("ScanRangeItemPrefab", ScanRangeItemPrefab, Optional);
    fields("UnitWidgetPrefab", UnitWidgetPrefab, Optional);
    fields("SectorMap", SectorMap, Optional);
    fields("ShowUnitLabels", ShowUnitLabels);
}

const std::vector<UnitType>& SectorMapSceneDrawer::GetShownUnitTypes() {
    static const std::vector<UnitType> shown{UnitType::Ship, UnitType::JumpGate, UnitType::Station, UnitType::Asteroid,
                                             UnitType::Cargo};
    return shown;
}

void SectorMapSceneDrawer::Refresh() {
    if (SectorMap)
        SectorMap->ClearItems();
    CreateGridLines();
    // Without a sector the grid still stands, since CreateGridLines needs the map alone; there are
    // just no units to add.
    if (!sector || !SectorMap)
        return;
    for (const UnitType type : GetShownUnitTypes()) {
        const std::vector<Ref<Unit>>* units = sector->GetUnitsByType(type);
        if (!units)
            continue;
        std::vector<Ref<Unit>> kept;
        // ShowWidgetForUnit turns null down, so `kept` holds real units, which isTurret and the
        // loops below dereference untested.
        for (const Ref<Unit>& unit : *units)
            if (ShowWidgetForUnit(unit.Get()))
                kept.push_back(unit);
        // Later items are drawn over earlier ones: turrets go first, so that where the map is zoomed so far out that
        // a station's turrets crowd round it, the station's mark stands over theirs and they show at its edges.
        std::ranges::stable_partition(kept, isTurret);
        // The ranges of a type are added before its pictures and so lie beneath them. The order
        // holds within one type: a station's range still comes over the ships, whose type was
        // finished earlier.
        if (ScanRangeItemPrefab)
            for (const Ref<Unit>& unit : kept) {
                if (!SectorMap->ShouldShowScanRangeItemForUnit(unit.Get()))
                    continue;
                const Ref<SectorMapScanRangeItem> range =
                    SectorMap->CreateAndActivateItemWidget(*ScanRangeItemPrefab).As<SectorMapScanRangeItem>();
                if (!range)
                    continue;
                range->Unit = unit;
                SectorMap->AddItem(*range);
            }
        if (UnitWidgetPrefab)
            for (const Ref<Unit>& unit : kept)
                if (const Ref<SectorMapUnitItem> item = CreateUnitWidget(*UnitWidgetPrefab, *unit))
                    SectorMap->AddItem(*item);
    }
}

Ref<SectorMapUnitItem> SectorMapSceneDrawer::CreateUnitWidget(GameObject& itemTemplate, Unit& unit) {
    const Ref<SectorMapUnitItem> item =
        SectorMap ? SectorMap->CreateAndActivateItemWidget(itemTemplate).As<SectorMapUnitItem>() : nullptr;
    if (!item)
        return {};
    item->Unit = &unit;
    // Both flags are worked out from the item's unit, so the unit is set before them, and the
    // item's own Refresh runs once all three are in place.
    RefreshUnitShowSprite(*item);
    RefreshUnitShowLabel(*item);
    item->Refresh();
    return item;
}

bool SectorMapSceneDrawer::ShowWidgetForUnit(const Unit* unit) const {
    if (!unit || !unit->IsInActiveScene() || unit->IsDocked())
        return false;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Tested before the engine is needed, so the player's own and allied units show even when
    // there is no engine to ask.
    if (unit->IsPlayerOrAllied() || UnitExtensions::HasSameRootUnitAsPlayer(*unit))
        return true;
    if (!engine)
        return false;
    // From here the rule depends on what the player is doing. A pilot sees what the HUD's scanner
    // holds now, so a discovered station out of scan is left off. Someone not piloting sees static
    // units that the local faction has discovered, and no moving strangers.
    const bool piloting = engine->IsPlayerPilot();
    if (piloting && isScannedByHud(*engine, *unit))
        return true;
    if (!piloting && unit->IsStatic())
        return isDiscoveredByLocalFaction(*engine, *unit);
    return false;
}

bool SectorMapSceneDrawer::ShouldShowUnitSprite(const SectorMapUnitItem& unitItem) const {
    const Ref<Unit> unit = unitItem.Unit;
    // Asked again in every frame, not just at the rebuild: a unit that docks in between loses its
    // picture at once, though its item stays until the next Refresh.
    if (!unit || !ShowWidgetForUnit(unit.Get()))
        return false;
    // The player's own unit skips the zoom and edge tests below, so it stays marked however far
    // out the map is zoomed.
    if (UnitExtensions::HasSameRootUnitAsPlayer(*unit))
        return true;
    return SectorMap && SectorMap->ShowUnitAtCurrentZoomLevel(*unit) && liesOnMap(*SectorMap, *unit);
}

bool SectorMapSceneDrawer::ShouldShowUnitLabel(const SectorMapUnitItem& unitItem) const {
    return ShowUnitLabels && unitItem.Unit && unitItem.Unit->GetUnitType() == UnitType::JumpGate && SectorMap &&
           SectorMap->WorldToScreenConversion >= SectorMap->ShowLabelsZoomLevel;
}

void SectorMapSceneDrawer::RefreshUnitShowSprite(SectorMapUnitItem& unitItem) const {
    unitItem.ShowSprite = ShouldShowUnitSprite(unitItem);
}

void SectorMapSceneDrawer::RefreshUnitShowLabel(SectorMapUnitItem& unitItem) const {
    unitItem.ShowLabel = ShouldShowUnitLabel(unitItem);
}

void SectorMapSceneDrawer::CreateGridLines() {
    if (!SectorMap || !MajorGridLinePrefab || !MinorGridLinePrefab)
        return;
    using Mode = SectorMapGridLineItem::OrientationMode;
    const int horizontal = static_cast<int>(Mode::Horizontal);
    const int vertical = static_cast<int>(Mode::Vertical);
    CreateAndAddGridLine(*MajorGridLinePrefab, {}, horizontal);
    CreateAndAddGridLine(*MajorGridLinePrefab, {}, vertical);

    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<SectorMapSettings> settings = engine ? engine->GetGameSettings().sectorMapSettings : nullptr;
    const double spacing = settings ? settings->GridLineSpacing : SectorMapSettings().GridLineSpacing;
    // A spacing of zero or less would make the division below meaningless; the two major lines are
    // already in place by then.
    if (spacing <= 0)
        return;
    // The cast drops the fraction, so no line falls beyond the radius. A radius of 1050 with a
    // spacing of 200 gives 5.25, hence 5: lines at 200 to 1000 on both sides of the middle, 20
    // minor lines in all.
    const int count = static_cast<int>(SectorMap->GetMapWorldRadius() / spacing);
    for (int i = 1; i <= count; ++i) {
        const double offset = i * spacing;
        // A horizontal line is moved along z and a vertical one along x, for the map lays out the
        // sector's x and z plane.
        CreateAndAddGridLine(*MinorGridLinePrefab, {0, 0, offset}, horizontal);
        CreateAndAddGridLine(*MinorGridLinePrefab, {0, 0, -offset}, horizontal);
        CreateAndAddGridLine(*MinorGridLinePrefab, {offset, 0, 0}, vertical);
        CreateAndAddGridLine(*MinorGridLinePrefab, {-offset, 0, 0}, vertical);
    }
}

void SectorMapSceneDrawer::CreateAndAddGridLine(GameObject& itemTemplate, const Vec3& localSectorPosition,
                                                int orientation) {
    // CreateGridLine gives a line only when SectorMap is set, so the map needs no second test
    // here.
    if (const Ref<SectorMapGridLineItem> line = CreateGridLine(itemTemplate, localSectorPosition, orientation))
        SectorMap->AddItem(*line);
}

Ref<SectorMapGridLineItem> SectorMapSceneDrawer::CreateGridLine(GameObject& itemTemplate,
                                                                const Vec3& localSectorPosition, int orientation) {
    const Ref<SectorMapGridLineItem> line =
        SectorMap ? SectorMap->CreateAndActivateItemWidget(itemTemplate).As<SectorMapGridLineItem>() : nullptr;
    if (!line)
        return {};
    line->Orientation = static_cast<SectorMapGridLineItem::OrientationMode>(orientation);
    // Offsets count from the sector's own place in the world; with no sector they count from the
    // world's origin.
    const Vec3 origin = sector ? sector->GetTransform().GetPosition() : Vec3();
    line->WorldPosition = origin + localSectorPosition;
    line->Refresh();
    return line;
}

void SectorMapSceneDrawer::Update() {
    if (!SectorMap)
        return;
    for (const Ref<SectorMapItem>& item : SectorMap->GetItems())
        if (const Ref<SectorMapUnitItem> unitItem = unitItems.Of(item)) {
            RefreshUnitShowLabel(*unitItem);
            RefreshUnitShowSprite(*unitItem);
        }
}

void SectorMapSceneDrawerRefresh::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MapDrawer", MapDrawer, Optional);
    fields("TimeBetweenUnitRefresh", TimeBetweenUnitRefresh);
}

void SectorMapSceneDrawerRefresh::Update() {
    if (!MapDrawer || !MapDrawer->sector)
        return;
    const double now = Time::RealNow();
    // The next time counts from the frame that rebuilt, so late frames are not made up for. With 3
    // seconds, a rebuild at 10.0 sets 13.0; a frame at 13.0 still waits, one at 13.02 rebuilds and
    // sets 16.02. While no sector is set the time stands still, so the first one is drawn without
    // delay.
    if (now <= nextUnitRefresh)
        return;
    nextUnitRefresh = now + TimeBetweenUnitRefresh;
    MapDrawer->Refresh();
}

} // namespace gatewake
