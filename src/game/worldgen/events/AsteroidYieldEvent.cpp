/*
 * Makes one randomly drawn asteroid shed cargo through its own YieldCargo, gathering the
 * candidates afresh on each run, so no list is kept between events.
 */
#include "game/worldgen/events/AsteroidYieldEvent.h"

#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/cargo/Cargo.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(AsteroidYieldEvent);

namespace {

/// A pod shed by itself drifts off gently, not with the push of a mining hit.
constexpr float ShedForceMultiplier = 0.2f;

} // namespace

// The flag goes unnamed because silent and loud runs do the same thing. When no asteroid is found
// the run ends with nothing changed.
void AsteroidYieldEvent::Generate(bool) {
    if (const Ref<Asteroid> asteroid = FindRandomAsteroid())
        asteroid->YieldCargo(std::nullopt, nullptr, ShedForceMultiplier);
}

Ref<Asteroid> AsteroidYieldEvent::FindRandomAsteroid() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return nullptr;
    // One flat list spans all sectors, so a sector with nine asteroids fills nine places against
    // one for a sector with a single asteroid.
    std::vector<Ref<Asteroid>> asteroids;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        const std::vector<Ref<Unit>>* units = sector ? sector->GetUnitsByType(UnitType::Asteroid) : nullptr;
        if (!units)
            continue;
        for (const Ref<Unit>& unit : *units)
            if (unit && unit->GetAsteroid())
                asteroids.push_back(unit->GetAsteroid());
    }
    return CollectionExtensions::GetRandom(asteroids);
}

} // namespace gatewake
