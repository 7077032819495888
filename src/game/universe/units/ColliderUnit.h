#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Collider;
class GameObject;
class Unit;

/// The unit that a collider belongs to: the nearest on the collider's object or above it, or none. The scanners ask
/// this for every collider they meet, so the answer is kept for each collider and looked for again only when the
/// objects between the collider and where the search ended gain or lose a component or child, or move.
Ref<Unit> UnitOfCollider(const Collider& collider);

/// The unit on the object itself, or none: what a contact came from. Contacts come in every step of a brush along a
/// station, so the answer is kept for each object while none of its components or children comes or goes.
Ref<Unit> UnitOn(const GameObject& object);

} // namespace gatewake
