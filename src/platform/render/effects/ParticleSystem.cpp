#include "platform/render/effects/ParticleSystem.h"

#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ParticleSystem);

namespace {

/// A warm-up runs in steps of this many seconds, so that it looks like frames that were played.
constexpr float SimulateStep = 1.f / 30;
/// A cycle is never shorter, so that a looping system of no duration cannot spin.
constexpr float MinCycleSeconds = 1e-3f;
/// A cone wider than this has no forward axis left.
constexpr float MaxConeAngle = 89;
/// Rounding in the rate's sums must not lose a particle that is due.
constexpr double DebtTolerance = 1e-4;

/// The systems that play or have particles: only these are stepped.
std::vector<ParticleSystem*> live;

const FrameTask stepTask{FramePhase::Effects, &ParticleSystem::StepAll};
const StaticReset reset{[] {
    live.clear();
    ParticleSystem::GetRandom().Seed(0);
}};

Vec3 emitDirection(EmitterShape shape, Vec3& origin, float radius, float angle, const Vec3& box, Random& random) {
    switch (shape) {
    case EmitterShape::Point:
        origin = {};
        return random.OnUnitSphere();
    case EmitterShape::Sphere: {
        origin = random.InsideUnitSphere() * radius;
        const Vec3 outwards = origin.Normalized();
        return outwards == Vec3() ? random.OnUnitSphere() : outwards;
    }
    case EmitterShape::Cone: {
        const Vec2 disc = random.InsideUnitCircle();
        origin = Vec3(disc.x, disc.y, 0) * radius;
        // Particles from the rim lean out the most, as from the mouth of a nozzle.
        const double spread = std::tan(Clamp(angle, 0.f, MaxConeAngle) * DegreesToRadians);
        return Vec3(disc.x * spread, disc.y * spread, 1).Normalized();
    }
    case EmitterShape::Box:
        origin = {(random.Value() - 0.5) * box.x, (random.Value() - 0.5) * box.y, (random.Value() - 0.5) * box.z};
        return Vec3::Forward;
    }
    return Vec3::Forward;
}

} // namespace

void ParticleBurst::Describe(Fields& fields) {
    fields("Time", Time);
    fields("Count", Count);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("Duration", Duration);
    fields("Looping", Looping);
    fields("PlayOnEnable", PlayOnEnable);
    fields("Emitting", Emitting);
    fields("Rate", Rate);
    fields("Bursts", Bursts);
    fields("MaxParticles", MaxParticles);
    fields("Shape", Shape);
    fields("Radius", Radius);
    fields("Angle", Angle);
    fields("BoxSize", BoxSize);
    fields("Space", Space);
    fields("StartLife", StartLife);
    fields("StartSpeed", StartSpeed);
    fields("StartSize", StartSize);
    fields("StartColor", StartColor);
    fields("SizeOverLife", SizeOverLife);
    fields("ColorOverLife", ColorOverLife);
    fields("Drag", Drag);
    look.Describe(fields);
    fields("MaxScreenSize", MaxScreenSize);
    fields("Stretch", Stretch);
    fields("MinStreakPixels", MinStreakPixels, NotNegative);
}

template <class Action>
void ParticleSystem::forEachSystem(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // A copy, as an action may change the tree; the family kept for `IsAlive` serves, so that a pooled effect played
    // again searches only once its tree has changed.
    const std::vector<Ref<ParticleSystem>> systems = getFamily();
    for (const Ref<ParticleSystem>& system : systems)
        if (system)
            action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.isPlaying)
            return;
        system.isPlaying = true;
        system.cycleTime = 0;
        system.emissionDebt = 0;
        system.refreshLiveness();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) {
        system.isPlaying = false;
        system.refreshLiveness();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) {
        system.particles.clear();
        system.lifeLeft = 0;
        system.refreshLiveness();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    forEachSystem(withChildren, [seconds](ParticleSystem& system) {
        system.Play(false);
        for (float left = seconds; left > 0; left -= SimulateStep)
            system.step(std::min(left, SimulateStep));
        system.refreshLiveness();
    });
}

void ParticleSystem::Emit(int count) {
    stepSeconds = 0;
    emit(count, 0, 0);
    refreshLiveness();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isAliveAlone())
        return true;
    if (!withChildren)
        return false;
    return std::ranges::any_of(getFamily(),
                               [](const Ref<ParticleSystem>& system) { return system && system->isAliveAlone(); });
}

const std::vector<Ref<ParticleSystem>>& ParticleSystem::getFamily() const {
    const GameObject& object = GetGameObject();
    return family.Of([&](auto& meet) { return ComponentsInChildren<ParticleSystem>(object, meet); });
}

std::vector<Vec3> ParticleSystem::GetParticlePositions() const {
    const Pose pose = GetTransform().GetPose();
    std::vector<Vec3> positions;
    positions.reserve(particles.size());
    for (const Particle& particle : particles)
        positions.push_back(Space == SimulationSpace::Local ? pose.position + pose.rotation * particle.position
                                                            : particle.position);
    return positions;
}

void ParticleSystem::OnEnable() {
    hasLastPosition = false;
    if (PlayOnEnable)
        Play(false);
    refreshLiveness();
}

void ParticleSystem::OnDisable() {
    // A pooled effect that comes back must not show what it showed before.
    isPlaying = false;
    particles.clear();
    lifeLeft = 0;
    refreshLiveness();
}

void ParticleSystem::refreshLiveness() {
    const bool isLive = IsActiveAndEnabled() && isLiveAlone();
    if (isLive == (liveIndex >= 0))
        return;
    if (isLive) {
        liveIndex = static_cast<int>(live.size());
        live.push_back(this);
        return;
    }
    ParticleSystem* last = live.back();
    live[liveIndex] = last;
    last->liveIndex = liveIndex;
    live.pop_back();
    liveIndex = -1;
    hasLastPosition = false;
}

Random& ParticleSystem::GetRandom() {
    static Random random;
    return random;
}

void ParticleSystem::StepAll() {
    const float seconds = Time::Delta();
    const bool isDrawing = Renderer::IsOpen();
    // Backwards, because a system that dies takes the place of the last one, which has had its step.
    for (std::size_t i = live.size(); i-- > 0;) {
        ParticleSystem& system = *live[i];
        system.step(seconds);
        if (isDrawing && !system.particles.empty())
            FrameDraw::Geometry(system.BuildGeometry(), system.look.GetMaterial(), system.GetGameObject().GetLayer());
        system.refreshLiveness();
    }
}

void ParticleSystem::step(float seconds) {
    stepSeconds = seconds;
    lifeLeft = std::max(lifeLeft - seconds, 0.f);
    moveParticles(seconds);
    if (!Renderer::IsOpen()) {
        // Nothing is let go where nobody sees it, so where the emitter went does not matter.
        hasLastPosition = false;
        if (isPlaying)
            emitOverCycle(seconds);
        return;
    }
    // Particles leave the emitter where it is drawn, between two physics steps, or they would run ahead of it.
    const Vec3 position = GetTransform().GetDrawPose().position;
    if (!hasLastPosition)
        lastPosition = position;
    if (isPlaying)
        emitOverCycle(seconds);
    lastPosition = position;
    hasLastPosition = true;
}

void ParticleSystem::moveParticles(float seconds) {
    const float slowing = 1 / (1 + std::max(Drag, 0.f) * seconds);
    std::erase_if(particles, [&](Particle& particle) {
        particle.age += seconds;
        if (particle.age >= particle.life)
            return true;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        return false;
    });
}

void ParticleSystem::emitOverCycle(float seconds) {
    const float duration = std::max(Duration, MinCycleSeconds);
    float from = cycleTime;
    float left = seconds;
    while (from + left >= duration) {
        left -= duration - from;
        emitBetween(from, duration, left);
        if (!Looping) {
            isPlaying = false;
            cycleTime = duration;
            return;
        }
        from = 0;
    }
    emitBetween(from, from + left, 0);
    cycleTime = from + left;
}

void ParticleSystem::emitBetween(float from, float to, float agedAfter) {
    if (!Emitting)
        return;
    for (const ParticleBurst& burst : Bursts)
        if (burst.Time >= from && burst.Time < to) {
            const float age = to - burst.Time + agedAfter;
            emit(burst.Count, age, age);
        }
    emissionDebt += static_cast<double>(std::max(Rate, 0.f)) * (to - from);
    const int due = FloorToInt(emissionDebt + DebtTolerance);
    emissionDebt = std::max(emissionDebt - due, 0.0);
    emit(due, to - from + agedAfter, agedAfter);
}

void ParticleSystem::emit(int count, float oldest, float newest) {
    // The youngest of them would have lived the longest that a particle may. Reckoned before the particles that are
    // out take their share of the room, since only a renderer makes them.
    if (std::min(count, MaxParticles) > 0)
        lifeLeft = std::max(lifeLeft, StartLife.max - std::min(oldest, newest));
    if (!Renderer::IsOpen())
        return;
    count = std::min(count, MaxParticles - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        // Evenly over the span, the last at its newest end.
        const float age = Lerp(oldest, newest, static_cast<float>(i + 1) / static_cast<float>(count));
        Particle particle = makeParticle(age);
        if (particle.age < particle.life)
            particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle(float age) {
    Random& random = GetRandom();
    Vec3 origin;
    const Vec3 direction = emitDirection(Shape, origin, Radius, Angle, BoxSize, random);
    Particle particle;
    particle.life = StartLife.Pick(random);
    particle.velocity = direction * StartSpeed.Pick(random);
    particle.size = StartSize.Pick(random);
    particle.color = StartColor.Pick(random);
    particle.turn = random.Range(0.f, 360.f);
    particle.age = age;
    particle.position = origin;
    if (Space == SimulationSpace::World) {
        // Let go along the emitter's path over the step, so that a fast emitter leaves a line and not clumps.
        const Pose pose = GetTransform().GetDrawPose();
        const double sinceStart = stepSeconds > 0 ? 1 - age / stepSeconds : 1;
        particle.position = Lerp(lastPosition, pose.position, sinceStart) + pose.rotation * origin;
        particle.velocity = pose.rotation * particle.velocity;
    }
    particle.position += particle.velocity * age;
    return particle;
}

const DynamicGeometry& ParticleSystem::BuildGeometry() {
    geometry.Clear();
    if (particles.empty())
        return geometry;
    const Pose pose = GetTransform().GetDrawPose();
    const bool isLocal = Space == SimulationSpace::Local;
    geometry.Origin = isLocal ? pose.position : particles.front().position;
    const Ref<Camera> camera = Camera::GetMain();
    const Vec3 eye = camera ? camera->GetTransform().GetDrawPose().position : Vec3();
    const Vec3 cameraVelocity = camera ? camera->GetVelocity() : Vec3();
    const double sizePerDistance =
        camera && MaxScreenSize > 0 ? MaxScreenSize * 2 * std::tan(camera->FieldOfView * DegreesToRadians / 2) : 0;
    for (const Particle& particle : particles) {
        const Vec3 position = isLocal ? pose.position + pose.rotation * particle.position : particle.position;
        const float t = particle.age / particle.life;
        double size = particle.size * SampleKeys(SizeOverLife, t);
        if (sizePerDistance > 0)
            size = std::min(size, Distance(position, eye) * sizePerDistance);
        const Color color = particle.color * SampleKeys(ColorOverLife, t);
        const Vec3 motion = (isLocal ? pose.rotation * particle.velocity : particle.velocity) - cameraVelocity;
        const Vec3 streak = motion * Stretch;
        if (Stretch > 0 && streak.SqrLength() > 1e-8) {
            const Vec3 half = streak.Length() > size ? streak / 2 : streak.Normalized() * (size / 2);
            geometry.AddLine(position + half, position - half, static_cast<float>(size), color, color, {0, 0, 1, 1},
                             MinStreakPixels);
            continue;
        }
        geometry.AddBillboard(position, {size, size}, particle.turn, color);
    }
    return geometry;
}

} // namespace gatewake
