#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Graphic;
class Unit;

/// Two icons that mark a unit as the target or first waypoint of the player's mission path and own path.
class UnitPathIconsDisplay : public Component {
public:
    Ref<Graphic> MissionPathIcon;
    Ref<Graphic> CustomPathIcon;

    void Describe(Fields& fields) override;

    Ref<Unit> GetUnit() const { return unit; }
    /// Stored every time; the icons take the engine's path colours.
    void SetUnit(Unit* value);

private:
    void OnEnable() override;
    void Update() override;

    Ref<Unit> unit;
};

} // namespace gatewake
