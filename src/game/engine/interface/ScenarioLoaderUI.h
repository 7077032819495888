#pragma once

#include <memory>

namespace gatewake {

class ScenarioInfo;
struct ScenarioLoadData;

/// Loads a scenario's world scene through the loading screen of the interface.
class ScenarioLoaderUI {
public:
    virtual ~ScenarioLoaderUI() = default;

    /// Refuses, with an error, load data without a scenario or a scene to load; ignored while a load is in progress.
    /// Otherwise fades out the music, applies the scenario's difficulty override, resets the time scale, clears the
    /// screens and, after the loading screen's delay, hands the data to `WorldBase::LoadData` and loads the scene.
    virtual void LoadScenario(std::shared_ptr<ScenarioLoadData> loadData) = 0;
    /// A new game of the scenario.
    virtual void LoadScenario(ScenarioInfo& scenarioInfo) = 0;
};

} // namespace gatewake
