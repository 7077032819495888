#pragma once

#include "platform/core/StaticReset.h"
#include "platform/scene/Component.h"
#include "ui/hud/targeting/HUDScannerItem.h"

#include <string>
#include <vector>

namespace gatewake {

class Faction;
class SceneObject;
class HUDScannerDisplayFilterToggles;
class HUDScannerDisplayList;
class HudScreen;
class HudScreenUI;
class Label;
class Unit;

/// Builds the scanner list's rows from the scanner's results once a second, nearest first, narrowed by the filters,
/// keeps the row of the HUD's target selected, and makes a chosen row the target.
class HUDScannerDisplayListController : public Component {
public:
    /// Room reserved for the rows.
    static constexpr int ItemCacheCapacity = 40;

    bool ReverseScannerListOrder = false;
    /// The HUD above the list when the scene names none.
    Ref<HudScreenUI> HUD;
    /// Game seconds between rebuilds.
    float ListRefreshFrequency = 1;
    Ref<HUDScannerDisplayList> ScannerDisplayList;
    Ref<HUDScannerDisplayFilterToggles> FilterToggles;
    /// Shown over the list while it is empty, saying what the filters let through.
    Ref<Label> EmptyText;

    void Describe(Fields& fields) override;

    /// The rows from the scanner's last scan and the kinds it met.
    HUDScannerScanResult GetItems();
    /// Whether a unit of that type passes the filters.
    bool IsUnitFiltered(const Unit& unit, bool isHostile, bool showAll) const;
    /// Exists, lives, can be targeted by the player's faction and is in the active sector.
    static bool IsValidTarget(const Unit* unit, const Faction* playerFaction);
    void RefreshItems();
    /// What the empty list says: nothing at all found, or none of the kinds that the filters let through.
    std::string GetEmptyListText() const;
    /// Selects the first row of the HUD's target, or nothing.
    void SyncSelectedListItemWithHud();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void onSelectedItemChanged(const HUDScannerItemRef& oldItem, const HUDScannerItemRef& newItem);
    void onFilterChanged();
    /// The first point of the player's own path, after refilling the first points of the mission paths.
    Ref<SceneObject> refreshPathObjects();

    /// Game clock.
    double nextListRefreshTime = 0;
    /// While the controller itself selects a row, which must not become a target.
    bool syncingSelection = false;

    /// Shared by every controller; only the HUD has one.
    static inline std::vector<HUDScannerItemRef> itemCache;
    static inline std::vector<Ref<SceneObject>> missionPathObjects;
    static inline const StaticReset sharedListsReset{[] {
        itemCache.clear();
        missionPathObjects.clear();
    }};
};

} // namespace gatewake
