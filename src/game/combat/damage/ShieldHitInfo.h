#pragma once

#include "platform/core/Object.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class Unit;

/// One shield flash of the renderer's fixed pool; entries are reused, never created in play.
class ShieldHitInfo : public Object {
public:
    bool IsActive = false;
    Ref<Unit> TargetUnit;
    /// The point of impact in the target's local frame.
    Vec3 LocalTranslation;
    /// Forward from the target's origin to the point of impact, up along the frame's up axis.
    Quat LocalRotation;
    /// Game time of the request; drives the growth.
    double StartTime = 0;
    /// Game time from which the fade is counted; a beam that keeps hitting moves it forward.
    double StartExpiryTime = 0;

    void SetShieldHitOrientation(const Vec3& damageSourceWorldPosition);
};

} // namespace gatewake
