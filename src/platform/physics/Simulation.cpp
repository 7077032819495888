#include "platform/physics/Simulation.h"

#include "platform/core/Guard.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/BodyInertia.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderGrid.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/Lifetime.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_set>

namespace gatewake {

namespace {

/// Body-less solids whose bounds come this near a body's, in world units, are handed to Bullet for the step.
constexpr double ProxyMargin = 20;
/// Points of a manifold nearer than this, in world units, are touching.
constexpr double TouchDistance = 0.01;
/// A trigger that moves more than this fraction of its radius in a step is swept from where it was.
constexpr double SweepFraction = 0.5;
/// The size of the stand-in shape of a body without solid colliders.
constexpr double SpeckRadius = 0.01;
/// CCD starts when a body moves more than this fraction of its radius in a step.
constexpr double ContinuousFraction = 0.5;
/// The ball that CCD sweeps, as a fraction of the body's bounding radius: small enough to pass a gap the body fits.
constexpr double SweptBallFraction = 0.5;
/// Bullet takes no body without mass; a body given none or less weighs this much.
constexpr float LeastMass = 1e-6f;
/// The inertia per unit of mass, in square units, of a body whose solids have no volume or that has none.
constexpr double BareInertia = 1;

enum class Owner { Body, Proxy };

btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

btQuaternion ToBullet(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quat FromBullet(const btQuaternion& rotation) {
    return Quat{rotation.x(), rotation.y(), rotation.z(), rotation.w()}.Normalized();
}

std::unique_ptr<btConvexShape> MakeShape(const WorldShape& shape) {
    switch (shape.kind) {
    case ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(shape.radius);
    case ShapeKind::Box:
        return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    case ShapeKind::Capsule:
        break;
    }
    const double length = 2 * shape.halfSegment;
    if (shape.axis.x != 0)
        return std::make_unique<btCapsuleShapeX>(shape.radius, length);
    if (shape.axis.z != 0)
        return std::make_unique<btCapsuleShapeZ>(shape.radius, length);
    return std::make_unique<btCapsuleShape>(shape.radius, length);
}

bool HaveSameSolid(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.radius == b.radius && a.halfExtents == b.halfExtents &&
           a.halfSegment == b.halfSegment && a.axis == b.axis;
}

bool StandAlike(const WorldShape& a, const WorldShape& b) {
    return HaveSameSolid(a, b) && a.center == b.center && std::abs(Dot(a.rotation, b.rotation)) > 1 - 1e-12;
}

/// The smallest distance from a shape's middle to its surface.
double InnerRadius(const WorldShape& shape) {
    if (shape.kind == ShapeKind::Box)
        return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    return shape.radius;
}

/// One of a body's solid colliders, placed in the body's own space.
struct BodyPart {
    Ref<Collider> collider;
    WorldShape local;
    std::unique_ptr<btConvexShape> shape;
    /// The collider, and where the grid filed it when the part was made. While the body's structure stands the
    /// collider lives, since its end would change the structure.
    Collider* filedCollider = nullptr;
    int gridSlot = -1;
};

/// The part's entry in the grid, while the part is filed where it was and no move of it has been noted since: it is
/// then switched on, and the entry holds its shape and whether it is a trigger as they are now.
const ColliderGrid::Entry* FindFiledEntry(const BodyPart& part) {
    if (part.gridSlot < 0 || part.gridSlot >= ColliderGrid::SlotCount())
        return nullptr;
    const ColliderGrid::Entry& entry = ColliderGrid::Get(part.gridSlot);
    return entry.collider == part.filedCollider && !entry.isMoved ? &entry : nullptr;
}

struct BodySlot {
    Rigidbody* body = nullptr;
    std::unique_ptr<btRigidBody> bullet;
    std::unique_ptr<btCompoundShape> shape;
    std::vector<BodyPart> parts;
    std::unique_ptr<btSphereShape> speck;
    std::uint32_t structureVersion = 0;
    bool hasParts = false;
    bool isInWorld = false;
    float mass = 0;
    bool isKinematic = false;
    BodyLocks locks = BodyLocks::None;
    /// Square units, about the body's own axes; the mass times this is the inertia.
    Vec3 inertiaPerMass = Vec3::One * BareInertia;
    btVector3 localInertia{1, 1, 1};
    /// This step's velocity before the solver met any contact.
    Vec3 velocityBeforeContacts;
    Vec3 positionBeforeStep;
};

/// A body-less solid near a body, which Bullet holds as an immovable object while it is near.
struct ProxySlot {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btConvexShape> shape;
    WorldShape solid;
    std::int64_t neededInStep = -1;
};

/// An object by its handle, never by its address, so that what is keyed by it comes out in the same order every run.
std::uint64_t KeyOf(const Object& object) {
    const Handle handle = object.GetHandle();
    return static_cast<std::uint64_t>(handle.slot) << 32 | handle.generation;
}

/// Two objects, in either order, by their handles.
struct PairKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static PairKey Of(const Object& a, const Object& b) {
        return {std::min(KeyOf(a), KeyOf(b)), std::max(KeyOf(a), KeyOf(b))};
    }

    auto operator<=>(const PairKey&) const = default;
};

struct PairKeyHash {
    std::size_t operator()(const PairKey& key) const { return std::hash<std::uint64_t>()(key.low * 31 + key.high); }
};

/// Contact manifolds and collision algorithms that Bullet keeps room for at once, of about a kilobyte each; past
/// these it takes more from the heap. Only the active sector is simulated, where pairs in touch are few.
constexpr int PooledContacts = 256;

btDefaultCollisionConstructionInfo makePools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

struct World {
    btDefaultCollisionConfiguration configuration{makePools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    World() { dynamics.setGravity({0, 0, 0}); }
};

struct TriggerPair {
    Ref<Collider> a;
    Ref<Collider> b;
};

/// Each listener on an object with the component that it is.
using ListenerList = std::vector<std::pair<Ref<Component>, PhysicsListener*>>;

/// The body above each collider of the grid, by slot, as one pass found it. A pass that asks of every collider near
/// each body or trigger reads it here once, rather than walk up the collider's objects, which lie far apart in memory,
/// for every body or trigger that meets it. Good only within a pass that changes nothing in the scene.
class BodiesBySlot {
public:
    void Begin() {
        ++pass;
        kept.resize(ColliderGrid::SlotCount());
    }

    Rigidbody* Of(int slot) {
        Kept& found = kept[slot];
        if (found.pass != pass)
            found = {pass, ColliderGrid::Get(slot).collider->GetAttachedRigidbody().Get()};
        return found.body;
    }

private:
    struct Kept {
        std::uint64_t pass = 0;
        Rigidbody* body = nullptr;
    };

    std::uint64_t pass = 0;
    std::vector<Kept> kept;
};

struct State {
    std::vector<BodySlot> bodies;
    std::vector<int> freeBodies;
    std::vector<ProxySlot> proxies;
    std::vector<int> freeProxies;
    std::vector<SpringJoint*> joints;
    std::unordered_set<PairKey, PairKeyHash> touching;
    /// The pairs in touch after the last trigger pass, and their keys, sorted.
    std::vector<TriggerPair> triggerPairs;
    std::vector<PairKey> triggerKeys;
    /// The same keys in the order that the pass found them, which is the order of `triggerPairs`: a pass that finds
    /// the same pairs in the same order, as most do, need not sort them or look for pairs that left.
    std::vector<PairKey> triggerKeysAsFound;
    /// Counts the trigger passes, so that a trigger's trace tells whether it is from the pass before.
    std::uint64_t triggerPass = 0;
    // Room for the pass under way, kept from step to step so that a step takes no memory.
    std::vector<TriggerPair> newTriggerPairs;
    std::vector<PairKey> newTriggerKeys;
    /// For each slot of the grid, the span of `newTriggerPairs` that its trigger found.
    std::vector<std::pair<int, int>> pairsFoundBy;
    /// The same spans as the pass before found them, in `triggerKeysAsFound`: where to look first for a pair found
    /// again after the order of the pairs before it changed, as it does whenever one enters or leaves.
    std::vector<std::pair<int, int>> pairsFoundBefore;
    std::vector<PhysicsNotice> notices;
    /// Room for the solid parts that a body has now, and where they stand on it.
    std::vector<Ref<Collider>> partsFound;
    std::vector<WorldShape> partsPlaced;
    BodiesBySlot bodiesBySlot;
    /// The listeners on each object that notices went to, kept while none of the object's components or children
    /// comes, goes or is switched on or off.
    KeptFinds<ListenerList> listenerLists;
    /// Last, so that it goes first: its dynamics world still reaches into the bodies as it is taken down.
    std::unique_ptr<World> world;
};

State state;

const StaticReset reset{[] { Simulation::Clear(); }};
const FrameTask task{FramePhase::Physics, &Simulation::Step};

World& GetWorld() {
    if (!state.world)
        state.world = std::make_unique<World>();
    return *state.world;
}

template <class Slot>
int TakeSlot(std::vector<Slot>& slots, std::vector<int>& free) {
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<int>(slots.size()) - 1;
    }
    const int slot = free.back();
    free.pop_back();
    return slot;
}

} // namespace

namespace {

// Bodies

void TakeOutOfWorld(BodySlot& slot) {
    if (!slot.isInWorld)
        return;
    GetWorld().dynamics.removeRigidBody(slot.bullet.get());
    slot.isInWorld = false;
}

/// The component as a collider, or null. Each kind of collider is final, so its exact kind tells it without the search
/// of a cast, which would otherwise be made for every component of a body each time its object's structure changes.
Collider* AsCollider(Component& component) {
    static const ComponentKind* const kinds[] = {
        &ComponentKind::Of<SphereCollider>(), &ComponentKind::Of<BoxCollider>(), &ComponentKind::Of<CapsuleCollider>()};
    static_assert(std::is_final_v<SphereCollider> && std::is_final_v<BoxCollider> && std::is_final_v<CapsuleCollider>);
    const bool isCollider = std::ranges::find(kinds, &component.GetComponentKind()) != std::end(kinds);
    return isCollider ? static_cast<Collider*>(&component) : nullptr;
}

/// The body's solid colliders in the order of a search below its object, active objects only.
std::vector<Ref<Collider>> FindParts(Rigidbody& body) {
    std::vector<Ref<Collider>> parts;
    // Listed as components, which casts nothing.
    for (const Ref<Component>& component : body.GetComponentsInChildren<Component>())
        if (Collider* collider = AsCollider(*component))
            if (!collider->IsTrigger() && collider->IsActiveAndEnabled() && collider->GetAttachedRigidbody() == &body)
                parts.emplace_back(collider);
    return parts;
}

WorldShape PlaceInBody(const WorldShape& world, const Pose& bodyPose) {
    WorldShape local = world;
    const Quat toBody = bodyPose.rotation.Inverse();
    local.center = toBody * (world.center - bodyPose.position);
    local.rotation = (toBody * world.rotation).Normalized();
    return local;
}

/// Rebuilds the body's shape when a collider came, went, moved on it or changed; true when it did.
bool RefreshShape(BodySlot& slot) {
    Rigidbody& body = *slot.body;
    const std::uint32_t version = body.GetGameObject().GetStructureVersion();
    const Pose& pose = body.GetTransform().GetPose();
    // Kept from body to body, so that a body whose parts stand as they were takes no memory.
    std::vector<Ref<Collider>>& colliders = state.partsFound;
    std::vector<WorldShape>& placed = state.partsPlaced;
    colliders.clear();
    placed.clear();
    // The grid was refreshed as the step began: it holds the parts' shapes side by side, where each part's own would
    // be read from its object.
    if (slot.hasParts && version == slot.structureVersion) {
        placed.reserve(slot.parts.size());
        for (const BodyPart& part : slot.parts) {
            if (const ColliderGrid::Entry* entry = FindFiledEntry(part)) {
                if (!entry->isTrigger) {
                    colliders.push_back(part.collider);
                    placed.push_back(PlaceInBody(entry->shape, pose));
                }
            } else if (part.collider && part.collider->IsActiveAndEnabled() && !part.collider->IsTrigger()) {
                colliders.push_back(part.collider);
                placed.push_back(PlaceInBody(part.collider->GetWorldShape(), pose));
            }
        }
    } else {
        colliders = FindParts(body);
        placed.reserve(colliders.size());
        for (const Ref<Collider>& collider : colliders) {
            const WorldShape* filed = ColliderGrid::FindFreshShape(*collider);
            placed.push_back(PlaceInBody(filed ? *filed : collider->GetWorldShape(), pose));
        }
    }

    const bool isUnchanged = slot.hasParts && colliders.size() == slot.parts.size() &&
                             std::ranges::equal(colliders, slot.parts, {}, {}, &BodyPart::collider) &&
                             std::ranges::equal(placed, slot.parts, StandAlike, {}, &BodyPart::local);
    slot.structureVersion = version;
    if (isUnchanged)
        return false;

    slot.hasParts = true;
    slot.parts.clear();
    slot.inertiaPerMass = InertiaPerMass(placed).value_or(Vec3::One * BareInertia);
    slot.shape = std::make_unique<btCompoundShape>();
    for (std::size_t index = 0; index < colliders.size(); ++index) {
        Collider& collider = *colliders[index];
        BodyPart part{colliders[index], placed[index], MakeShape(placed[index]), &collider,
                      ColliderGrid::SlotOf(collider)};
        slot.shape->addChildShape(ToBullet(part.local.center, part.local.rotation), part.shape.get());
        slot.parts.push_back(std::move(part));
    }
    // Bullet needs a shape with bounds; a body with no solid part gets a speck that meets nothing.
    if (slot.parts.empty()) {
        slot.speck = std::make_unique<btSphereShape>(SpeckRadius);
        slot.shape->addChildShape(btTransform::getIdentity(), slot.speck.get());
    }
    return true;
}

void RefreshMass(BodySlot& slot) {
    Rigidbody& body = *slot.body;
    slot.mass = body.Mass;
    slot.isKinematic = body.IsKinematic;
    const float mass = std::max(slot.mass, LeastMass);
    slot.localInertia = ToBullet(slot.inertiaPerMass * mass);
    btRigidBody& bullet = *slot.bullet;
    bullet.setCollisionShape(slot.shape.get());
    if (slot.isKinematic) {
        bullet.setMassProps(0, btVector3(0, 0, 0));
        bullet.setCollisionFlags(bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        bullet.setMassProps(mass, slot.localInertia);
        bullet.setCollisionFlags(bullet.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    bullet.updateInertiaTensor();

    // Continuous detection keeps a small fast body from passing through a wall between two steps.
    btVector3 center;
    btScalar radius = 0;
    slot.shape->getBoundingSphere(center, radius);
    bullet.setCcdMotionThreshold(slot.parts.empty() ? 0 : radius * ContinuousFraction);
    bullet.setCcdSweptSphereRadius(radius * SweptBallFraction);
}

void RefreshLocks(BodySlot& slot) {
    const BodyLocks locks = slot.body->Locks;
    slot.locks = locks;
    const auto free = [&](BodyLocks axis) { return HasAny(locks, axis) ? 0.0 : 1.0; };
    slot.bullet->setLinearFactor({free(BodyLocks::PositionX), free(BodyLocks::PositionY), free(BodyLocks::PositionZ)});
    slot.bullet->setAngularFactor({free(BodyLocks::RotationX), free(BodyLocks::RotationY), free(BodyLocks::RotationZ)});
}

void PlaceBullet(BodySlot& slot, const Pose& pose) {
    const btTransform transform = ToBullet(pose.position, pose.rotation);
    slot.bullet->setWorldTransform(transform);
    slot.bullet->setInterpolationWorldTransform(transform);
}

/// Brings Bullet's copy of a body up to what the component and its object say.
void Prepare(BodySlot& slot) {
    Rigidbody& body = *slot.body;
    if (!slot.bullet) {
        slot.shape = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, slot.shape.get());
        slot.bullet = std::make_unique<btRigidBody>(info);
        slot.bullet->setActivationState(DISABLE_DEACTIVATION);
        slot.bullet->setDamping(0, 0);
        slot.bullet->setUserIndex(static_cast<int>(&slot - state.bodies.data()));
        slot.bullet->setUserIndex2(static_cast<int>(Owner::Body));
        MotionOf(body).isPoseStale = true;
    }
    // A tractor changes its body's mass in every step: that alone need not take the body out of the world.
    if (RefreshShape(slot) || slot.isKinematic != body.IsKinematic) {
        TakeOutOfWorld(slot);
        RefreshMass(slot);
    } else if (slot.mass != body.Mass) {
        RefreshMass(slot);
    }
    if (slot.locks != body.Locks || !slot.isInWorld)
        RefreshLocks(slot);
    if (MotionOf(body).isPoseStale || body.IsKinematic)
        PlaceBullet(slot, body.GetTransform().GetPose());
    MotionOf(body).isPoseStale = false;
    if (!slot.isInWorld) {
        const int meets = slot.parts.empty() ? 0 : btBroadphaseProxy::AllFilter;
        GetWorld().dynamics.addRigidBody(slot.bullet.get(), btBroadphaseProxy::DefaultFilter, meets);
        slot.isInWorld = true;
    }
}

Vec3 LinearFactor(const BodySlot& slot) {
    return FromBullet(slot.bullet->getLinearFactor());
}

/// The change of angular velocity, in radians a second, that a torque impulse in mass times square units times radians
/// a second gives.
Vec3 TurnBy(const BodySlot& slot, const Vec3& torque) {
    const btMatrix3x3& rotation = slot.bullet->getWorldTransform().getBasis();
    const btVector3 inverseInertia(1 / slot.localInertia.x(), 1 / slot.localInertia.y(), 1 / slot.localInertia.z());
    const btVector3 turn = rotation * (inverseInertia * (rotation.transpose() * ToBullet(torque)));
    return FromBullet(turn * slot.bullet->getAngularFactor());
}

/// Applies this step's pushes and drag by hand: Bullet's own damping follows another law.
void Accelerate(BodySlot& slot, double step) {
    Rigidbody& body = *slot.body;
    slot.positionBeforeStep = body.GetTransform().GetPosition();
    if (const std::optional<Vec3>& target = MotionOf(body).targetPosition; target && !body.IsKinematic)
        PlaceBullet(slot, {*target, body.GetTransform().GetRotation()});
    if (body.IsKinematic) {
        const Vec3 target = MotionOf(body).targetPosition.value_or(slot.positionBeforeStep);
        slot.bullet->setLinearVelocity(ToBullet((target - slot.positionBeforeStep) / step));
        slot.bullet->setAngularVelocity({0, 0, 0});
        PlaceBullet(slot, {target, body.GetTransform().GetRotation()});
    } else {
        const double mass = std::max(body.Mass, LeastMass);
        Vec3 velocity =
            MotionOf(body).velocity + (MotionOf(body).pendingImpulse + MotionOf(body).pendingForce * step) / mass;
        velocity = Scale(velocity, LinearFactor(slot)) / (1 + body.Drag * step);
        Vec3 spin = MotionOf(body).angularVelocity * DegreesToRadians + TurnBy(slot, MotionOf(body).pendingTorque);
        spin = spin / (1 + body.AngularDrag * step);
        slot.bullet->setLinearVelocity(ToBullet(velocity));
        slot.bullet->setAngularVelocity(ToBullet(spin) * slot.bullet->getAngularFactor());
        MotionOf(body).velocity = velocity;
    }
    slot.velocityBeforeContacts = FromBullet(slot.bullet->getLinearVelocity());
    MotionOf(body).pendingImpulse = MotionOf(body).pendingForce = MotionOf(body).pendingTorque = Vec3::Zero;
}

/// Takes the step's result back into the component and, through the transform, into the object.
void WriteBack(BodySlot& slot) {
    Rigidbody& body = *slot.body;
    const std::optional<Vec3> target = MotionOf(body).targetPosition;
    MotionOf(body).targetPosition.reset();
    if (body.IsKinematic) {
        MotionOf(body).velocity = FromBullet(slot.bullet->getLinearVelocity());
        if (!target)
            return;
    } else {
        MotionOf(body).velocity = FromBullet(slot.bullet->getLinearVelocity());
        MotionOf(body).angularVelocity = FromBullet(slot.bullet->getAngularVelocity()) * RadiansToDegrees;
    }
    const btTransform& transform = slot.bullet->getWorldTransform();
    Transform& objectTransform = body.GetTransform();
    const Vec3 position = FromBullet(transform.getOrigin());
    MotionOf(body).isWritingPose = true;
    if (position.x != objectTransform.GetPosition().x || position.y != objectTransform.GetPosition().y ||
        position.z != objectTransform.GetPosition().z)
        objectTransform.SetPosition(position);
    // A body that cannot turn keeps the rotation that code gave its object, unrounded.
    if (!HasAll(body.Locks, BodyLocks::Rotation) && !body.IsKinematic)
        objectTransform.SetRotation(FromBullet(transform.getRotation()));
    MotionOf(body).isWritingPose = false;
}

// Proxies

void RemoveProxy(int index) {
    ProxySlot& proxy = state.proxies[index];
    if (proxy.object)
        GetWorld().dynamics.removeCollisionObject(proxy.object.get());
    if (proxy.collider)
        ProxySlotOf(*proxy.collider) = -1;
    proxy = {};
    state.freeProxies.push_back(index);
}

void NeedProxy(Collider& collider, const WorldShape& solid) {
    if (ProxySlotOf(collider) < 0) {
        const int index = TakeSlot(state.proxies, state.freeProxies);
        ProxySlot& proxy = state.proxies[index];
        proxy.collider = &collider;
        proxy.object = std::make_unique<btCollisionObject>();
        proxy.object->setUserIndex(index);
        proxy.object->setUserIndex2(static_cast<int>(Owner::Proxy));
        ProxySlotOf(collider) = index;
    }
    ProxySlot& proxy = state.proxies[ProxySlotOf(collider)];
    proxy.neededInStep = Time::StepCount();
    if (proxy.shape && HaveSameSolid(proxy.solid, solid)) {
        if (!StandAlike(proxy.solid, solid))
            proxy.object->setWorldTransform(ToBullet(solid.center, solid.rotation));
        proxy.solid = solid;
        return;
    }
    if (proxy.shape)
        GetWorld().dynamics.removeCollisionObject(proxy.object.get());
    proxy.solid = solid;
    proxy.shape = MakeShape(solid);
    proxy.object->setCollisionShape(proxy.shape.get());
    proxy.object->setWorldTransform(ToBullet(solid.center, solid.rotation));
    GetWorld().dynamics.addCollisionObject(proxy.object.get(), btBroadphaseProxy::StaticFilter,
                                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

/// Hands Bullet the body-less solids that the bodies may reach in this step, and takes back those they cannot.
void RefreshProxies(double step) {
    state.bodiesBySlot.Begin();
    for (const BodySlot& slot : state.bodies) {
        if (!slot.isInWorld || slot.parts.empty())
            continue;
        btVector3 low, high;
        slot.bullet->getAabb(low, high);
        const double reach = ProxyMargin + slot.bullet->getLinearVelocity().length() * step;
        const Bounds region = Bounds{FromBullet(low), FromBullet(high)}.Grown(reach);
        for (const int found : ColliderGrid::FindNear(region)) {
            const ColliderGrid::Entry& entry = ColliderGrid::Get(found);
            if (!entry.isTrigger && !state.bodiesBySlot.Of(found))
                NeedProxy(*entry.collider, entry.shape);
        }
    }
    for (int index = 0; index < static_cast<int>(state.proxies.size()); ++index)
        if (state.proxies[index].collider && state.proxies[index].neededInStep != Time::StepCount())
            RemoveProxy(index);
}

// Joints

struct Anchor {
    Vec3 point;
    Vec3 velocity;
};

Anchor AnchorOf(Rigidbody* body, const Vec3& local) {
    if (!body)
        return {local, {}};
    const Transform& transform = body->GetTransform();
    const Vec3 point = transform.TransformPoint(local);
    const Vec3 spin = body->GetAngularVelocity() * DegreesToRadians;
    return {point, body->GetVelocity() + Cross(spin, point - transform.GetPosition())};
}

void PushAt(Rigidbody* body, const Vec3& impulse, const Vec3& point) {
    if (!body || body->IsKinematic)
        return;
    body->AddImpulse(impulse);
    body->AddTorqueImpulse(Cross(point - body->GetTransform().GetPosition(), impulse));
}

/// The pull of each spring, as impulses for this step; a spring pulled past its strength breaks.
void PullSprings(double step) {
    for (SpringJoint* joint : std::vector(state.joints)) {
        Rigidbody* own = Rigidbody::FindOn(joint->GetGameObject()).Get();
        Rigidbody* other = joint->ConnectedBody.Get();
        if (!own)
            continue;
        const Anchor near = AnchorOf(own, joint->Anchor);
        const Anchor far = AnchorOf(other, joint->ConnectedAnchor);
        const Vec3 offset = far.point - near.point;
        const double length = offset.Length();
        const double stretch = length > joint->MaxDistance   ? length - joint->MaxDistance
                               : length < joint->MinDistance ? length - joint->MinDistance
                                                             : 0;
        const Vec3 direction = offset.Normalized();
        const double force =
            stretch == 0 ? 0 : joint->Spring * stretch + joint->Damper * Dot(far.velocity - near.velocity, direction);
        if (std::abs(force) > joint->BreakForce) {
            state.notices.push_back({.kind = PhysicsNotice::Kind::JointBroken,
                                     .to = &joint->GetGameObject(),
                                     .breakForce = static_cast<float>(std::abs(force))});
            Simulation::Remove(*joint);
            Destroy(Ref<Component>(joint));
            continue;
        }
        PushAt(own, direction * (force * step), near.point);
        PushAt(other, direction * (-force * step), far.point);
    }
}

// Contacts

struct Side {
    Ref<GameObject> object;
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Vec3 velocity;
};

Side SideOf(const btCollisionObject& object, int part) {
    if (object.getUserIndex2() == static_cast<int>(Owner::Proxy)) {
        Collider* collider = state.proxies[object.getUserIndex()].collider;
        return {&collider->GetGameObject(), collider, {}, {}};
    }
    const BodySlot& slot = state.bodies[object.getUserIndex()];
    const int index = part >= 0 && part < static_cast<int>(slot.parts.size()) ? part : 0;
    Ref<Collider> collider = slot.parts.empty() ? Ref<Collider>() : slot.parts[index].collider;
    return {&slot.body->GetGameObject(), collider, slot.body, slot.velocityBeforeContacts};
}

void NoteContact(const Side& self, const Side& other, const Vec3& impulse, const Vec3& point) {
    state.notices.push_back(
        {.kind = PhysicsNotice::Kind::Contact,
         .to = self.object,
         .contact = {other.object, other.collider, other.body, impulse, self.velocity - other.velocity, point}});
}

/// Reports each pair that touches now and did not in the step before, to both sides.
void FindContacts() {
    std::unordered_set<PairKey, PairKeyHash> touching;
    btDispatcher& dispatcher = GetWorld().dispatcher;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        btVector3 impulse(0, 0, 0);
        const btManifoldPoint* first = nullptr;
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            if (contact.getDistance() > TouchDistance)
                continue;
            first = first ? first : &contact;
            impulse += contact.m_normalWorldOnB * contact.getAppliedImpulse();
        }
        if (!first)
            continue;
        const Side a = SideOf(*manifold.getBody0(), first->m_index0);
        const Side b = SideOf(*manifold.getBody1(), first->m_index1);
        if (!a.object || !b.object)
            continue;
        const PairKey key = PairKey::Of(*a.object, *b.object);
        if (!touching.insert(key).second || state.touching.contains(key))
            continue;
        const Vec3 point = FromBullet(first->getPositionWorldOnB());
        NoteContact(a, b, FromBullet(impulse), point);
        NoteContact(b, a, FromBullet(-impulse), point);
    }
    state.touching = std::move(touching);
}

// Triggers

/// Two solids as Bullet's convex tests take them.
struct ConvexPair {
    std::unique_ptr<btConvexShape> first;
    std::unique_ptr<btConvexShape> second;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;

    ConvexPair(const WorldShape& a, const WorldShape& b) : first(MakeShape(a)), second(MakeShape(b)) {}
};

/// Whether two solids overlap, tested in a frame at the first one's middle to keep the numbers small.
bool Overlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Sphere)
        return b.OverlapsSphere(a.center, a.radius);
    if (b.kind == ShapeKind::Sphere)
        return a.OverlapsSphere(b.center, b.radius);
    ConvexPair pair(a, b);
    btGjkPairDetector detector(pair.first.get(), pair.second.get(), &pair.simplex, &pair.penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(Vec3::Zero, a.rotation);
    input.m_transformB = ToBullet(b.center - a.center, b.rotation);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    return !result.m_hasResult || result.m_distance <= 0;
}

/// Whether `moving`, going from `from` to where it is now, met `still` on the way, in a frame at `still`'s middle.
bool SweepMeets(const WorldShape& from, const WorldShape& moving, const WorldShape& still) {
    ConvexPair pair(moving, still);
    btContinuousConvexCollision cast(pair.first.get(), pair.second.get(), &pair.simplex, &pair.penetration);
    btConvexCast::CastResult result;
    const Vec3 origin = still.center;
    const btTransform stillPlace = ToBullet(Vec3::Zero, still.rotation);
    return cast.calcTimeOfImpact(ToBullet(from.center - origin, from.rotation),
                                 ToBullet(moving.center - origin, moving.rotation), stillPlace, stillPlace, result);
}

/// Colliders of one object or of one body never trigger each other. `body` is `a`'s, and `b` is in that slot.
bool AreApart(const Collider& a, const Rigidbody* body, const Collider& b, int slot) {
    if (&a.GetGameObject() == &b.GetGameObject())
        return false;
    return !body || body != state.bodiesBySlot.Of(slot);
}

/// Whether the trigger in that slot of the grid found the pair with `collider` earlier in this pass.
bool WasFoundBy(int slot, const Collider& collider) {
    const auto [begin, end] = state.pairsFoundBy[slot];
    for (int index = begin; index < end; ++index)
        if (state.newTriggerPairs[index].b == &collider)
            return true;
    return false;
}

/// Whether the trigger in that slot found the pair in the pass before, as far as its span then tells. A pass that
/// left its keys since may have lost some from the span or moved others into it, which are all from that pass too:
/// a key found there was found in that pass, and one not found there is looked for among all of them.
bool WasFoundBefore(int slot, const PairKey& key) {
    if (slot >= static_cast<int>(state.pairsFoundBefore.size()))
        return false;
    const auto [begin, end] = state.pairsFoundBefore[slot];
    const int last = std::min(end, static_cast<int>(state.triggerKeysAsFound.size()));
    for (int index = begin; index < last; ++index)
        if (state.triggerKeysAsFound[index] == key)
            return true;
    return false;
}

/// To `self`'s object and to that of `body`, the body above it, when that is another.
void NoteTrigger(std::vector<PhysicsNotice>& notices, PhysicsNotice::Kind kind, Collider& self, const Rigidbody* body,
                 Collider& other) {
    notices.push_back({.kind = kind, .to = &self.GetGameObject(), .other = &other});
    if (body && &body->GetGameObject() != &self.GetGameObject())
        notices.push_back({.kind = kind, .to = &body->GetGameObject(), .other = &other});
}

void NoteTriggerPair(std::vector<PhysicsNotice>& notices, PhysicsNotice::Kind kind, Collider& a, Collider& b) {
    NoteTrigger(notices, kind, a, a.GetAttachedRigidbody().Get(), b);
    NoteTrigger(notices, kind, b, b.GetAttachedRigidbody().Get(), a);
}

// Notices

void Tell(PhysicsListener& listener, const PhysicsNotice& notice) {
    switch (notice.kind) {
    case PhysicsNotice::Kind::Contact:
        listener.OnContact(notice.contact);
        return;
    case PhysicsNotice::Kind::TriggerEnter:
        listener.OnTriggerEnter(*notice.other);
        return;
    case PhysicsNotice::Kind::TriggerExit:
        listener.OnTriggerExit(*notice.other);
        return;
    case PhysicsNotice::Kind::JointBroken:
        listener.OnJointBroken(notice.breakForce);
        return;
    }
}

const ListenerList& ListenersOn(GameObject& object) {
    return state.listenerLists.Of(object, [&] {
        ListenerList list;
        for (const Ref<PhysicsListener>& listener : object.GetComponents<PhysicsListener>())
            if (const Ref<Component> component = listener.As<Component>())
                list.emplace_back(component, listener.Get());
        return list;
    });
}

/// Tells the listeners that are still there; a listener may have destroyed the far side, or itself. Telling one
/// lists no listeners, so the list stays as it is while it is walked.
void Deliver(const PhysicsNotice& notice) {
    if (!notice.to)
        return;
    const bool needsOther =
        notice.kind == PhysicsNotice::Kind::TriggerEnter || notice.kind == PhysicsNotice::Kind::TriggerExit;
    for (const auto& [component, listener] : ListenersOn(*notice.to)) {
        if (!component || !component->IsActiveAndEnabled())
            continue;
        if (needsOther && !notice.other)
            return;
        Guarded(*component, [&] { Tell(*listener, notice); });
    }
}

} // namespace

void TriggerPass::Run(std::vector<PhysicsNotice>& notices) {
    ++state.triggerPass;
    std::vector<TriggerPair>& pairs = state.newTriggerPairs;
    std::vector<PairKey>& keys = state.newTriggerKeys;
    pairs.clear();
    keys.clear();
    // Only the spans of triggers met earlier in this pass are read, and each was written when it was met.
    std::swap(state.pairsFoundBy, state.pairsFoundBefore);
    state.pairsFoundBy.resize(ColliderGrid::SlotCount());
    state.bodiesBySlot.Begin();

    for (const int slot : ColliderGrid::GetTriggerSlots()) {
        const ColliderGrid::Entry& trigger = ColliderGrid::Get(slot);
        Collider& self = *trigger.collider;
        const WorldShape now = trigger.shape;
        TriggerTrace& trace = ColliderGrid::TraceOf(slot);
        const bool hasTrace = trace.pass != 0 && trace.pass == state.triggerPass - 1;
        const WorldShape from = hasTrace ? trace.shape : now;
        trace = {now, state.triggerPass};
        const bool isSwept = Distance(from.center, now.center) > SweepFraction * InnerRadius(now);
        const Bounds region = isSwept ? from.GetBounds().Including(now.GetBounds()) : now.GetBounds();
        Rigidbody* const body = state.bodiesBySlot.Of(slot);
        state.pairsFoundBy[slot].first = static_cast<int>(pairs.size());

        // Nothing below searches the grid again, so the list of what is near stays valid. Whether the shapes overlap is
        // asked before whether the colliders are apart, which may walk up the far side's objects.
        for (const int other : ColliderGrid::FindNear(region)) {
            const ColliderGrid::Entry& entry = ColliderGrid::Get(other);
            if (other == slot || (entry.isTrigger && other < slot && WasFoundBy(other, self)))
                continue;
            if (!Overlap(now, entry.shape) && !(isSwept && SweepMeets(from, now, entry.shape)))
                continue;
            if (!AreApart(self, body, *entry.collider, other))
                continue;
            const PairKey key = PairKey::Of(self, *entry.collider);
            const std::size_t index = keys.size();
            pairs.push_back({&self, entry.collider});
            keys.push_back(key);
            const bool isFoundAlike = index < state.triggerKeysAsFound.size() && state.triggerKeysAsFound[index] == key;
            if (!isFoundAlike && !WasFoundBefore(slot, key) && !std::ranges::binary_search(state.triggerKeys, key)) {
                NoteTrigger(notices, PhysicsNotice::Kind::TriggerEnter, self, body, *entry.collider);
                NoteTrigger(notices, PhysicsNotice::Kind::TriggerEnter, *entry.collider, state.bodiesBySlot.Of(other),
                            self);
            }
        }
        state.pairsFoundBy[slot].second = static_cast<int>(pairs.size());
    }
    if (keys == state.triggerKeysAsFound) {
        std::swap(state.triggerPairs, pairs);
        return;
    }
    state.triggerKeysAsFound = keys;
    std::ranges::sort(keys);
    for (const TriggerPair& pair : state.triggerPairs)
        if (pair.a && pair.b && !std::ranges::binary_search(keys, PairKey::Of(*pair.a, *pair.b)))
            NoteTriggerPair(notices, PhysicsNotice::Kind::TriggerExit, *pair.a, *pair.b);
    std::swap(state.triggerPairs, pairs);
    std::swap(state.triggerKeys, keys);
}

void TriggerPass::NoteJumped(Collider& trigger) {
    if (const int slot = ColliderGrid::SlotOf(trigger); slot >= 0)
        ColliderGrid::TraceOf(slot) = {};
}

void TriggerPass::Forget(Collider& collider) {
    std::erase_if(state.triggerPairs,
                  [&](const TriggerPair& pair) { return pair.a == &collider || pair.b == &collider; });
    // So that it enters anew if it comes back before the next pass.
    const std::uint64_t key = KeyOf(collider);
    const auto hasCollider = [key](const PairKey& pair) { return pair.low == key || pair.high == key; };
    std::erase_if(state.triggerKeys, hasCollider);
    std::erase_if(state.triggerKeysAsFound, hasCollider);
}

void TriggerPass::Clear() {
    state.triggerPairs.clear();
    state.triggerKeys.clear();
    state.triggerKeysAsFound.clear();
    // Every trace left in the grid is now from an older pass.
    ++state.triggerPass;
}

void Simulation::Step() {
    const double step = Time::FixedStep;
    ColliderGrid::Refresh();
    // Without springs, whose pulls are pushes that a body takes as it is sped up, each body is sped up as soon as it
    // is brought up to date, while what both read of it is at hand.
    const bool hasSprings = !state.joints.empty();
    for (BodySlot& slot : state.bodies) {
        if (!slot.body)
            continue;
        if (slot.body->IsDoomed()) {
            TakeOutOfWorld(slot);
            continue;
        }
        Prepare(slot);
        if (!hasSprings)
            Accelerate(slot, step);
    }
    if (hasSprings) {
        PullSprings(step);
        for (BodySlot& slot : state.bodies)
            if (slot.isInWorld)
                Accelerate(slot, step);
    }
    ColliderGrid::Refresh();
    RefreshProxies(step);
    if (state.world)
        state.world->dynamics.stepSimulation(step, 0, step);
    for (BodySlot& slot : state.bodies)
        if (slot.isInWorld)
            WriteBack(slot);
    if (state.world)
        FindContacts();
    ColliderGrid::Refresh();
    TriggerPass::Run(state.notices);

    std::vector<PhysicsNotice> notices;
    notices.swap(state.notices);
    for (const PhysicsNotice& notice : notices)
        Deliver(notice);
}

void Simulation::Add(Rigidbody& body) {
    if (MotionOf(body).slot >= 0)
        return;
    MotionOf(body).slot = TakeSlot(state.bodies, state.freeBodies);
    state.bodies[MotionOf(body).slot] = {.body = &body};
}

void Simulation::Remove(Rigidbody& body) {
    if (MotionOf(body).slot < 0)
        return;
    BodySlot& slot = state.bodies[MotionOf(body).slot];
    TakeOutOfWorld(slot);
    slot = {};
    state.freeBodies.push_back(MotionOf(body).slot);
    MotionOf(body).slot = -1;
}

void Simulation::Add(SpringJoint& joint) {
    if (std::ranges::find(state.joints, &joint) == state.joints.end())
        state.joints.push_back(&joint);
}

void Simulation::Remove(SpringJoint& joint) {
    std::erase(state.joints, &joint);
}

void Simulation::Forget(Collider& collider) {
    if (ProxySlotOf(collider) >= 0)
        RemoveProxy(ProxySlotOf(collider));
    TriggerPass::Forget(collider);
}

void Simulation::Clear() {
    // Every body and collider has left by now, through its `OnDisable`. The world goes before the bodies it still
    // reaches into.
    state.world.reset();
    state = {};
}

} // namespace gatewake
