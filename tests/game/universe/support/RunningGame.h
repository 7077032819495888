#pragma once

#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/support/HeadlessInterface.h"
// The stand-ins name units in their inline parts.
#include "game/universe/units/Unit.h"
#include "platform/render/Camera.h"

namespace gatewake {

/// A game controller with the game's own settings, a running engine and the headless interface, for the universe
/// objects that read the settings, the clocks and the quick messages.
class RunningGame : public testing::Test {
protected:
    void SetUp() override {
        MountContent();
        MountTestContent("Sectors");
        ui = GameObject::Create("Interface")->AddComponent<HeadlessUIController>();
        const Ref<GameObject> dormant = GameObject::Create("Controller");
        dormant->SetActive(false);
        controller = dormant->AddComponent<GameController>();
        controller->gameSettings = makeSettings();
        controller->UIControllerScene = "SectorsEmpty";
        controller->MainCameraPrefab = GameObject::CreateTemplate("Camera")->AddComponent<Camera>();
        dormant->SetActive(true);
        engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
    }

    /// The record's own defaults, with the settings objects that the controller reads at start-up.
    static Ref<GameSettings> makeSettings() {
        const Ref<GameObject> settings = GameObject::CreateTemplate("Settings");
        const Ref<GameSettings> record = settings->AddComponent<GameSettings>();
        record->autoSaveSettings = GameObject::Create("AutoSave", settings)->AddComponent<AutoSaveSettings>();
        record->sandboxPlayerSettings =
            GameObject::Create("SandboxPlayer", settings)->AddComponent<SandboxPlayerSettings>();
        record->sandboxSettings = GameObject::Create("Sandbox", settings)->AddComponent<SandboxSettings>();
        return record;
    }

    void TearDown() override { UIController::SetInstance(nullptr); }

    HeadlessQuickMsg& quickMsg() const { return *ui->GetHeadlessQuickMsg(); }
    GameSettings& settings() const { return *controller->gameSettings; }

    Ref<HeadlessUIController> ui;
    Ref<GameController> controller;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
