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

/// The generator is left on a seed below this.
constexpr int RestoreSeedRange = 1000;
constexpr double DegreesPerRevolution = 360;

} // namespace

Vec3 ActiveUnitMoon::GetOrbitPosition(int moonId, const Vec3& planetPosition, double scenarioElapsedTime,
                                      const OrbitSettings& settings) {
    Random& random = Random::Shared();
    const int restoreSeed = random.Range(0, RestoreSeedRange);
    random.Seed(static_cast<std::uint64_t>(moonId));
    const float distance = random.Range(settings.MinDistance, settings.MaxDistance);
    const Vec3 offset = Vec3::Forward * distance;
    const double time = std::fmod(scenarioElapsedTime, static_cast<double>(settings.TimePerRevolution));
    const float phase = random.Value();
    const float tilt = random.Range(-settings.MaxAngleX, settings.MaxAngleX);
    const double yaw = (phase + time / settings.TimePerRevolution) * DegreesPerRevolution;
    random.Seed(static_cast<std::uint64_t>(restoreSeed));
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
