#pragma once

#include "game/engine/world/WorldBase.h"

namespace gatewake {

class EngineScreen;
class Unit;

/// The world of the victory scene: a victory screen over a spectator camera that keeps re-framing one unit.
class WinScenario : public WorldBase {
public:
    /// Seconds of the engine's scaled clock between re-framings.
    float ChangeUnitTime = 8;
    /// The unit the camera watches; set in the scene.
    Ref<Unit> spectateUnit;
    /// The victory screen; set in the scene.
    Ref<EngineScreen> WinUI;

    void Describe(Fields& fields) override;

    /// Restarts the spectator camera on the unit.
    void ChangeUnit();

protected:
    void OnNewGame() override;
    void update() override;

private:
    /// Engine scaled clock.
    float lastChangeUnitTime = 0;
};

} // namespace gatewake
