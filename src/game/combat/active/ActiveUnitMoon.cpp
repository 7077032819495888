#include "game/combat/active/ActiveUnitMoon.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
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
    const float distance = random.Range(settings.MinDistance, settings.MaxDistance);
    const Vec3 offset = Vec3::Forward * distance;
    const double time = std::fmod(scenarioElapsedTime, static_cast<double>(settings.TimePerRevolution));
    const float phase = random.Value();
    const float tilt = random.Range(-settings.MaxAngleX, settings.MaxAngleX);
    const double yaw = (phase + time / settings.TimePerRevolution) * DegreesPerRevolution;
    return planetPosition + Quat::Euler(tilt, yaw, 0) * offset;
}

void ActiveUnitMoon::Update() {
    if (!EngineWQD::LoadedAndReady)
        return;
    const Ref<ActiveUnit> activeUnit = GetComponent<ActiveUnit>();
    if (!activeUnit || !activeUnit->GetUnit())
        return;
    // TODO(worldgen): when the unit carries a Moon with a planet (Moon::OrbitingAroundUnit), its position becomes
    // GetOrbitPosition(unit id, planet position, EngineWQD::ScenarioElapsedTime, the moon distances and tilt of
    // WorldPopulatorPlanetSettings with GameSettings::MoonTimePerRevolution).
}

} // namespace gatewake
