#pragma once

#include "platform/physics/WorldShape.h"

#include <optional>
#include <span>

namespace gatewake {

/// A body's moments of inertia about the axes of the space its solids are placed in, through that space's origin, for
/// each unit of its mass, in square units. The solids share the mass by volume, as if made of one material, so a part
/// twice the size of another carries eight times its mass; a part away from the origin adds its mass times the square
/// of its distance from each axis. Products of inertia are left out, since Bullet holds a body's inertia along the
/// body's own axes only: that is exact for solids centred on those axes and turned only by right angles against them.
/// Nothing when the solids have no volume.
std::optional<Vec3> InertiaPerMass(std::span<const WorldShape> solids);

} // namespace gatewake
