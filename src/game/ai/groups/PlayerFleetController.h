#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class AIGroup;
class AIUnitController;
class EngineWQD;
class Unit;

/// The player's fleets: AI groups whose index in the list is the fleet number.
class PlayerFleetController : public Component {
public:
    /// A fleet takes ships while its pilots plus the added ships stay below this.
    static constexpr int FleetShipLimit = 7;

    /// The fleets of the running engine; none without one. One world runs at a time.
    static Ref<PlayerFleetController> OfRunningEngine();

    const std::vector<Ref<AIGroup>>& GetGroups() const { return playerFleetGroups; }
    std::vector<Ref<AIGroup>>& GetGroups() { return playerFleetGroups; }
    /// Tops the list up to the game's number of fleets.
    void CreateAIGroupsAsNeeded();
    bool CanAssignNewShipsToFleet(int fleetIndex, int addedShips) const;
    /// None outside the list.
    Ref<AIGroup> GetGroup(int index) const;
    std::optional<int> GetControllerFleetIndex(const AIUnitController& controller) const;
    bool IsPlayerFleet(const AIGroup& group) const;
    int GetFleetShipCount(int index) const;
    std::optional<int> GetUnitFleetIndex(const Unit& unit) const;

private:
    void Awake() override;
    void onWorldLoaded(EngineWQD& loaded);

    Ref<EngineWQD> engine;
    std::vector<Ref<AIGroup>> playerFleetGroups;
};

} // namespace gatewake
