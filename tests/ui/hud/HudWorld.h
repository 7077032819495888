#pragma once

// A small world on the game's content with the real interface root and the real HUD as its root screen: the player
// in a Kestrel at the centre of Near facing +z, a friendly trade station 300 ahead and a hostile Raider, with nobody
// aboard, 400 to the right. It is started through the controller and the scenario loader as the game starts any
// scenario, and is ready once the HUD is the current screen.

#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/setup/FactionNames.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/ShipNames.h"
#include "game/worldgen/StationPostscriptGenerator.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/host/Input.h"
#include "platform/host/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/hud/HudScreenUI.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gatewake {

/// Kept clear of the ids of the game's own scenarios.
inline constexpr int HudWorldId = 4300;
/// Real seconds that the world may take to load and show its HUD.
inline constexpr double HudStartTimeout = 15;

class HudWorld : public ::testing::Test {
protected:
    void SetUp() override {
        MountContent();
        MountTestContent("Hud");
        Preferences::DeleteAll();
        SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
        RunFrames(2);
        controller = GameController::GetInstance();
        ASSERT_TRUE(controller) << "the game did not boot";
        ui = UIRoot::GetInstance();
        ASSERT_TRUE(ui && ui->screenNavigator) << "no interface root";
        startWorld();
    }

    void TearDown() override {
        Input::ReleaseAll();
        Time::SetScale(1);
    }

    /// The world of HudWorld.yaml, started and initialised, its raiders at war with the player, and the HUD current.
    void startWorld() {
        const Ref<GameObject> scenarioObject = LoadYaml(
            Format("ScenarioInfo: {{UniqueId: {0}, Title: HUD world, TargetSceneName: HudWorld, SectorName: Near, "
                   "PilotName: Player, DateYear: 2236, DateMonth: 4, DateDay: 1}}",
                   HudWorldId));
        scenario = scenarioObject->GetComponent<ScenarioInfo>();
        controller->ScenarioLoader->LoadScenario(*scenario);
        const bool ready = RunUntil(
            [&] {
                const Ref<WorldBase> found = Scenes::FindComponent<WorldBase>();
                const Ref<HudScreenUI> shown = HudScreenUI::GetInstance();
                // The game opens on its title card; left no lines to show, it ends on its next frame.
                if (found && found->HasInitialised())
                    if (const Ref<EngineWQD> running = EngineWQD::GetInstance())
                        if (const Ref<IntroCinematic> opening = running->GetIntroCinematicPlayer())
                            opening->ClearMsgQueue();
                return found && Scenes::GetCurrentName() == "HudWorld" &&
                       (found->HasFailedToStart() || (found->HasInitialised() && shown && shown->IsCurrentScreen()));
            },
            HudStartTimeout);
        ASSERT_TRUE(ready) << "the world did not start with its HUD current";
        world = Scenes::FindComponent<WorldBase>();
        ASSERT_FALSE(world->HasFailedToStart());
        engine = EngineWQD::GetInstance();
        hud = HudScreenUI::GetInstance();
        ASSERT_TRUE(engine && hud);
        player = engine->GetPlayerUnit();
        station = unitNamed("Station");
        hostile = unitNamed("Hostile");
        ASSERT_TRUE(player && player->GetComponents() && station && hostile);
        hostile->GetFaction()->SetAsHostileToTwoWay(*player->GetFaction(), 0, true);
        // The Raider stays empty and the station's owner idle: a faction's own mind would crew the one and send out
        // the other's ships, and the player's own faction has none in the game.
        for (const Ref<Faction>& faction : engine->Factions)
            if (const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr)
                DestroyImmediate(Ref<GameObject>(&ai->GetGameObject()));
    }

    Ref<Unit> unitNamed(std::string_view name) const {
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit && unit->GetGameObject().GetName() == name)
                return unit;
        ADD_FAILURE() << "no unit " << name;
        return nullptr;
    }

    /// Spawns the YAML's object into the HUD's view, among the HUD's own widgets.
    Ref<GameObject> spawnInView(std::string yaml) const {
        const Ref<GameObject> spawned = SpawnYaml(std::move(yaml));
        spawned->SetParent(Ref<GameObject>(hud->GetGameObject().Find("View")), Keep::LocalPose);
        return spawned;
    }

    /// Holds the key down for that many frames of `TestFrameSeconds`, then lets it go.
    static void holdKey(Key key, int frames) {
        Input::Push(KeyEvent{key, true});
        RunFrames(frames);
        Input::Push(KeyEvent{key, false});
        RunFrames(1);
    }

    static void pressKey(Key key) { holdKey(key, 1); }

    /// The texts among those labels that end in an ellipsis or are clipped, at 16:9, 4:3 and 21:9, each with its
    /// place and the display; the display is left as it was.
    static std::vector<std::string> cutTextsAtEveryShape(const std::vector<Ref<Label>>& labels) {
        std::vector<std::string> cut;
        const Display before = Host::GetDisplay();
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
            Host::SetDisplay({width, height, 0});
            RunSeconds(0.3);
            Widgets::Refresh();
            for (const Ref<Label>& label : labels)
                if (!label)
                    cut.push_back(Format("a missing label at {0}x{1}", width, height));
                else if (label->GetLayout().isTruncated)
                    cut.push_back(
                        Format("{0} \"{1}\" at {2}x{3}", label->GetGameObject().GetPath(), label->Text, width, height));
        }
        Host::SetDisplay(before);
        RunFrames(1);
        return cut;
    }

    /// The parts from which the game puts together the names of ships and stations, from the content: every ship
    /// class as a modified ship shows it, every generated ship name and faction name, every station class by its short
    /// name and every letter that numbers a station.
    struct ContentNames {
        std::vector<std::string> shipClasses;
        std::vector<std::string> shipNames;
        std::vector<std::string> factionNames;
        std::vector<std::string> stationClasses;
        std::vector<std::string> stationLetters;
    };

    ContentNames contentNames() const {
        ContentNames names;
        for (const Ref<UnitClass>& unitClass : engine->GetUnitClasses())
            if (unitClass && unitClass->unitType == UnitType::Ship)
                names.shipClasses.push_back(unitClass->GetClassAndSeriesName(false) + "+");
            else if (unitClass && unitClass->unitType == UnitType::Station)
                names.stationClasses.push_back(unitClass->GetClassName(true));
        if (const Ref<ShipNames> ships = engine->shipNames)
            for (int i = 0; i < ships->GetCount(); ++i)
                names.shipNames.push_back(ships->GetShipName(i));
        if (const Ref<FactionNames> factions = engine->factionNames; factions && factions->NamesFile) {
            std::vector<FactionNames::FactionName> read;
            FactionNames::ReadNames(*factions->NamesFile, read);
            for (const FactionNames::FactionName& name : read)
                names.factionNames.push_back(name.Value);
        }
        for (int i = 0; i < 26 * 26; ++i)
            names.stationLetters.push_back(StationPostscriptGenerator::GetName(i));
        return names;
    }

    /// Of the texts, the one that the label draws widest; empty for none.
    static std::string widestIn(const std::vector<std::string>& texts, const Label& label) {
        std::string widest;
        double widestWidth = -1;
        for (const std::string& text : texts)
            if (const double width = TextLayout::Measure(text, label.GetStyle(), -1, 1).x; width > widestWidth) {
                widest = text;
                widestWidth = width;
            }
        return widest;
    }

    Ref<GameController> controller;
    Ref<UIRoot> ui;
    Ref<ScenarioInfo> scenario;
    Ref<WorldBase> world;
    Ref<EngineWQD> engine;
    Ref<HudScreenUI> hud;
    Ref<Unit> player;
    Ref<Unit> station;
    Ref<Unit> hostile;
};

} // namespace gatewake
