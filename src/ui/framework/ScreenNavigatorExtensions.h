#pragma once

#include "game/engine/controller/EngineLaunchSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Routine.h"
#include "ui/framework/UIScreenType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class CargoPickerScreen;
class ComponentClass;
class Faction;
class FactionBountyBoard;
class GameObject;
class GamePlayer;
class Mission;
class ProjectileTurretClass;
class RenameUnitScreen;
class ScenarioInfo;
class ScenePickerScreen;
class Sector;
class Unit;
class UnitComponentHolder;
class UnitComponentTrader;
class UnitHangar;
class UnitPickerScreen;
class UIScreenNavigator;
class WorldSeedSettings;
struct CargoPickerItem;
struct CargoPickerResult;
struct ScenePickerItem;
struct UnitPickerItem;

/// The openers of the screens that take inputs: each requests its screen, additively, and on the next frame, once
/// the screen exists, hands it its inputs and refreshes it. Each opening replaces the callback and the items that an
/// earlier opening gave a reused screen.
class ScreenNavigatorExtensions {
public:
    /// The screen, whether to rename, and the entered name.
    using RenameConfirmedCallback = std::function<void(RenameUnitScreen&, bool rename, const std::string& name)>;
    /// The screen, whether a unit was picked, and the item picked; none on cancel.
    using UnitPickedCallback = std::function<void(UnitPickerScreen&, bool picked, std::shared_ptr<UnitPickerItem>)>;
    /// The screen and the selected items; the item for no sector has none.
    using ScenePickedCallback =
        std::function<void(ScenePickerScreen&, const std::vector<std::shared_ptr<ScenePickerItem>>& picked)>;
    /// The screen and the chosen class and quantity; null when nothing was chosen or on cancel.
    using CargoPickerFinishedCallback = std::function<void(CargoPickerScreen&, const CargoPickerResult* result)>;

    // Most openers are defined with their screens.

    static void ShowActiveMissionScreen(UIScreenNavigator& uiController, Mission& mission);
    static void ShowBountyScreen(UIScreenNavigator& uiController, FactionBountyBoard* bountyBoardFilter);
    static void ShowBuySectorIntelConfirmScreen(UIScreenNavigator& uiController, std::vector<Ref<Unit>> units);
    static void ShowBuySectorIntelScreen(UIScreenNavigator& uiController, Unit& currentLocation, GamePlayer& player);
    static void ShowBuyShipScreen(UIScreenNavigator& uiController);
    static void ShowCargoInfoScreen(UIScreenNavigator& uiController, CargoClass& cargoClass);
    static void ShowCargoPickerScreen(UIScreenNavigator& uiController,
                                      std::vector<std::shared_ptr<CargoPickerItem>> items,
                                      CargoPickerFinishedCallback callback, std::string title,
                                      bool keepInNavigationStack);
    static void ShowCargoPricesScreen(UIScreenNavigator& uiController, CargoClass& cargoClass);
    /// With no class chosen: the screen shows the first class of its list.
    static void ShowCargoPricesScreen(UIScreenNavigator& uiController);
    static void ShowCargoTradeItemScreen(UIScreenNavigator& uiController, Unit& dockedUnit, Unit& dockUnit,
                                         CargoClass& cargoClass);
    static void ShowCargoTradeScreen(UIScreenNavigator& uiController, Unit& currentUnit, Unit& dockUnit);
    static void ShowCargoTransferScreen(UIScreenNavigator& uiController, Unit& unit1, Unit& unit2);
    static void ShowComponentInfoScreen(UIScreenNavigator& uiController, ComponentClass& component);
    static void ShowDockedShipsScreen(UIScreenNavigator& uiController, UnitHangar& hangar);
    static void ShowEndGameScreen(UIScreenNavigator& uiController);
    static void ShowEquipmentTradeScreen(UIScreenNavigator& uiController, Unit& upgradingUnit,
                                         UnitComponentTrader& componentTrader);
    static void ShowFactionSettingsScreen(UIScreenNavigator& uiController, Faction& faction);
    /// With no faction, the minor factions are off and nothing is selected.
    static void ShowFactionsScreen(UIScreenNavigator& uiController, Faction* displayedFaction);
    static void ShowJobBoardScreen(UIScreenNavigator& uiController);
    static void ShowLogScreen(UIScreenNavigator& uiController);
    static void ShowMessagesScreen(UIScreenNavigator& uiController);
    static void ShowMissionsScreen(UIScreenNavigator& uiController);
    static void ShowOrdersScreen(UIScreenNavigator& uiController, Unit& unit);
    static void ShowPassengerInfoScreen(UIScreenNavigator& uiController, Unit& unit, Unit& dockUnit);
    /// Pauses the game; `wasPaused` tells the menu whether it was paused before.
    static void ShowPauseMenu(UIScreenNavigator& uiController, bool wasPaused);
    static void ShowProjectilesScreen(UIScreenNavigator& uiController, ProjectileTurretClass& turretClass);
    static void ShowPropertyScreen(UIScreenNavigator& uiController);
    static void ShowRenameScreen(UIScreenNavigator& uiController, std::string currentName, int minCharacters,
                                 int maxCharacters, RenameConfirmedCallback callback);
    static void ShowRenameShipScreen(UIScreenNavigator& uiController, UnitComponentHolder& unitComponentHolder,
                                     RenameConfirmedCallback callback);
    static void ShowRenameUnitScreen(UIScreenNavigator& uiController, Unit& unit, RenameConfirmedCallback callback);
    static void ShowRepairScreen(UIScreenNavigator& uiController);
    static void ShowRequestTaxiScreen(UIScreenNavigator& uiController);
    static void ShowScenariosScreen(UIScreenNavigator& uiController, EngineLaunchSource launchSource,
                                    bool showTutorials, bool showMissions, const std::string& title);
    /// The scenarios without tutorials.
    static void ShowScenariosScreen(UIScreenNavigator& uiController);
    static void ShowScratchcardScreen(UIScreenNavigator& uiController, Faction& faction);
    static void ShowSectorMapScreen(UIScreenNavigator& uiController, Sector& scene);
    static void ShowSellShipScreen(UIScreenNavigator& uiController);
    static void ShowShipScanScreen(UIScreenNavigator& uiController, Unit& unit);
    static void ShowShipTradeScreen(UIScreenNavigator& uiController);
    static void ShowTestScreen(UIScreenNavigator& uiController);
    static void ShowTransactionsScreen(UIScreenNavigator& uiController, Faction& faction);
    /// The tutorials without the other scenarios.
    static void ShowTutorialsScreen(UIScreenNavigator& uiController);
    static void ShowUnitCargoScreen(UIScreenNavigator& uiController, Unit& unit);
    static void ShowUnitComponentsScreen(UIScreenNavigator& uiController, Unit& unit);
    /// A cargo pod opens the information of its cargo class, or nothing.
    static void ShowUnitInfoScreen(UIScreenNavigator& uiController, Unit& unit);
    static void ShowUnitMainScreen(UIScreenNavigator& uiController);
    static void ShowUnitPicker(UIScreenNavigator& uiController, std::vector<Ref<Unit>> units, Sector* localSector,
                               bool allowNone, UnitPickedCallback callback, std::string title);
    /// The discovered units that can be the player's home base, nearest first, then the player's own carriers.
    static void ShowUnitPickerForPlayerPossibleHomeBases(UIScreenNavigator& uiController, GamePlayer& player,
                                                         Sector* localSector, bool allowNone,
                                                         UnitPickedCallback callback, std::string title);
    static void ShowUniverseGameTypeScreen(UIScreenNavigator& uiController, ScenarioInfo& scenarioInfo,
                                           WorldSeedSettings* seedSettings);
    static void ShowUniverseMapScreen(UIScreenNavigator& uiController);
    static void ShowUniverseScenePicker(UIScreenNavigator& uiController, bool allowNone, bool allowMultiple,
                                        std::vector<Ref<Sector>> scenes, std::vector<Ref<Sector>> selectedScenes,
                                        std::string title, ScenePickedCallback callback);

    /// The unit picker's opening, for a caller that starts it on an object of its own and so ends it with that
    /// object.
    static Routine ShowUnitPickerScreenRoutine(UIScreenNavigator& uiController, bool allowNone,
                                               std::vector<Ref<Unit>> units, Sector* localSector,
                                               UnitPickedCallback callback, std::string title,
                                               bool keepInNavigationStack);
    static Routine ShowCargoPickerScreenRoutine(UIScreenNavigator& uiController,
                                                std::vector<std::shared_ptr<CargoPickerItem>> items,
                                                CargoPickerFinishedCallback callback, std::string title,
                                                bool keepInNavigationStack);

    /// Only the orders screen opens, for the `Unit` on the context object; other types are logged.
    static void ShowScreenType(UIScreenNavigator& uiController, UIScreenType screenType, GameObject* screenContext);

private:
    /// Opinion of the player's faction above which another faction's unit may be a home base.
    static constexpr float MinHomeBaseOpinion = -0.5f;

    static bool canUnitBeHomeBase(Unit* unit, Faction& playerFaction);
};

} // namespace gatewake
