#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class HudScanner;
class Unit;

/// A click or tap: targets the unit drawn nearest the pointer, within a few pixels.
class TargetInScreenSelector : public Component {
public:
    Ref<HudScanner> hudScanner;
    /// Screen pixels.
    float SelectedPixelThreshold = 90;

    void Describe(Fields& fields) override;

    /// Never the current target, so a click on it picks another unit within reach, or none.
    Ref<Unit> GetTargetAtScreenPos(const Vec3& mousePosition, const Unit* curTarget) const;
    /// In pixels with depth in z: on the screen and in front of the camera.
    static bool IsPositionInScreen(const Vec3& screenPos);
};

} // namespace gatewake
