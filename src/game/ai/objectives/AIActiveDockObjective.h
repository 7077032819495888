#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class DockObjective;

/// Takes its group to a unit and docks it there; done on arrival, or at once when every ship already sits there.
class AIActiveDockObjective : public AIActiveObjective {
public:
    /// The definition being run.
    Ref<DockObjective> GetDockObjective() const;

    /// A dock that is valid, not destroyed and finished.
    bool IsValid() const override;
    /// Waits, as any objective, for a bay to come free; the player, whose autopilot it may be, is told why.
    void OnControllerUnableToDockAtNavpoint(AIUnitController& controller, Unit& unit) override;

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;
};

} // namespace gatewake
