/*
 * Wakes a SceneNameMapping against a navigator and checks the table of screen types and scene
 * names that it fills. The expected rows are written out by hand instead of being taken from the
 * mapping, and their number is compared with the table's, so a changed, lost or added entry shows
 * up. The many includes are needed because typeid takes a class only when its full definition is
 * known. The second test leaves the navigator out, after which the table stays empty and
 * navigating by type reports an error.
 */
#include "support/TestSupport.h"

#include "game/engine/interface/CargoPickerScreen.h"
#include "game/engine/interface/DialogController.h"
#include "game/engine/interface/EndGameUI.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScenePickerScreen.h"
#include "game/engine/interface/SectorIntelReportScreen.h"
#include "ui/framework/LoadingScreenUI.h"
#include "ui/framework/MessageBoxScreen.h"
#include "ui/framework/SceneNameMapping.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/hud/orders/OrdersScreen.h"
#include "ui/menus/BattlesScreen.h"
#include "ui/menus/CreditsUI.h"
#include "ui/menus/MainMenuUI.h"
#include "ui/menus/PauseMenuUI.h"
#include "ui/menus/RenameUnitScreen.h"
#include "ui/menus/ScenariosUI.h"
#include "ui/menus/SkirmishSceneSelectUI.h"
#include "ui/menus/SkirmishSetupScreen.h"
#include "ui/menus/SkirmishTeamSetupScreen.h"
#include "ui/menus/devtools/TestScreen.h"
#include "ui/menus/factions/DiplomacyUI.h"
#include "ui/menus/factions/FactionSettingsScreen.h"
#include "ui/menus/factions/FactionTransactionsScreen.h"
#include "ui/menus/log/LogScreen.h"
#include "ui/menus/maps/SectorMapScreen.h"
#include "ui/menus/maps/UniverseMapUI.h"
#include "ui/menus/messages/MessageUI.h"
#include "ui/menus/messages/MessagesUI.h"
#include "ui/menus/news/NewsScreen.h"
#include "ui/menus/options/OptionsUI.h"
#include "ui/menus/property/PropertyScreen.h"
#include "ui/menus/saves/LoadGameUI.h"
#include "ui/menus/setup/GameModeScreen.h"
#include "ui/menus/setup/UniverseGameTypeScreen.h"
#include "ui/menus/setup/UniverseSandboxSettingsScreen.h"
#include "ui/menus/setup/UniverseSelectScreen.h"
#include "ui/station/UnitComponentsScreen.h"
#include "ui/station/UnitPickerScreen.h"
#include "ui/station/dock/DockedShipsScreen.h"
#include "ui/station/dock/UnitMainScreen.h"
#include "ui/station/equipment/CompatibleProjectilesScreen.h"
#include "ui/station/equipment/ComponentInfoUI.h"
#include "ui/station/equipment/ComponentTradeScreen.h"
#include "ui/station/missions/MissionScreen.h"
#include "ui/station/missions/MissionSpecListScreen.h"
#include "ui/station/missions/MissionsScreen.h"
#include "ui/station/missions/PassengersScreen.h"
#include "ui/station/missions/RequestTaxiScreen.h"
#include "ui/station/services/BountyScreen.h"
#include "ui/station/services/BuySectorIntelConfirmScreen.h"
#include "ui/station/services/BuySectorIntelScreen.h"
#include "ui/station/services/ScratchcardScreen.h"
#include "ui/station/ships/RepairUI.h"
#include "ui/station/ships/SellShipScreen.h"
#include "ui/station/ships/ShipBuyScreen.h"
#include "ui/station/ships/ShipScanScreen.h"
#include "ui/station/ships/ShipTradeUI.h"
#include "ui/station/ships/UnitInfoScreen.h"
#include "ui/station/trade/CargoInfoScreen.h"
#include "ui/station/trade/CargoPricesScreen.h"
#include "ui/station/trade/CargoTradeItemScreen.h"
#include "ui/station/trade/CargoTradeScreen.h"
#include "ui/station/trade/CargoTransferScreen.h"
#include "ui/station/trade/UnitCargoScreen.h"

#include <optional>
#include <string>
#include <typeindex>

namespace gatewake {
namespace {

/// The mapping made switched off, so that its navigator is set before it wakes, as a scene sets it.
Ref<SceneNameMapping> makeMapping(Ref<UIScreenNavigator> navigator) {
    const Ref<GameObject> object = GameObject::Create("Mapping");
    // An inactive object does not wake the components added to it. Were it active here, the
    // mapping would wake inside AddComponent with no navigator yet, and would map nothing, as in
    // the last test.
    object->SetActive(false);
    const Ref<SceneNameMapping> mapping = object->AddComponent<SceneNameMapping>();
    mapping->screenNavigator = navigator;
    // Switching the object on wakes the mapping, which fills the table during this call. No frame
    // has to run, and callers can read the table as soon as the function returns.
    object->SetActive(true);
    return mapping;
}

TEST(SceneNameMapping, FillsTheNavigatorsTableOnceAtCreation) {
    const Ref<UIScreenNavigator> navigator = GameObject::Create("UI")->AddComponent<UIScreenNavigator>();
    const Ref<SceneNameMapping> mapping = makeMapping(navigator);
    // One row for each mapped screen, in any order, as the rows are looked up by type. The names
    // must match to the letter and cannot be worked out from the class: most are lower case and
    // end in "_scene", but ShipBuyScreen has "ShipBuyScene", DiplomacyUI has "faction_attitudes"
    // and SectorIntelReportScreen has "buy_sector_intel_confirm_scene". A screen added to the
    // mapping needs a row here too, or the count below no longer agrees.
    const struct {
        std::type_index screen;
        const char* scene;
    } expected[] = {
        {typeid(LoadingScreenUI), "loading_scene"},
        {typeid(LoadGameUI), "load_game_scene"},
        {typeid(MessageBoxScreen), "message_box_scene"},
        {typeid(HudScreen), "hud_scene"},
        {typeid(IntroCinematic), "cinematic_scene"},
        {typeid(EndGameUI), "end_game_scene"},
        {typeid(UnitComponentsScreen), "ship_components_scene"},
        {typeid(UnitPickerScreen), "unit_picker_scene"},
        {typeid(OrdersScreen), "orders_scene"},
        {typeid(RenameUnitScreen), "rename_unit_scene"},
        {typeid(PauseMenuUI), "paused_scene"},
        {typeid(SkirmishTeamSetupScreen), "skirmish_team_setup_scene"},
        {typeid(MainMenuUI), "menu_scene"},
        {typeid(ScenariosUI), "scenario_select_scene"},
        {typeid(SkirmishSetupScreen), "skirmish_setup_scene"},
        {typeid(SkirmishSceneSelectUI), "skirmish_scene_select_scene"},
        {typeid(BattlesScreen), "battles_scene"},
        {typeid(CreditsUI), "credits_scene"},
        {typeid(UnitMainScreen), "unit_main_scene"},
        {typeid(DockedShipsScreen), "docked_ships_scene"},
        {typeid(CargoTradeScreen), "trade_scene"},
        {typeid(CargoTradeItemScreen), "cargo_trade_item_scene"},
        {typeid(UnitCargoScreen), "ship_cargo_scene"},
        {typeid(GameModeScreen), "game_mode_scene"},
        {typeid(UniverseSelectScreen), "universe_select_scene"},
        {typeid(UniverseSandboxSettingsScreen), "universe_sandbox_settings_scene"},
        {typeid(UniverseGameTypeScreen), "universe_game_type_scene"},
        {typeid(SectorMapScreen), "sector_map_scene"},
        {typeid(UniverseMapUI), "universe_map_scene"},
        {typeid(ShipTradeUI), "ship_trade_scene"},
        {typeid(ShipBuyScreen), "ShipBuyScene"},
        {typeid(SellShipScreen), "ship_sell_scene"},
        {typeid(RepairUI), "repair_scene"},
        {typeid(UnitInfoScreen), "UnitInfoScene"},
        {typeid(ShipScanScreen), "ship_scan_scene"},
        {typeid(BountyScreen), "bounty_scene"},
        {typeid(BuySectorIntelScreen), "buy_sector_intel_scene"},
        {typeid(SectorIntelReportScreen), "buy_sector_intel_confirm_scene"},
        {typeid(ScratchcardScreen), "scratchcard_scene"},
        {typeid(MissionSpecListScreen), "mission_spec_list_scene"},
        {typeid(MissionsScreen), "missions_scene"},
        {typeid(MissionScreen), "mission_scene"},
        {typeid(PassengersScreen), "passengers_scene"},
        {typeid(RequestTaxiScreen), "request_taxi_scene"},
        {typeid(DiplomacyUI), "faction_attitudes"},
        {typeid(PropertyScreen), "property_scene"},
        {typeid(FactionSettingsScreen), "faction_settings_scene"},
        {typeid(FactionTransactionsScreen), "transactions_scene"},
        {typeid(TestScreen), "test_screen_scene"},
        {typeid(CargoTransferScreen), "cargo_transfer_scene"},
        {typeid(CargoPricesScreen), "cargo_prices_scene"},
        {typeid(ComponentInfoUI), "component_info_scene"},
        {typeid(CargoInfoScreen), "cargo_info_scene"},
        {typeid(ComponentTradeScreen), "ComponentTradeScene"},
        {typeid(CompatibleProjectilesScreen), "ComponentAmmoScene"},
        {typeid(OptionsUI), "options_scene"},
        {typeid(NewsScreen), "news_scene"},
        {typeid(LogScreen), "ingame_log_scene"},
        {typeid(MessagesUI), "messages_scene"},
        {typeid(MessageUI), "message_scene"},
        {typeid(DialogController), "dialog_scene"},
        {typeid(CargoPickerScreen), "CargoPickerScene"},
        {typeid(ScenePickerScreen), "universe_scene_picker_scene"},
    };
    // A failed EXPECT does not end the loop, so one run lists all the wrong rows, each with the
    // scene name it expected. A type without an entry gives nullopt, which differs from every name
    // here.
    for (const auto& [screen, scene] : expected)
        EXPECT_EQ(navigator->GetSceneName(screen), std::optional<std::string>(scene)) << scene;
    // The mapping's own class is a component that has no row, so it stands for a type nobody
    // mapped: the lookup must answer nullopt and not some default name.
    EXPECT_EQ(navigator->GetSceneName(typeid(SceneNameMapping)), std::nullopt);

    // The loop proves that the expected rows are in the table, but would pass just as well with
    // others beside them. The count closes that gap. It is also kept for the comparison after the
    // second fill.
    const int count = navigator->GetScreenNameMapping().Count();
    EXPECT_EQ(count, static_cast<int>(std::size(expected)));
    // The table was already filled when the mapping woke, so this is a second fill of the same
    // table. If it appended instead of keeping one entry for a class, the count would double.
    mapping->CreateScreenNameMapping();
    EXPECT_EQ(navigator->GetScreenNameMapping().Count(), count) << "each class is a key once";
}

TEST(SceneNameMapping, WithoutANavigatorMapsNothing) {
    // The navigator exists before the mapping wakes, so the empty table below also shows that the
    // mapping does not go looking for a navigator it was not given.
    const Ref<UIScreenNavigator> navigator = GameObject::Create("UI")->AddComponent<UIScreenNavigator>();
    // With null the mapping wakes just the same and has to get through that without a navigator.
    // The returned reference is not needed, as the test looks at the navigator alone.
    makeMapping(nullptr);
    EXPECT_TRUE(navigator->GetScreenNameMapping().IsEmpty());
    // Declared before the call that raises the error, so that it is in place when the message
    // comes. The text ends in the class name, which ties the error to the type asked for.
    const ExpectedError missing("Couldn't get scene name for screen of type: MessageBoxScreen");
    navigator->NavigateToScreen<MessageBoxScreen>(true);
}

} // namespace
} // namespace gatewake
