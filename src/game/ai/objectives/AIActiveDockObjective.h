#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace gatewake {

class DockObjective;
class UnitComponentHolder;
class UnitHangar;

/// Takes its group to a unit and docks it there; done on arrival, or at once when every ship already sits there.
/// An order that does not time out, as the player's orders do not, ends by itself once it cannot be carried out.
class AIActiveDockObjective : public AIActiveObjective {
public:
    /// Game seconds that an order which does not time out waits at the dock for a bay to come free.
    static constexpr double MaxBayWaitSeconds = 60;

    /// The definition being run.
    Ref<DockObjective> GetDockObjective() const;

    /// A dock that is valid, not destroyed and finished.
    bool IsValid() const override;
    /// Waits, as any objective, for a bay to come free; the player, whose autopilot it may be, is told why. An order
    /// that does not time out ends at once when no bay of the dock could ever take the ship, and asks a ship that only
    /// waits in a bay that would take it to give up its wait, which it would otherwise do only when it times out.
    void OnControllerUnableToDockAtNavpoint(AIUnitController& controller, Unit& unit) override;
    /// An order that does not time out ends: there is no route to its dock.
    void OnGroupFailedToFindPathToTarget() override;

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;

private:
    /// Whether the order ends by itself when it cannot be carried out, rather than by timing out into the faction's
    /// hands.
    bool endsByItself() const;
    /// Ends the wait of the first group that sits idle in a bay of the hangar that would take the ship, whose
    /// objective may time out: a ship waiting there for work holds the bay for minutes, longer than this order waits.
    void makeRoom(const UnitHangar& hangar, const UnitComponentHolder& ship) const;
    /// Ends the order and tells the player why, when the group's leader is the player's ship.
    void callOff(std::string_view why);
};

} // namespace gatewake
