/*
 * Goes through the stations of each sector and logs an error for every other station found within
 * the minimum distance. `isCheckedStation` decides which stations a search starts from, and
 * `reportStationsTooClose` runs the physics query around one of them and filters the hits. Each
 * station searches on its own, so a close pair can be logged twice, once from either side.
 */
#include "game/universe/navigation/StationBuildDistanceValidator.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(StationBuildDistanceValidator);

namespace {

/// Defence turrets are planned beside the station they guard, well inside the clearance kept between stations, so
/// the clearance does not apply to them: on either side of a pair they would report every guarded station.
bool isDefence(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass && unitClass->stationPurpose == StationPurpose::Defence;
}

bool isCheckedStation(const Unit* station) {
    if (!station || !station->IsValidAndNotDestroyed() || isDefence(*station))
        return false;
    // A station whose collider is a trigger is passed over, in line with the query below, which
    // ignores triggers.
    const Ref<Collider> collider = station->GetComponent<Collider>();
    return collider && !collider->IsTrigger();
}

void reportStationsTooClose(Unit& station) {
    const GameController& controller = *GameController::GetInstance();
    const Vec3 position = station.GetTransform().GetPosition();
    // The sphere is tested against colliders, not centres, while the log gives the distance
    // between centres. With a minimum of 500, a station centred 600 away whose collider reaches
    // into the sphere is reported at 600.
    const int found = Physics::OverlapSphere(position, controller.gameSettings->MinDistanceBetweenStations,
                                             controller.StationsMask, EngineWQD::ColliderCache, Triggers::Ignore);
    // The hits lie in a shared buffer, so they must be read before another query fills it; the
    // second bound keeps the index inside it.
    for (int i = 0; i < found && i < EngineWQD::ColliderCacheSize; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[i];
        const Ref<Unit> other = collider ? collider->GetComponent<Unit>() : Ref<Unit>();
        // The query also finds the station it is centred on, hence the comparison with `station`.
        if (!other || !other->IsValidAndNotDestroyed() || other == &station || isDefence(*other))
            continue;
        Log::Error("Station {0} too close to {1}. Distance: {2} ({3})", station, *other,
                   static_cast<float>(Distance(position, other->GetTransform().GetPosition())),
                   station.GetGameObject().GetPath());
    }
}

} // namespace

void StationBuildDistanceValidator::Validate() {
    for (const Ref<Sector>& sector : EngineWQD::GetInstance()->GetSectors()) {
        const std::vector<Ref<Unit>>* stations = sector ? sector->GetUnitsByType(UnitType::Station) : nullptr;
        if (!stations)
            continue;
        // Looping over a copy keeps the iteration valid even if the sector's list changes
        // meanwhile.
        const std::vector<Ref<Unit>> snapshot = *stations;
        for (const Ref<Unit>& station : snapshot)
            if (isCheckedStation(station.Get()))
                reportStationsTooClose(*station);
    }
}

} // namespace gatewake
