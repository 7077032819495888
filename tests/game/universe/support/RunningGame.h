#pragma once

#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/settings/GameSettings.h"
#include "game/support/TestSettings.h"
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
        controller->gameSettings = MakeTestGameSettings();
        controller->UIControllerScene = "SectorsEmpty";
        controller->MainCameraPrefab = GameObject::CreateTemplate("Camera")->AddComponent<Camera>();
        dormant->SetActive(true);
        engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
        AddTestEngineSettings(*engine);
    }

    void TearDown() override { UIController::SetInstance(nullptr); }

    HeadlessQuickMsg& quickMsg() const { return *ui->GetHeadlessQuickMsg(); }
    GameSettings& settings() const { return *controller->gameSettings; }

    Ref<HeadlessUIController> ui;
    Ref<GameController> controller;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
