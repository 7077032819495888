#pragma once

#include "game/engine/interface/ScenarioLoaderUI.h"
#include "platform/scene/Component.h"

#include <memory>

namespace gatewake {

struct EngineSaveGameHeader;
struct SceneLoad;

/// Starts every game, and the main menu, from the interface: it fades the music out, clears the screens and the
/// quick messages, shows the loading scene, and after a real-time delay hands the load data to the world and loads
/// the scenario's world scene. The launch's first load, which leaves no world and fades no music, waits no delay.
/// It lives with the game controller and is the game's scenario loader.
class UIScenarioLoader : public Component, public ScenarioLoaderUI {
public:
    /// Real seconds between queuing a load and starting the world scene's load, once a world scene has been loaded.
    float LoadScenarioDelay = 1;

    /// The loader and the load data being queued.
    Event<UIScenarioLoader&, ScenarioLoadData&> LoadingScenario;

    void Describe(Fields& fields) override;

    /// A new game.
    void LoadScenario(ScenarioInfo& scenario) override;
    /// A saved game of the header's scenario, file and version; false, with an error and nothing started, when no
    /// scenario has the header's id.
    bool LoadScenario(const EngineSaveGameHeader& header);
    void LoadScenario(std::shared_ptr<ScenarioLoadData> loadData) override;
    void QueueSceneLoad(const std::shared_ptr<ScenarioLoadData>& loadData);
    void StartAsyncLoadOperation();

private:
    void Awake() override;
    void Update() override;

    /// Waiting for the delay to pass.
    std::shared_ptr<ScenarioLoadData> queuedLoadData;
    /// Real clock.
    double loadScenarioTime = 0;
    /// The load of the last world scene started.
    std::shared_ptr<const SceneLoad> loadOperation;
};

} // namespace gatewake
