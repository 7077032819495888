#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class AnimatedUnitExplosion;
class Unit;

/// What `Unit::Killed` tells: who did it and the explosion that plays on the in-sector form.
struct DestroyedUnitArgs {
    /// None when nobody is to blame.
    Ref<Unit> Destroyer;
    /// None when the unit had no in-sector form or it started no animation.
    Ref<AnimatedUnitExplosion> Animation;
};

} // namespace gatewake
