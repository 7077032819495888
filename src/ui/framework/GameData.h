/*
 * Gathers the scene names as compile-time constants, so that code which needs a scene names a
 * constant and a misspelt one fails to compile. `SceneNameMapping` reads most of them once, pairs
 * each with the type of a screen and hands the pairs to the navigator. The views point at string
 * literals, which last as long as the program, so a copy of a view stays valid. The constant and
 * its text are independent: renaming a constant touches only code, while changing a text also
 * changes which scene is meant.
 */
#pragma once

#include <string_view>

namespace gatewake {

/// The names of the game's scenes. The scenes that hold the screens carry exactly these names; the scene table of
/// the navigator maps screen classes to them.
class GameData {
public:
    // `SceneNameMapping` pairs this with `SectorIntelReportScreen`, the type under the game's own
    // interface folder, and not with a class of the station screens.
    static constexpr std::string_view BuySectorIntelConfirmScene = "buy_sector_intel_confirm_scene";
    // One of the few names written without underscores. The texts follow no single style, so copy
    // the scene's name exactly instead of deriving it from the constant.
    static constexpr std::string_view CargoPickerScene = "CargoPickerScene";
    static constexpr std::string_view SkirmishTeamSetupScene = "skirmish_team_setup_scene";
    static constexpr std::string_view LoadingSceneName = "loading_scene";
    static constexpr std::string_view LoadGameScene = "load_game_scene";
    static constexpr std::string_view OptionsScene = "options_scene";
    static constexpr std::string_view FactionSettingsScene = "faction_settings_scene";
    static constexpr std::string_view TestScreenScene = "test_screen_scene";
    static constexpr std::string_view UnitPickerScene = "unit_picker_scene";
    static constexpr std::string_view UniverseScenePickerScene = "universe_scene_picker_scene";
    static constexpr std::string_view CargoTransferScene = "cargo_transfer_scene";
    static constexpr std::string_view TransationsScene = "transactions_scene";
    static constexpr std::string_view BuySectorIntelScene = "buy_sector_intel_scene";
    static constexpr std::string_view BountyScene = "bounty_scene";
    static constexpr std::string_view ShipScanScene = "ship_scan_scene";
    static constexpr std::string_view MessageBoxScene = "message_box_scene";
    static constexpr std::string_view OrdersScene = "orders_scene";
    static constexpr std::string_view RenameUnitScene = "rename_unit_scene";
    static constexpr std::string_view PropertyScene = "property_scene";
    static constexpr std::string_view CargoPricesScene = "cargo_prices_scene";
    static constexpr std::string_view UniverseGameTypeScene = "universe_game_type_scene";
    static constexpr std::string_view UniverseSelectScene = "universe_select_scene";
    static constexpr std::string_view UniverseSandboxSettingsScene = "universe_sandbox_settings_scene";
    static constexpr std::string_view ShipComponentsScene = "ship_components_scene";
    static constexpr std::string_view MenuSceneName = "menu_scene";
    // Has no row in the table that `SceneNameMapping` builds, so no screen type leads to this name
    // through it. The same holds for the campaign name below.
    static constexpr std::string_view GameSceneName = "game_scene";
    static constexpr std::string_view CampaignSelectSceneName = "campaign_select_scene";
    static constexpr std::string_view ScenarioSelectSceneName = "scenario_select_scene";
    static constexpr std::string_view SkirmishSetupScene = "skirmish_setup_scene";
    // The text is longer than the constant suggests: it is the scene of `SkirmishSceneSelectUI`,
    // not a general scene picker. That one is `UniverseScenePickerScene`.
    static constexpr std::string_view SceneSelectScene = "skirmish_scene_select_scene";
    static constexpr std::string_view TutorialSelectScene = "tutorials_scene";
    static constexpr std::string_view BattlesScene = "battles_scene";
    static constexpr std::string_view GameModeScene = "game_mode_scene";
    static constexpr std::string_view CreditsScene = "credits_scene";
    static constexpr std::string_view NewsScene = "news_scene";
    static constexpr std::string_view StoryScene = "story_scene";
    static constexpr std::string_view UnitMainScene = "unit_main_scene";
    static constexpr std::string_view HudScene = "hud_scene";
    static constexpr std::string_view PlayerLogScene = "ingame_log_scene";
    static constexpr std::string_view DialogScene = "dialog_scene";
    // The constant and the text differ: this is the scene of `PauseMenuUI`. Search for both words
    // when tracing its uses.
    static constexpr std::string_view IngameMenuScene = "paused_scene";
    static constexpr std::string_view CinematicScene = "cinematic_scene";
    static constexpr std::string_view EndGameScene = "end_game_scene";
    static constexpr std::string_view MissionsScene = "missions_scene";
    static constexpr std::string_view MissionScene = "mission_scene";
    static constexpr std::string_view MessagesScene = "messages_scene";
    static constexpr std::string_view MessageScene = "message_scene";
    static constexpr std::string_view UnitInfoScene = "UnitInfoScene";
    static constexpr std::string_view ComponentInfoScene = "component_info_scene";
    static constexpr std::string_view CargoTradeItemScene = "cargo_trade_item_scene";
    static constexpr std::string_view CargoInfoScene = "cargo_info_scene";
    // The text lacks the usual `_scene` ending, so code must not count on that ending to recognise
    // a scene name. `DiplomacyUI` is the screen mapped to it.
    static constexpr std::string_view FactionsScene = "faction_attitudes";
    static constexpr std::string_view ShipTradeScene = "ship_trade_scene";
    static constexpr std::string_view UnitRepairScene = "repair_scene";
    // Mapped to `MissionSpecListScreen`, whose name the text follows. The neighbouring
    // `MissionsScene` and `MissionScene` belong to two other screens.
    static constexpr std::string_view JobBoardScene = "mission_spec_list_scene";
    static constexpr std::string_view CargoTradeScene = "trade_scene";
    // Holds the same text as `BuyShipScreen` below, so the two compare equal and name one scene.
    // The table uses this constant for `ShipBuyScreen`; a change to one text has to be made to the
    // other as well.
    static constexpr std::string_view ShipTradeItemScene = "ShipBuyScene";
    static constexpr std::string_view PassengersScreenSceneName = "passengers_scene";
    static constexpr std::string_view SectorMapScene = "sector_map_scene";
    static constexpr std::string_view UniverseMapScene = "universe_map_scene";
    static constexpr std::string_view ShipCargoScene = "ship_cargo_scene";
    static constexpr std::string_view DockedShipsScene = "docked_ships_scene";
    static constexpr std::string_view BuyShipScreen = "ShipBuyScene";
    static constexpr std::string_view SellShipScene = "ship_sell_scene";
    static constexpr std::string_view ComponentTradeScene = "ComponentTradeScene";
    static constexpr std::string_view RequestTaxiScene = "request_taxi_scene";
    static constexpr std::string_view EngineScene = "engine_scene";
    // The scene of `CompatibleProjectilesScreen`; constant, text and class each use a different
    // word for it.
    static constexpr std::string_view AmmoTypesScene = "ComponentAmmoScene";
    static constexpr std::string_view ScratchcardScene = "scratchcard_scene";
};

} // namespace gatewake
