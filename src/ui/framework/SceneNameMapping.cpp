/*
 * Fills the navigator's table that leads from a screen's type to the name of the scene that holds
 * it. `Awake` starts the work when a navigator has been assigned, and `CreateScreenNameMapping`
 * then adds one row per screen, taking the names from `GameData`. The table belongs to the
 * navigator; this component keeps no copy. A new screen with its own scene needs a name there, a
 * row here and the header of its class, since `typeid` accepts only a complete class type.
 */
#include "ui/framework/SceneNameMapping.h"

#include "game/engine/interface/CargoPickerScreen.h"
#include "game/engine/interface/DialogController.h"
#include "game/engine/interface/EndGameUI.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScenePickerScreen.h"
#include "game/engine/interface/SectorIntelReportScreen.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "ui/framework/GameData.h"
#include "ui/framework/LoadingScreenUI.h"
#include "ui/framework/MessageBoxScreen.h"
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

#include <string>
#include <typeindex>
#include <typeinfo>

namespace gatewake {

GATEWAKE_COMPONENT(SceneNameMapping);

void SceneNameMapping::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ScreenNavigator", screenNavigator, Optional);
}

void SceneNameMapping::Awake() {
    // The field is optional, and without a navigator there is no table to fill. This check also
    // guards the call below, which uses the pointer without testing it.
    if (screenNavigator)
        CreateScreenNameMapping();
}

void SceneNameMapping::CreateScreenNameMapping() {
    // Must stay a reference: the rows have to land in the navigator's own table, and a copy would
    // be lost when the method returns.
    OrderedMap<std::type_index, std::string>& mapping = screenNavigator->GetScreenNameMapping();
    // Takes the type itself, so no screen has to exist, or its scene be loaded, when the table is
    // built. `std::type_index` wraps the `type_info`, which cannot be copied, into a value that
    // can serve as a key. The name is copied into a `std::string`, because the table owns its
    // texts.
    const auto map = [&mapping](const std::type_info& screen, std::string_view sceneName) {
        mapping.Add(std::type_index(screen), std::string(sceneName));
    };

    // The game's scene names in their catalogue's order. A screen that the game itself asks for is keyed by the
    // game's interface of it.
    map(typeid(SectorIntelReportScreen), GameData::BuySectorIntelConfirmScene);
    // For example, this row stores the type of `CargoPickerScreen` with the text
    // "CargoPickerScene". The key is the exact type: a class derived from it has another
    // `type_index` and does not equal this key.
    map(typeid(CargoPickerScreen), GameData::CargoPickerScene);
    map(typeid(SkirmishTeamSetupScreen), GameData::SkirmishTeamSetupScene);
    map(typeid(LoadingScreenUI), GameData::LoadingSceneName);
    map(typeid(LoadGameUI), GameData::LoadGameScene);
    map(typeid(OptionsUI), GameData::OptionsScene);
    map(typeid(FactionSettingsScreen), GameData::FactionSettingsScene);
    map(typeid(TestScreen), GameData::TestScreenScene);
    map(typeid(UnitPickerScreen), GameData::UnitPickerScene);
    // Keyed by the type from the game's interface folder, like `CargoPickerScreen`, `HudScreen`,
    // `DialogController`, `IntroCinematic` and `EndGameUI`. A lookup has to use that same type,
    // not the class that implements it.
    map(typeid(ScenePickerScreen), GameData::UniverseScenePickerScene);
    map(typeid(CargoTransferScreen), GameData::CargoTransferScene);
    map(typeid(FactionTransactionsScreen), GameData::TransationsScene);
    map(typeid(BuySectorIntelScreen), GameData::BuySectorIntelScene);
    map(typeid(BountyScreen), GameData::BountyScene);
    map(typeid(ShipScanScreen), GameData::ShipScanScene);
    // The message box has a scene of its own like the other screens, so it is reached through this
    // table by its type too.
    map(typeid(MessageBoxScreen), GameData::MessageBoxScene);
    map(typeid(OrdersScreen), GameData::OrdersScene);
    map(typeid(RenameUnitScreen), GameData::RenameUnitScene);
    map(typeid(PropertyScreen), GameData::PropertyScene);
    map(typeid(CargoPricesScreen), GameData::CargoPricesScene);
    map(typeid(UniverseGameTypeScreen), GameData::UniverseGameTypeScene);
    map(typeid(UniverseSelectScreen), GameData::UniverseSelectScene);
    map(typeid(UniverseSandboxSettingsScreen), GameData::UniverseSandboxSettingsScene);
    map(typeid(UnitComponentsScreen), GameData::ShipComponentsScene);
    map(typeid(MainMenuUI), GameData::MenuSceneName);
    // Rows follow the order of `GameData`, which makes the two lists easy to compare. Names
    // without a screen type are passed over: here the game and campaign names, which stand between
    // the menu and the scenarios.
    map(typeid(ScenariosUI), GameData::ScenarioSelectSceneName);
    map(typeid(SkirmishSetupScreen), GameData::SkirmishSetupScene);
    map(typeid(SkirmishSceneSelectUI), GameData::SceneSelectScene);
    map(typeid(BattlesScreen), GameData::BattlesScene);
    map(typeid(GameModeScreen), GameData::GameModeScene);
    map(typeid(CreditsUI), GameData::CreditsScene);
    map(typeid(NewsScreen), GameData::NewsScene);
    // The story name, which comes before this one in `GameData`, has no row.
    map(typeid(UnitMainScreen), GameData::UnitMainScene);
    map(typeid(HudScreen), GameData::HudScene);
    map(typeid(LogScreen), GameData::PlayerLogScene);
    map(typeid(DialogController), GameData::DialogScene);
    map(typeid(PauseMenuUI), GameData::IngameMenuScene);
    map(typeid(IntroCinematic), GameData::CinematicScene);
    map(typeid(EndGameUI), GameData::EndGameScene);
    map(typeid(MissionsScreen), GameData::MissionsScene);
    map(typeid(MissionScreen), GameData::MissionScene);
    map(typeid(MessagesUI), GameData::MessagesScene);
    map(typeid(MessageUI), GameData::MessageScene);
    map(typeid(UnitInfoScreen), GameData::UnitInfoScene);
    map(typeid(ComponentInfoUI), GameData::ComponentInfoScene);
    map(typeid(CargoTradeItemScreen), GameData::CargoTradeItemScene);
    map(typeid(CargoInfoScreen), GameData::CargoInfoScene);
    // Class, constant and text use three different words here, so match rows by the pairing and
    // not by similar names. `RepairUI` and `MissionSpecListScreen` below are similar cases.
    map(typeid(DiplomacyUI), GameData::FactionsScene);
    map(typeid(ShipTradeUI), GameData::ShipTradeScene);
    map(typeid(RepairUI), GameData::UnitRepairScene);
    map(typeid(MissionSpecListScreen), GameData::JobBoardScene);
    map(typeid(CargoTradeScreen), GameData::CargoTradeScene);
    // `GameData::BuyShipScreen` holds the same text, "ShipBuyScene", so this one row covers both
    // constants. The key is the screen type, and a second row for `ShipBuyScreen` would repeat it.
    map(typeid(ShipBuyScreen), GameData::ShipTradeItemScene);
    map(typeid(PassengersScreen), GameData::PassengersScreenSceneName);
    map(typeid(SectorMapScreen), GameData::SectorMapScene);
    map(typeid(UniverseMapUI), GameData::UniverseMapScene);
    // The class speaks of units and the scene of ships, as with `UnitComponentsScreen` above;
    // `CargoTransferScreen` and `CargoTradeScreen` have separate scenes.
    map(typeid(UnitCargoScreen), GameData::ShipCargoScene);
    map(typeid(DockedShipsScreen), GameData::DockedShipsScene);
    map(typeid(SellShipScreen), GameData::SellShipScene);
    map(typeid(ComponentTradeScreen), GameData::ComponentTradeScene);
    map(typeid(RequestTaxiScreen), GameData::RequestTaxiScene);
    // `GameData::EngineScene` stands just before this name and has no row, so the table goes from
    // the taxi screen straight to this one.
    map(typeid(CompatibleProjectilesScreen), GameData::AmmoTypesScene);
    map(typeid(ScratchcardScreen), GameData::ScratchcardScene);
}

} // namespace gatewake
