#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ActiveUnit;
class Unit;

/// Ranks candidate targets by how near they are to the camera and how close to straight ahead of it.
class HudUnitTargetScorer : public Component {
public:
    /// With the game settings' weights; the unit must have its in-sector form.
    float GetSelectTargetScore(const Unit& unit) const;
    /// A unit straight ahead at the camera scores both weights; one behind at the distance limit scores 0.
    float GetSelectTargetScore(const ActiveUnit& activeUnit, float distanceScore, float bearingScore) const;
};

} // namespace gatewake
