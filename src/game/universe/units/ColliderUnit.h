#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Collider;
class Unit;

/// The unit that a collider belongs to: the nearest on the collider's object or above it, or none. The scanners ask
/// this for every collider they meet, so the answer is kept for each collider and looked for again only when the
/// objects between the collider and where the search ended gain or lose a component or child, or move.
Ref<Unit> UnitOfCollider(const Collider& collider);

} // namespace gatewake
