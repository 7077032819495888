/*
 * Walks the screens that set up a new game: from the main menu to the game mode, then to the
 * scenario lists, the prepared universes or the sandbox, and on to the start types, where Play
 * queues the game. The fixture's helpers go one stretch of this way and return the screen they
 * reach. Between the universe screens the choices travel in UniverseScenarioData, which takes the
 * scenario, the sandbox's seed settings and at last the start type and pilot name. The ship list
 * test builds its own object from text and opens no screen.
 */
#include "ui/menus/MenuWorld.h"

#include "game/engine/controller/PreferenceKeys.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/WorldDiscoverySettings.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/menus/ScenarioItemListUI.h"
#include "ui/menus/ScenariosUI.h"
#include "ui/menus/setup/GameModeScreen.h"
#include "ui/menus/setup/UniverseGameTypeList.h"
#include "ui/menus/setup/UniverseGameTypeScreen.h"
#include "ui/menus/setup/UniverseSandboxSettingsScreen.h"
#include "ui/menus/setup/UniverseSelectList.h"
#include "ui/menus/setup/UniverseSelectScreen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace gatewake {
namespace {

class UniverseSetup : public MenuWorld {
protected:
    // Returns null when the screen does not come up, so callers assert the result.
    Ref<GameModeScreen> openGameMode() {
        menu->NewGame();
        const Ref<GameModeScreen> mode = waitForScreen<GameModeScreen>();
        RunFrames(1);
        return mode;
    }

    // Passes through the game mode screen on the way and returns null if either screen fails to
    // come up, so one check by the caller covers both steps.
    Ref<UniverseSandboxSettingsScreen> openSandbox() {
        const Ref<GameModeScreen> mode = openGameMode();
        if (!mode)
            return nullptr;
        mode->NavigateToUniverseSandbox();
        const Ref<UniverseSandboxSettingsScreen> sandbox = waitForScreen<UniverseSandboxSettingsScreen>();
        RunFrames(1);
        return sandbox;
    }

    // The step forward is passed in because two different screens lead here, the prepared
    // universes and the sandbox, each with a Next of its own.
    Ref<UniverseGameTypeScreen> nextToGameTypes(const std::function<void()>& next) {
        next();
        const Ref<UniverseGameTypeScreen> types = waitForScreen<UniverseGameTypeScreen>();
        RunFrames(2);
        return types;
    }

    static std::vector<std::string> titles(const std::vector<Ref<ScenarioInfo>>& scenarios) {
        std::vector<std::string> shown;
        shown.reserve(scenarios.size());
        for (const Ref<ScenarioInfo>& scenario : scenarios)
            shown.push_back(scenario->Title);
        return shown;
    }

    // Start types have no title field to read here: the name of the object that carries the type
    // is what the player sees.
    static std::vector<std::string> names(const std::vector<Ref<UniverseGameTypeInfo>>& types) {
        std::vector<std::string> shown;
        shown.reserve(types.size());
        for (const Ref<UniverseGameTypeInfo>& type : types)
            shown.push_back(type->GetGameObject().GetName());
        return shown;
    }
};

TEST_F(UniverseSetup, TheSetPiecesOpenTheScenarioListInItsScenarioAndItsTutorialForm) {
    // Pairs a way into the list with the settings it must bring. Both ways open the same
    // ScenariosUI, so only the origin, the two flags and the title tell the forms apart.
    struct Case {
        void (GameModeScreen::*open)();
        EngineLaunchSource origin;
        bool tutorials, missions;
        std::string title;
    };
    for (const Case& form :
         {Case{&GameModeScreen::NavigateToScenarios, EngineLaunchSource::ScenariosUI, false, true, "Scenarios"},
          Case{&GameModeScreen::NavigateToTutorials, EngineLaunchSource::TutorialsUI, true, false, "Tutorials"}}) {
        const Ref<GameModeScreen> mode = openGameMode();
        ASSERT_TRUE(mode);
        ((*mode).*form.open)();
        const Ref<ScenariosUI> list = waitForScreen<ScenariosUI>();
        ASSERT_TRUE(list) << form.title;
        RunFrames(1);
        EXPECT_EQ(list->LaunchOrigin, form.origin) << form.title;
        EXPECT_EQ(list->ScenarioItemList->ShowTutorials, form.tutorials) << form.title;
        EXPECT_EQ(list->ScenarioItemList->ShowMissions, form.missions) << form.title;
        EXPECT_EQ(list->TitleText->Text, form.title);
        // Going back twice returns to the main menu, so that the second form is opened from the
        // same place as the first. The second of waiting lets the menu settle before a new game is
        // asked for again.
        list->NavigateBack();
        ASSERT_TRUE(waitForScreen<GameModeScreen>());
        mode->NavigateBack();
        ASSERT_TRUE(waitForScreen<MainMenuUI>());
        RunSeconds(1);
    }
}

TEST_F(UniverseSetup, APreparedUniverseGoesOnToTheStartTypesWithoutSeedSettingsOfItsOwn) {
    const Ref<GameModeScreen> mode = openGameMode();
    ASSERT_TRUE(mode);
    mode->NavigateToUniverse();
    const Ref<UniverseSelectScreen> select = waitForScreen<UniverseSelectScreen>();
    ASSERT_TRUE(select);
    RunFrames(1);
    EXPECT_EQ(titles(select->ScenarioList->GetActiveItems()),
              (std::vector<std::string>{"The Meridian Knot", "The Shattered Drift"}));
    // Rows and items share their order, so row 1 belongs to the second title checked above.
    const Ref<UniverseSelectListItem> row = select->ScenarioList->GetUIItems()[1].As<UniverseSelectListItem>();
    EXPECT_EQ(row->NameLabel->Text, "The Shattered Drift");
    EXPECT_NE(row->DescriptionLabel->Text.find("long chain"), std::string::npos);

    // Nothing selected, nothing happens.
    select->ScenarioList->ClearSelection();
    select->Next();
    RunFrames(2);
    EXPECT_EQ(UIScreenNavigator::GetInstance()->GetCurrentScreen(), select);

    const Ref<ScenarioInfo> drift = select->ScenarioList->GetActiveItems()[1];
    select->ScenarioList->SetSelectedItem(drift);
    const Ref<UniverseGameTypeScreen> types = nextToGameTypes([&] { select->Next(); });
    ASSERT_TRUE(types);
    // It is the very scenario object that was selected, not a copy.
    EXPECT_EQ(types->UniverseScenarioData->scenarioInfo, drift);
    // A prepared universe carries no seed settings; the sandbox, on the same path, hands on a
    // filled set.
    EXPECT_FALSE(types->UniverseScenarioData->SeedSettings);
}

TEST_F(UniverseSetup, TheSandboxStartsFromThePlayersLastChoicesAndStoresThemWhenLeftByTheBackKey) {
    // Set before the screen opens, because the sandbox takes its starting values from these
    // settings when it comes up.
    controller->GetSandboxPlayerSettings()->NumSectorsIndex = 2;
    controller->GetSandboxPlayerSettings()->DiscoverAllSectors = true;
    Ref<UniverseSandboxSettingsScreen> sandbox = openSandbox();
    ASSERT_TRUE(sandbox);
    // The slider holds an index from 0 to 3 and not a number of sectors: index 2 reads "Large" and
    // index 0 "Small".
    EXPECT_EQ(sandbox->NumSectorsSlider->GetValue(), 2);
    EXPECT_EQ(sandbox->NumSectorsSlider->Max, 3);
    EXPECT_TRUE(sandbox->DiscoverAllSectorsToggle->IsOn());
    EXPECT_FLOAT_EQ(sandbox->SnakinessSlider->GetValue(), 0.2f);
    EXPECT_EQ(sandbox->SectorCountLabel->Text, "Large");

    sandbox->NumSectorsSlider->SetValue(0);
    EXPECT_EQ(sandbox->SectorCountLabel->Text, "Small");
    sandbox->DiscoverAllSectorsToggle->SetOn(false);
    sandbox->SnakinessSlider->SetValue(0.9f);
    // Left without Next, the screen still has to keep the choices, both in the controller's
    // settings and in Preferences.
    sandbox->NavigateBack();
    RunSeconds(1);
    EXPECT_EQ(controller->GetSandboxPlayerSettings()->NumSectorsIndex, 0);
    EXPECT_FALSE(controller->GetSandboxPlayerSettings()->DiscoverAllSectors);
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::SandboxNumSectors, -1), 0);
    // The toggle is stored as an integer, so off is 0; the fallback of -1 shows that the 0 was
    // really written.
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::SandboxDiscoverAllSectors, -1), 0);

    // The winding is not kept: every visit starts again at the default.
    const Ref<GameModeScreen> mode = waitForScreen<GameModeScreen>();
    ASSERT_TRUE(mode);
    mode->NavigateToUniverseSandbox();
    sandbox = waitForScreen<UniverseSandboxSettingsScreen>();
    ASSERT_TRUE(sandbox);
    RunFrames(1);
    EXPECT_FLOAT_EQ(sandbox->SnakinessSlider->GetValue(), 0.2f);
    // The winding is back at 0.2 while the sector index keeps the 0 chosen on the last visit, so
    // the two are kept differently.
    EXPECT_EQ(sandbox->NumSectorsSlider->GetValue(), 0);
}

TEST_F(UniverseSetup, TheSandboxHandsOnACopyOfTheDefaultSeedSettingsFilledFromItsChoices) {
    const Ref<UniverseSandboxSettingsScreen> sandbox = openSandbox();
    ASSERT_TRUE(sandbox);
    // Index 3 is the top of the slider and stands for the 40 to 60 scenes checked below.
    sandbox->NumSectorsSlider->SetValue(3);
    sandbox->SnakinessSlider->SetValue(0.75f);
    sandbox->DiscoverAllSectorsToggle->SetOn(true);
    const Ref<UniverseGameTypeScreen> types = nextToGameTypes([&] { sandbox->Next(); });
    ASSERT_TRUE(types);
    EXPECT_EQ(types->UniverseScenarioData->scenarioInfo, sandbox->SandboxScenarioInfo);
    const Ref<WorldSeedSettings> seed = types->UniverseScenarioData->SeedSettings;
    // The nested settings are checked along with the outer ones, since each is dereferenced in the
    // lines that follow.
    ASSERT_TRUE(seed && seed->worldGeneratorSettings && seed->DiscoverySettings);
    EXPECT_EQ(seed->worldGeneratorSettings->GetMinNumScenes(), 40);
    EXPECT_EQ(seed->worldGeneratorSettings->GetMaxNumScenes(), 60);
    EXPECT_FLOAT_EQ(seed->worldGeneratorSettings->GetSnakiness(), 0.75f);
    EXPECT_TRUE(seed->DiscoverySettings->DiscoverAllNormalJumpGates);

    // The game's own defaults are untouched, so the next universe starts from them again.
    const Ref<WorldSeedSettings> defaults = controller->gameSettings->DefaultWorldSeedSettings;
    EXPECT_NE(seed, defaults);
    // The copy has to reach the nested objects. If only the outer object were copied, writing 60
    // scenes for this universe would also replace the 10 in the game's defaults.
    EXPECT_NE(seed->worldGeneratorSettings, defaults->worldGeneratorSettings);
    EXPECT_NE(seed->DiscoverySettings, defaults->DiscoverySettings);
    EXPECT_FALSE(defaults->DiscoverySettings->DiscoverAllNormalJumpGates);
    EXPECT_EQ(defaults->worldGeneratorSettings->GetMaxNumScenes(), 10);
}

TEST_F(UniverseSetup, TheStartTypesAreTheActiveOptionsWithATypeAndPlayStartsTheChosenOne) {
    const Ref<UniverseSandboxSettingsScreen> sandbox = openSandbox();
    ASSERT_TRUE(sandbox);
    const Ref<UniverseGameTypeScreen> types = nextToGameTypes([&] { sandbox->Next(); });
    ASSERT_TRUE(types);
    std::vector<Ref<UniverseGameTypeInfo>> offered = types->GetOfferedGameTypes();
    // A lower bound and not an exact count, so start types can be added without touching this
    // test.
    ASSERT_GE(offered.size(), 13u);
    EXPECT_EQ(names(offered)[0], "Newcomer");

    // An option without a type and one switched off are not offered.
    const Ref<GameObject> root = types->PlayableGameTypesRoot;
    // This child has the option component but no type, so it must add nothing to the list.
    SpawnYaml("UniverseGameTypeOption: {}")->SetParent(root);
    root->GetChildren()[1]->SetActive(false);
    types->Refresh();
    const std::vector<std::string> shown = names(types->GameTypeList->GetActiveItems());
    // With 13 offered before, 12 are left: the option without a type adds none and the one
    // switched off takes one away. Were the first counted, the total would be 13 again.
    EXPECT_EQ(shown.size(), offered.size() - 1);
    // The name makes sure that the entry gone is the one switched off and not some other.
    EXPECT_EQ(std::ranges::count(shown, names(offered)[1]), 0);

    // The row and the facts of the selected one; its object's name is its title.
    const Ref<UniverseGameTypeInfo> newcomer = types->GameTypeList->GetActiveItems()[0];
    types->GameTypeList->SetSelectedItem(newcomer);
    EXPECT_EQ(types->GameTypeList->GetUIItems()[0].As<UniverseGameTypeListItem>()->NameLabel->Text, "Newcomer");
    EXPECT_EQ(types->StartingCreditsLabel->Text, "11,000 Cr");
    // The label must agree with the static function that builds the text; StartTypeShips below
    // checks that function by itself.
    EXPECT_EQ(types->StartingShipsLabel->Text, UniverseGameTypeScreen::GetStartingShipsText(*newcomer));
    EXPECT_NE(types->StartingShipsLabel->Text.find("Kestrel"), std::string::npos);
    EXPECT_EQ(types->StartingShipNameLabel->Text, "Kestrel");
    EXPECT_TRUE(types->StartingShipImage->GetGameObject().IsActiveSelf());

    // With every option switched off nothing is selected: the facts are empty and Play does nothing.
    for (const Ref<GameObject>& option : root->GetChildren())
        option->SetActive(false);
    // Switching the objects off does not change the list by itself; the screen takes it up in
    // Refresh.
    types->Refresh();
    EXPECT_TRUE(types->GameTypeList->GetActiveItems().empty());
    EXPECT_EQ(types->StartingCreditsLabel->Text, "");
    EXPECT_EQ(types->StartingShipsLabel->Text, "");
    EXPECT_FALSE(types->StartingShipImage->GetGameObject().IsActiveSelf());
    // With no type selected Play must return without queueing, and the single entry expected after
    // the later Play confirms it.
    types->Play();
    RunFrames(1);
    EXPECT_TRUE(queued.empty()) << "Play without a start type started a game";

    // Only the first option comes back, which is enough to offer the newcomer again, and the
    // reference taken earlier can be selected once more.
    root->GetChildren()[0]->SetActive(true);
    types->Refresh();
    controller->DefaultPilotName = "Ada";
    types->GameTypeList->SetSelectedItem(newcomer);
    // Stands for a path left over from loading a save. Play must clear it, because a new game has
    // no save behind it.
    types->UniverseScenarioData->FullSaveGamePath = "old.sav";
    types->Play();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0], sandbox->SandboxScenarioInfo);
    // Play completes the data that the sandbox began: the type comes from the selection and the
    // pilot's name from the controller's default.
    EXPECT_EQ(types->UniverseScenarioData->GameTypeInfo, newcomer);
    EXPECT_EQ(types->UniverseScenarioData->PilotName, "Ada");
    EXPECT_EQ(types->UniverseScenarioData->FullSaveGamePath, "");
}

TEST_F(UniverseSetup, EveryStartTypeIsTitledAsAPlayerReadsIt) {
    const Ref<UniverseSandboxSettingsScreen> sandbox = openSandbox();
    ASSERT_TRUE(sandbox);
    const Ref<UniverseGameTypeScreen> types = nextToGameTypes([&] { sandbox->Next(); });
    ASSERT_TRUE(types);
    const std::vector<std::string> shown = names(types->GameTypeList->GetActiveItems());
    // An empty list would pass the loop below without a single check, so one known title is asked
    // for first.
    EXPECT_NE(std::ranges::find(shown, "Merchant Fleet Captain"), shown.end());
    // The title is the object's name, so a name run together ("FleetCommander") would reach the screen as it is.
    for (const std::string& title : shown)
        for (std::size_t i = 1; i < title.size(); ++i)
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(title[i - 1])) &&
                         std::isupper(static_cast<unsigned char>(title[i])))
                << "\"" << title << "\" is not written as words";
}

TEST_F(UniverseSetup, AStartTypesDescriptionReadsWholeAtEveryDisplayShape) {
    const Ref<UniverseSandboxSettingsScreen> sandbox = openSandbox();
    ASSERT_TRUE(sandbox);
    const Ref<UniverseGameTypeScreen> types = nextToGameTypes([&] { sandbox->Next(); });
    ASSERT_TRUE(types);
    // The newcomer's description, the first and the longest, once ended in an ellipsis after two lines.
    const Ref<UniverseGameTypeListItem> newcomer = types->GameTypeList->GetUIItems()[0].As<UniverseGameTypeListItem>();
    ASSERT_TRUE(newcomer && newcomer->DescriptionLabel);
    // The shapes are 16:9, 4:3 and 21:9, so the text is laid out at a middling, a narrow and a
    // wide proportion.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        // The new size has to work through to the widgets before the audit and the label's layout
        // are read; otherwise they could still describe the previous display.
        RunSeconds(0.3);
        Widgets::Refresh();
        // The findings are joined into one string, so a failure prints them, and an empty string
        // means there were none.
        EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << size.x << "x" << size.y;
        EXPECT_FALSE(newcomer->DescriptionLabel->GetLayout().isTruncated) << " at " << size.x << "x" << size.y;
    }
}

TEST(StartTypeShips, AreTheSpawnUnitsClassNamesInOrder) {
    // There is no fixture here to bring the game's content in, and the unit classes named below
    // are looked up in it.
    MountContent();
    // A is both the player's unit and the first of the spawn units, with C second.
    const Ref<UniverseGameTypeInfo> fleet =
        LoadYaml("UniverseGameTypeInfo: {PlayerSpawnUnit: A, SpawnUnits: [A, C]}\n"
                 "children:\n"
                 "  - {name: A, UniverseGameTypeSpawnUnit: {UnitClass: /Prefabs/WorldData/UnitClasses/Drover}}\n"
                 "  - {name: C, UniverseGameTypeSpawnUnit: {UnitClass: /Prefabs/WorldData/UnitClasses/Kestrel}}\n")
            ->GetComponent<UniverseGameTypeInfo>();
    ASSERT_TRUE(fleet);
    const std::string text = UniverseGameTypeScreen::GetStartingShipsText(*fleet);
    // Position 0 means that nothing comes before the first unit's class name; the separator and
    // the second name follow it.
    EXPECT_EQ(text.find("Drover"), 0u);
    EXPECT_NE(text.find(", "), std::string::npos);
    EXPECT_GT(text.find("Kestrel"), text.find("Drover"));
}

} // namespace
} // namespace gatewake
