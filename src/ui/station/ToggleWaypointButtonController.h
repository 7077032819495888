#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class GameObject;
class Unit;

/// A button that sets the player's custom waypoint on a unit, and clears it again when pressed a second time. The
/// owning screen tells it which unit it is about; it keeps its enabled state and its on-marker up to date itself.
class ToggleWaypointButtonController : public Component {
public:
    Ref<gatewake::Button> Button;
    /// Shown while the unit is the player's waypoint.
    Ref<GameObject> ToggleOnObject;
    /// Written by the owning screen; none when nothing is chosen.
    Ref<Unit> CurrentTarget;

    void Describe(Fields& fields) override;

    bool HasValidTarget() const;
    void ButtonClick();

private:
    void Awake() override;
    void Update() override;
};

} // namespace gatewake
