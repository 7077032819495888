#pragma once

#include "ui/framework/ScreenBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class ActiveUnitPreviewerUI;
class CargoFactoryProfile;
class CargoFactoryProfileItemListUI;
class ComponentBay;
class HangarBayList;
class Image;
class Label;
class ShipCargoItemList;
class ShipInfoBaysListUI;
class ShipStatsGenerator;
class Toggle;
class Unit;
class UnitClass;
class UnitHangarBay;

/// What a kind of unit is: its name and hull class, maker, a turning model, a description, its figures, its component
/// and hangar bays and its factory's recipes, one panel at a time. It shows the class and its template as fitted as
/// standard, never a ship's own damage, refits or cargo.
class UnitInfoScreen : public ScreenBase {
public:
    static constexpr std::string_view NoDescriptionText = "No information available";

    enum class PanelMode { Info = 0, ComponentBays = 1, Stats = 2, Cargo = 3, HangarBays = 4, Factory = 5 };

    Ref<Toggle> HangarButton;
    Ref<Toggle> BaysButton;
    Ref<Toggle> ShowCargoButton;
    Ref<ShipInfoBaysListUI> BaysListUI;
    Ref<gatewake::HangarBayList> HangarBaysList;
    Ref<CargoFactoryProfileItemListUI> CargoFactoryProfileList;
    Ref<GameObject> ComponentBaysRoot;
    Ref<GameObject> HangarBaysRoot;
    Ref<GameObject> CargoRoot;
    Ref<GameObject> FactoryRoot;
    Ref<Label> ClassLabel;
    Ref<Toggle> DescriptionButton;
    Ref<Toggle> FactoryToggle;
    Ref<Label> DescriptionLabel;
    Ref<GameObject> DescriptionRoot;
    Ref<Label> ManufacturerLabel;
    Ref<ActiveUnitPreviewerUI> Previewer;
    Ref<Image> ShipImage;
    Ref<Label> ShipNameLabel;
    Ref<gatewake::ShipStatsGenerator> ShipStatsGenerator;
    Ref<Toggle> StatsButton;
    Ref<GameObject> StatsRoot;
    /// The unit described.
    Ref<gatewake::Unit> Unit;
    Ref<ShipCargoItemList> CargoItemList;

    void Describe(Fields& fields) override;

    /// None without a unit.
    Ref<gatewake::UnitClass> GetUnitClass() const;
    PanelMode GetPanelMode() const { return panelMode; }
    void SetPanelMode(PanelMode value);
    void UpdatePanelVisibility();

    void RefreshStats();
    void UpdateManufacturerLabel();
    void UpdateDescription(bool showRevision);
    std::string GetDescription(bool showRevision) const;
    static std::string GetUnitModelName(const gatewake::UnitClass& unitClass);
    void UpdateShipSprite();
    void RefreshComponentBaysList();
    /// On the unit's object's direct children, shown on this screen, in trade order then by name.
    static std::vector<Ref<ComponentBay>> GetUnitComponentBays(const gatewake::Unit& unit);
    void RefreshHangarBayList();
    /// Among all descendants, largest hull type first.
    static std::vector<Ref<UnitHangarBay>> GetUnitHangarBays(const gatewake::Unit& unit);
    /// The profile of the unit's factory when it has a recipe.
    Ref<CargoFactoryProfile> GetValidCargoFactoryProfile() const;
    void RefreshCargoFactoryList();

protected:
    void awake() override;
    void start() override;
    void refresh() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct PanelParts {
        PanelMode mode;
        Ref<Toggle> UnitInfoScreen::* toggle;
        Ref<GameObject> UnitInfoScreen::* root;
    };
    static const std::vector<PanelParts>& panels();
    void onPanelToggleChanged(PanelMode mode, bool isOn);

    PanelMode panelMode = PanelMode::Info;
};

} // namespace gatewake
