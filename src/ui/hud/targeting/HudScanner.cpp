/*
 * Builds the list of units that the HUD can target, in two passes over one output vector. A
 * physics sphere round the player's ship yields the targettable units in scan range, then the
 * sector's lists add those that count at any distance. IsListedAtAnyDistance divides the two: the
 * first pass skips what it accepts and the second takes nothing else, so no unit comes in through
 * both.
 */
#include "ui/hud/targeting/HudScanner.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/ColliderUnit.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>

namespace gatewake {

GATEWAKE_COMPONENT(HudScanner);

namespace {
/// The order in which the sector's lists are walked.
constexpr std::array SectorListTypes{UnitType::Asteroid, UnitType::JumpGate, UnitType::Station, UnitType::Ship,
                                     UnitType::Cargo};

bool isStaticAndDiscovered(const Unit& unit, Faction* faction) {
    if (!unit.IsStatic() || !faction)
        return false;
    const Ref<FactionDiscovery> discovery = faction->GetDiscovery();
    return discovery && discovery->IsUnitDiscovered(unit);
}

// A ship without a component holder has range 0, so for it the list rests on the second pass.
float scanRange(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->ScanRange : 0.0f;
}
} // namespace

void HudScanner::PopulateSceneUnitCache(LayerMask layerMask, std::vector<Ref<Unit>>& unitCache) const {
    unitCache.clear();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Sector> sector = engine ? engine->GetActiveSector() : nullptr;
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    // The list has been cleared by now, so a caller without a sector or a player gets an empty one
    // and not the units of an earlier scan.
    if (!sector || !player)
        return;
    const Ref<Faction> faction = player->GetFaction();

    // The buffer is the engine's, shared by every sphere query: at most its size of colliders is seen.
    auto& hits = EngineWQD::ColliderCache;
    // Triggers are included because some units, such as gates, have no other collider to be found
    // by.
    const int count = Physics::OverlapSphere(player->GetTransform().GetPosition(), scanRange(*player), layerMask, hits,
                                             Triggers::Include);
    for (int i = 0; i < count && i < static_cast<int>(hits.size()); ++i) {
        const Ref<Collider>& hit = hits[i];
        // A unit's colliders may sit on parts of it (a gate's only one is the trigger of its mouth), and a unit with
        // several is met once for each.
        const Ref<Unit> unit = hit ? UnitOfCollider(*hit) : nullptr;
        if (!unit || unit == player || !unit->GetActiveUnit())
            continue;
        // These units are left to the sector lists below. Taking them here as well would enter a
        // nearby allied ship twice, since the second pass does not look for duplicates.
        if (IsListedAtAnyDistance(*unit, faction.Get()) || !unit->IsTargettable(faction.Get()))
            continue;
        if (std::ranges::find(unitCache, unit) != unitCache.end())
            continue;
        unitCache.push_back(unit);
    }

    for (const UnitType type : SectorListTypes) {
        const std::vector<Ref<Unit>>* units = sector->GetUnitsByType(type);
        if (!units)
            continue;
        // Unlike the sphere pass, this one does not ask for an in-sector form, so whoever reads
        // the list must check for it before using it.
        for (const Ref<Unit>& unit : *units)
            AddedOwnedAlliedOrDiscoveredUnitIfNeeded(layerMask, unitCache, *player, faction.Get(), nullptr, unit.Get());
    }
}

void HudScanner::AddedOwnedAlliedOrDiscoveredUnitIfNeeded(LayerMask layerMask, std::vector<Ref<Unit>>& unitCache,
                                                          const Unit& localUnit, Faction* localFaction,
                                                          const GamePlayer* /*localPlayer*/, Unit* targetUnit) {
    if (!targetUnit || targetUnit == &localUnit)
        return;
    // The sphere query filters by layer itself; units from the sector's lists have to be tested by
    // hand to obey the same mask.
    if (!layerMask.Contains(targetUnit->GetGameObject().GetLayer()))
        return;
    if (!targetUnit->IsTargettable(localFaction) || !IsListedAtAnyDistance(*targetUnit, localFaction))
        return;
    unitCache.push_back(targetUnit);
}

bool HudScanner::CanReturnUnit(const Unit* unit) {
    return unit && unit->IsValidAndNotDestroyed() && unit->GetActiveUnit();
}

// Both limits are exclusive: with a scan range of 5000, a distance of 5000 is out, and so is a
// distance of 0.
bool HudScanner::ActiveUnitInTargetRange(const Unit& localUnit, const ActiveUnit& unit) {
    const float distance = unit.GetLastDistanceFromCamera();
    return distance > 0 && distance < scanRange(localUnit);
}

bool HudScanner::IsListedAtAnyDistance(const Unit& unit, Faction* playerFaction) {
    return UnitExtensions::IsOwnedByPlayerOrAllied(unit) || isStaticAndDiscovered(unit, playerFaction);
}

} // namespace gatewake
