#pragma once

#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStationSearch.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>

namespace gatewake {

class MoveToNearestFriendlyStationObjective;
class Unit;

/// Finds the nearest station that welcomes its group and sends the group there; a station that turns hostile sends
/// it back to searching.
class AIActiveMoveToNearestFriendlyStation : public AIActiveObjective {
public:
    /// The definition being run.
    Ref<MoveToNearestFriendlyStationObjective> GetMoveToNearestFriendlyStationObjective() const;

    /// Saved as the unit's id.
    Ref<Unit> GetTargetStation() const { return targetStation; }
    void SetTargetStation(Unit* value);
    /// The search under way, or none.
    const AIActiveMoveToNearestFriendlyStationSearch* GetSearch() const { return search.get(); }

    std::string GetStatusText() const override;
    /// World units; the same for a group every time it is asked.
    virtual float GetDeploymentRangeTarget();
    bool IsTargetStationValid() const;

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;

private:
    Ref<Unit> targetStation;
    std::unique_ptr<AIActiveMoveToNearestFriendlyStationSearch> search;
};

} // namespace gatewake
