#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

#include <vector>

namespace gatewake {

class ActiveUnit;
class Faction;
class GamePlayer;
class Unit;

/// Collects the units around the player that the player can see and target: everything targettable within scan
/// range, and owned, allied or discovered fixed units anywhere in the sector.
class HudScanner : public Component {
public:
    /// Empties the list and fills it with the units around the player's ship; without an active sector it stays
    /// empty.
    void PopulateSceneUnitCache(LayerMask layerMask, std::vector<Ref<Unit>>& unitCache) const;
    /// The rule by which a unit of the sector's lists joins the cache whatever its distance; `localPlayer` plays no
    /// part.
    static void AddedOwnedAlliedOrDiscoveredUnitIfNeeded(LayerMask layerMask, std::vector<Ref<Unit>>& unitCache,
                                                         const Unit& localUnit, Faction* localFaction,
                                                         const GamePlayer* localPlayer, Unit* targetUnit);
    /// The unit exists, is valid, not destroyed and has its in-sector form.
    static bool CanReturnUnit(const Unit* unit);
    /// The in-sector unit's last distance from the camera lies above 0 and below the local unit's scan range.
    static bool ActiveUnitInTargetRange(const Unit& localUnit, const ActiveUnit& unit);

    /// Owned and allied units, and fixed units the faction has discovered, are listed at any distance.
    static bool IsListedAtAnyDistance(const Unit& unit, Faction* playerFaction);
};

} // namespace gatewake
