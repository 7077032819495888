/*
 * Puts a moon's unit on an orbit that is worked out afresh each frame from the unit's id, the
 * planet's position and the scenario clock, so no orbit state builds up between frames. Update
 * finds the unit and its Moon, reads the orbit's shape from the game settings and writes the
 * result of GetOrbitPosition to the unit's own transform.
 */
#include "game/combat/active/ActiveUnitMoon.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/units/Moon.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldPopulatorPlanetSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitMoon);

namespace {

constexpr double DegreesPerRevolution = 360;

} // namespace

Vec3 ActiveUnitMoon::GetOrbitPosition(int moonId, const Vec3& planetPosition, double scenarioElapsedTime,
                                      const OrbitSettings& settings) {
    // A generator of its own, seeded with the moon: the orbit is the same every frame, and re-seeding the shared one
    // each frame would pull all of the game's chance into a short cycle.
    Random random(static_cast<std::uint64_t>(moonId));
    // The order of the draws is part of the result: swapping them, or adding one ahead of them,
    // would move the moons to other orbits.
    const float distance = random.Range(settings.MinDistance, settings.MaxDistance);
    const Vec3 offset = Vec3::Forward * distance;
    // Dropping whole revolutions leaves the angle unchanged. At 120 seconds a revolution, 270
    // seconds leave 30, a quarter turn; with a phase of 0.5 the yaw is 0.75 * 360 = 270 degrees.
    const double time = std::fmod(scenarioElapsedTime, static_cast<double>(settings.TimePerRevolution));
    const float phase = random.Value();
    const float tilt = random.Range(-settings.MaxAngleX, settings.MaxAngleX);
    const double yaw = (phase + time / settings.TimePerRevolution) * DegreesPerRevolution;
    return planetPosition + Quat::Euler(tilt, yaw, 0) * offset;
}

ActiveUnitMoon::OrbitSettings ActiveUnitMoon::ReadOrbitSettings(const GameSettings& gameSettings) {
    OrbitSettings settings;
    settings.TimePerRevolution = gameSettings.MoonTimePerRevolution;
    const WorldPopulatorSettings* populator = gameSettings.worldPopulatorSettings.Get();
    const WorldPopulatorPlanetSettings* planets = populator ? populator->PlanetSettings.Get() : nullptr;
    // Without the world populator's planet settings its defaults hold.
    const WorldPopulatorPlanetSettings defaults;
    // This may refer to the local defaults, so the values are copied into the result.
    const WorldPopulatorPlanetSettings& moons = planets ? *planets : defaults;
    settings.MinDistance = moons.MinMoonDistanceFromPlanet;
    settings.MaxDistance = moons.MaxMoonDistanceFromPlanet;
    settings.MaxAngleX = moons.MaxMoonAngleXFromPlanet;
    return settings;
}

void ActiveUnitMoon::Update() {
    if (!EngineWQD::LoadedAndReady)
        return;
    if (!activeUnit)
        activeUnit = GetComponent<ActiveUnit>();
    const Ref<Unit> unit = activeUnit ? activeUnit->GetUnit() : nullptr;
    // While no Moon has been found the lookup runs again each frame, so one added later is still
    // picked up.
    if (moonUnit != unit || !moon) {
        moonUnit = unit;
        moon = unit ? unit->GetComponent<Moon>() : nullptr;
    }
    const Ref<EngineWQD> engine = unit && unit->GetEngine() ? unit->GetEngine() : EngineWQD::GetInstance();
    // A moon is only ever taken from a unit, so passing this check means that the unit is set too.
    if (!moon || !moon->OrbitingAroundUnit || !engine)
        return;
    const Vec3 planet = moon->OrbitingAroundUnit->GetTransform().GetPosition();
    unit->GetTransform().SetPosition(GetOrbitPosition(unit->UniqueId, planet, engine->ScenarioElapsedTime,
                                                      ReadOrbitSettings(engine->GetGameSettings())));
}

} // namespace gatewake
