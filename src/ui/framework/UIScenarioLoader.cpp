#include "ui/framework/UIScenarioLoader.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/EngineScreen.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/GameData.h"

namespace gatewake {

GATEWAKE_COMPONENT(UIScenarioLoader);

void UIScenarioLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("LoadScenarioDelay", LoadScenarioDelay);
}

void UIScenarioLoader::Awake() {
    // It comes with the interface's scene, which lives under the game controller, and every game starts through it.
    if (const Ref<GameController> controller = GameController::GetInstance(); controller && !controller->ScenarioLoader)
        controller->ScenarioLoader = this;
}

void UIScenarioLoader::LoadScenario(ScenarioInfo& scenario) {
    auto loadData = std::make_shared<ScenarioLoadData>();
    loadData->scenarioInfo = scenario;
    LoadScenario(std::move(loadData));
}

bool UIScenarioLoader::LoadScenario(const EngineSaveGameHeader& header) {
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<ScenarioInfo> scenario = controller ? controller->GetScenarioInfoById(header.ScenarioInfoId) : nullptr;
    if (!scenario) {
        Log::Error("Unable to LoadScenario. Null ScenarioInfo specified");
        return false;
    }
    auto loadData = std::make_shared<ScenarioLoadData>();
    loadData->scenarioInfo = scenario;
    loadData->FullSaveGamePath = header.FullPath;
    loadData->SaveVersion = header.SaveVersion;
    LoadScenario(std::move(loadData));
    return true;
}

void UIScenarioLoader::LoadScenario(std::shared_ptr<ScenarioLoadData> loadData) {
    if (!loadData || !loadData->scenarioInfo) {
        Log::Error("Unable to LoadScenario. Null ScenarioInfo specified");
        return;
    }
    if (loadOperation && !loadOperation->isDone)
        return;
    const ScenarioInfo& scenario = *loadData->scenarioInfo;
    Log::Info("Scenario loading Scene: {0} SaveGame: \"{1}\"", scenario.TargetSceneName, loadData->FullSaveGamePath);
    if (scenario.TargetSceneName.empty()) {
        Log::Error("VarnSceneName is not assigned");
        return;
    }
    QueueSceneLoad(loadData);
}

void UIScenarioLoader::QueueSceneLoad(const std::shared_ptr<ScenarioLoadData>& loadData) {
    const Ref<GameController> controller = GameController::GetInstance();
    if (controller && controller->MusicPlayer)
        controller->MusicPlayer->ClearAllTracksWithFadeOut();
    LoadingScenario.Raise(*this, *loadData);
    // The delay gives the music time to fade and the loading scene time to show; before the first world scene, at
    // launch, there is neither music nor a world to leave, and the player would only wait.
    const bool isFirstLoad = !loadOperation;
    loadScenarioTime = Time::RealNow() + (isFirstLoad ? 0 : LoadScenarioDelay);
    queuedLoadData = loadData;

    const Ref<UIController> root = UIController::GetInstance();
    if (root)
        if (const Ref<HudQuickMsg> quickMsg = root->GetQuickMsg())
            quickMsg->ClearMessages();
    if (controller && loadData->scenarioInfo->DifficultyLevelOverride)
        controller->DifficultyLevel = loadData->scenarioInfo->DifficultyLevelOverride;
    // Ends any pause or time compression of the game being left.
    Time::SetScale(1);
    if (root)
        if (const Ref<ScreenNavigator> navigator = root->GetScreenNavigator())
            navigator->RemoveAllInStack(static_cast<EngineScreen*>(nullptr));
    Scenes::LoadAsync(std::string(GameData::LoadingSceneName), SceneMode::Alone);
}

void UIScenarioLoader::Update() {
    if (!queuedLoadData || Time::RealNow() <= loadScenarioTime)
        return;
    WorldBase::LoadData = queuedLoadData;
    StartAsyncLoadOperation();
    queuedLoadData = nullptr;
}

void UIScenarioLoader::StartAsyncLoadOperation() {
    if (!queuedLoadData)
        return;
    // A scenario that lived in a scene which the loading scene replaced has ended by now.
    if (!queuedLoadData->scenarioInfo) {
        Log::Error("Unable to LoadScenario. Null ScenarioInfo specified");
        return;
    }
    loadOperation = Scenes::LoadAsync(queuedLoadData->scenarioInfo->TargetSceneName, SceneMode::Alone);
}

} // namespace gatewake
