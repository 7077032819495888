/*
 * Rates a unit as a target by adding a distance part and a bearing part, each scaled by its own
 * weight. The overload for a `Unit` takes the weights from the game settings and hands over to the
 * other, which measures against the main camera. A missing engine, camera or in-sector form gives
 * 0.
 */
#include "ui/hud/targeting/HudUnitTargetScorer.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Geometry.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(HudUnitTargetScorer);

float HudUnitTargetScorer::GetSelectTargetScore(const Unit& unit) const {
    const Ref<EngineWQD> engine = unit.GetEngine() ? unit.GetEngine() : EngineWQD::GetInstance();
    const Ref<ActiveUnit> active = unit.GetActiveUnit();
    if (!engine || !active)
        return 0;
    const GameSettings& settings = engine->GetGameSettings();
    return GetSelectTargetScore(*active, settings.PlayerAutoTargetDistanceScore, settings.PlayerAutoTargetBearingScore);
}

float HudUnitTargetScorer::GetSelectTargetScore(const ActiveUnit& activeUnit, float distanceScore,
                                                float bearingScore) const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Camera> camera = Camera::GetMain();
    if (!engine || !camera)
        return 0;

    const float distance = activeUnit.GetLastDistanceFromCamera();
    const float maxDistance = engine->GetGameSettings().PlayerAutoTargetMaxDistance;
    // With a limit of 1000 and a weight of 2, a unit at 250 gets 0.75 * 2 = 1.5. At or beyond the
    // limit the part is 0, never negative.
    const float distancePart = distance < maxDistance ? (1 - distance / maxDistance) * distanceScore : 0.0f;

    const Transform& view = camera->GetTransform();
    const float bearing = Unit::GetYBearing(view.GetPosition(), activeUnit.GetTransform().GetPosition());
    // Without the wrap, headings of 350 and 10 degrees would count as 340 apart instead of 20. An
    // offset of 90 to either side then earns half the bearing weight.
    const float offset = Geometry::WrapDegreesForBearing(bearing - static_cast<float>(view.GetEulerAngles().y));
    const float bearingPart = (180 - std::abs(offset)) / 180 * bearingScore;
    return distancePart + bearingPart;
}

} // namespace gatewake
