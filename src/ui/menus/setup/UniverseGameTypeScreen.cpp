/*
 * Lets the player pick a start type for an open universe and starts the game with it. Opening the
 * screen stores the scenario and the seed settings in UniverseScenarioData; Play adds the start
 * type and the pilot name and hands the whole to ScenarioUI. Between the two, refresh fills the
 * list from the options in the scene, and each change of selection redraws the details.
 */
#include "ui/menus/setup/UniverseGameTypeScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/ScenarioUI.h"
#include "ui/menus/setup/UniverseGameTypeList.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseGameTypeScreen);

// Defined beside the screen it opens, so that callers need only the extensions header.
void ScreenNavigatorExtensions::ShowUniverseGameTypeScreen(UIScreenNavigator& /*uiController*/,
                                                           ScenarioInfo& scenarioInfo,
                                                           WorldSeedSettings* seedSettings) {
    // The callback owns references to both objects rather than borrowing the arguments, so it does
    // not depend on how long the caller keeps them. It has to run before Play, which does not set
    // these two fields itself.
    MenuNavigation::Open<UniverseGameTypeScreen>(
        [scenario = Ref<ScenarioInfo>(scenarioInfo),
         seed = Ref<WorldSeedSettings>(seedSettings)](UniverseGameTypeScreen& screen) {
            screen.UniverseScenarioData->scenarioInfo = scenario;
            screen.UniverseScenarioData->SeedSettings = seed;
        });
}

void UniverseGameTypeScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("GameTypeList", GameTypeList);
    fields("PlayButton", PlayButton, Optional);
    fields("StartingShipImage", StartingShipImage, Optional);
    fields("StartingShipNameLabel", StartingShipNameLabel, Optional);
    fields("StartingCreditsLabel", StartingCreditsLabel, Optional);
    fields("StartingShipsLabel", StartingShipsLabel, Optional);
    fields("PlayableGameTypesRoot", PlayableGameTypesRoot, Optional);
    fields.Operation("Play", [this] { Play(); });
}

void UniverseGameTypeScreen::awake() {
    if (PlayButton)
        PlayButton->Clicked.Subscribe(*this, [this](MouseButton) { Play(); });
    // Only the newly selected start type matters here; the list and the previous selection are
    // ignored.
    if (GameTypeList)
        GameTypeList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<UniverseGameTypeInfo>>&, Ref<UniverseGameTypeInfo>,
                          Ref<UniverseGameTypeInfo> gameType) { onSelectedGameTypeChanged(gameType); });
}

// The offer is read from the scene at each call, so adding a start type means adding an option
// under the root. An option without a start type is passed over, and without a root the offer is
// empty.
std::vector<Ref<UniverseGameTypeInfo>> UniverseGameTypeScreen::GetOfferedGameTypes() const {
    std::vector<Ref<UniverseGameTypeInfo>> offered;
    if (!PlayableGameTypesRoot)
        return offered;
    for (const Ref<UniverseGameTypeOption>& option :
         PlayableGameTypesRoot->GetComponentsInChildren<UniverseGameTypeOption>())
        if (option->GameTypeInfo)
            offered.push_back(option->GameTypeInfo);
    return offered;
}

void UniverseGameTypeScreen::refresh() {
    ScreenBase::refresh();
    if (!GameTypeList)
        return;
    // The items go in before the selection is read, so that the details below belong to the new
    // list.
    GameTypeList->SetItems(GetOfferedGameTypes());
    // A list left without its selected start type says so only through its selection.
    onSelectedGameTypeChanged(GameTypeList->GetSelectedItem());
}

// Runs whichever way the player arrived, forward or back, so the list and the details are rebuilt
// on each return to the screen.
void UniverseGameTypeScreen::onMadeCurrentPanel(bool /*navigatedForward*/) {
    Refresh();
}

// Units are named one by one and not counted: two of the same class give the name twice. An entry
// without a unit or a class adds neither name nor separator, so A, an empty entry and B give "A,
// B".
std::string UniverseGameTypeScreen::GetStartingShipsText(const UniverseGameTypeInfo& gameType) {
    std::string text;
    for (const Ref<UniverseGameTypeSpawnUnit>& unit : gameType.SpawnUnits) {
        if (!unit || !unit->unitClass)
            continue;
        if (!text.empty())
            text += ", ";
        text += unit->unitClass->GetClassAndSeriesName(false);
    }
    return text;
}

// Also called with no start type, which empties the three labels and hides the picture. A start
// type that has no class to show hides the picture and empties the ship's name, but still shows
// its credits and ships.
void UniverseGameTypeScreen::onSelectedGameTypeChanged(const Ref<UniverseGameTypeInfo>& gameType) {
    const UnitClass* shown = gameType ? UniverseGameTypeListItem::GetShownUnitClass(*gameType) : nullptr;
    if (StartingShipNameLabel)
        StartingShipNameLabel->Text = shown ? shown->GetClassAndSeriesName(false) : "";
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (StartingShipImage && engine && engine->GetEngineResources())
        StartingShipImage->texture = engine->GetEngineResources()->GetUnitClassRenderSpriteOrDefault(shown);
    // Hiding depends on the class and not on the texture, because the lookup above may supply a
    // default picture for a null class.
    VarnObjectHelper::SetShown(StartingShipImage, shown != nullptr);
    if (StartingCreditsLabel)
        StartingCreditsLabel->Text =
            gameType ? TextFormattingHelper::FormatCredits(gameType->StartingCredits, true) : "";
    if (StartingShipsLabel)
        StartingShipsLabel->Text = gameType ? GetStartingShipsText(*gameType) : "";
}

void UniverseGameTypeScreen::Play() {
    const Ref<UniverseGameTypeInfo> gameType = GameTypeList ? GameTypeList->GetSelectedItem() : nullptr;
    // Without a chosen start type nothing is written to the scenario data and no game starts.
    if (!gameType)
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    UniverseScenarioData->GameTypeInfo = gameType;
    // The fixed name serves only when there is no controller; an empty default name is passed on
    // as it is.
    UniverseScenarioData->PilotName = controller ? controller->DefaultPilotName : "Player";
    // The data object stays with the screen between games, so a save path left in it would
    // otherwise go along with a new game.
    UniverseScenarioData->FullSaveGamePath.clear();
    ScenarioUI::PlayScenario(UniverseScenarioData, EngineLaunchSource::Unspecified);
}

} // namespace gatewake
