#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace gatewake {

class Image;
class Unit;

/// A unit's hull picture and six shield bars drawn once when the unit is given, for long lists.
class UnitConditionControllerStatic : public Component {
public:
    Ref<Image> HullWidget;
    std::array<Ref<Image>, 6> ShieldBarWidgets{};

    void Describe(Fields& fields) override;

    Ref<Unit> GetLocalUnit() const { return localUnit; }
    /// The same unit again draws nothing.
    void SetLocalUnit(Unit* value);
    void SetShieldWidgetsColor();

private:
    bool localUnitHasShields = false;
    Ref<Unit> localUnit;
};

} // namespace gatewake
