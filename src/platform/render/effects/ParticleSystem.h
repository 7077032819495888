#pragma once

#include "platform/core/Vec3.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/effects/EffectAssets.h"
#include "platform/render/effects/EffectValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/KeptSearch.h"

#include <vector>

namespace gatewake {

class Random;

/// Where new particles start, about the emitter's origin, and which way they go.
enum class EmitterShape {
    /// From the origin, every way.
    Point,
    /// From inside a sphere of `Radius`, outwards.
    Sphere,
    /// From a disc of `Radius` across the forward axis, forwards within `Angle`.
    Cone,
    /// From inside a box of `BoxSize`, forwards.
    Box,
};

/// What particles move with once they are out.
enum class SimulationSpace {
    /// They ride along with the emitter, like an engine's glow.
    Local,
    /// They stay where they were let go, like smoke behind a moving ship.
    World,
};

/// A number of particles let go at one moment of each cycle.
struct ParticleBurst {
    /// Seconds into the cycle.
    float Time = 0;
    int Count = 10;

    void Describe(Fields& fields);
};

/// Lets go of soft sprites that fly, fade and end: flames, smoke, sparks, flashes and dust. It is simulated on the
/// game clock, so it pauses with the game; only while it plays or has particles does it cost anything. Without a
/// renderer it makes no particles, but plays as it would. Either way it stays alive as long as what it let go would,
/// each taken at the longest life it may have, so that what waits for its end runs alike with a renderer and without.
/// Child objects may carry systems of their own, which `Play`, `Stop`, `Clear`, `Simulate` and `IsAlive` reach as well
/// unless told otherwise.
class ParticleSystem : public Component {
public:
    /// Seconds a cycle lasts.
    float Duration = 5;
    /// A looping system starts a new cycle when one ends; another stops letting go of particles.
    bool Looping = true;
    bool PlayOnEnable = true;
    /// The emission switch: off, a playing system lets go of nothing, but its cycle goes on.
    bool Emitting = true;
    /// Particles a second.
    float Rate = 10;
    std::vector<ParticleBurst> Bursts;
    /// The most particles alive at once; more are not let go.
    int MaxParticles = 1000;

    EmitterShape Shape = EmitterShape::Cone;
    /// World units, for a sphere and a cone.
    float Radius = 0;
    /// Degrees from the forward axis, for a cone.
    float Angle = 15;
    Vec3 BoxSize{1, 1, 1};
    SimulationSpace Space = SimulationSpace::World;

    /// Seconds.
    FloatRange StartLife = 2;
    /// World units a second.
    FloatRange StartSpeed = 5;
    /// World units across.
    FloatRange StartSize = 1;
    ColorRange StartColor;
    /// Multiply the start size and colour, from birth to death.
    std::vector<float> SizeOverLife;
    std::vector<Color> ColorOverLife;
    /// Slows particles as v / (1 + Drag × dt).
    float Drag = 0;

    EffectLook look;
    /// The largest a particle is drawn, as a fraction of the main camera's view height; 0 for no limit.
    float MaxScreenSize = 0.5f;
    /// Draws each particle as a streak along its motion past the camera, this many seconds of that motion long;
    /// 0 draws round sprites.
    float Stretch = 0;
    /// The narrowest a streak is drawn on screen, in pixels; seen from far off it is widened to it and dimmed.
    float MinStreakPixels = 0;

    void Describe(Fields& fields) override;

    /// Starts a cycle, unless one is running.
    void Play(bool withChildren = true);
    /// Lets go of no more particles; those out live their lives.
    void Stop(bool withChildren = true);
    /// Removes every particle at once.
    void Clear(bool withChildren = true);
    /// Runs that many seconds at once, starting the system if it is stopped: a warm-up, so that an effect first seen
    /// looks as if it had been running.
    void Simulate(float seconds, bool withChildren = true);
    /// Lets go of that many particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return isPlaying; }
    /// Playing, or with particles that may still be out.
    bool IsAlive(bool withChildren = true) const;
    int GetParticleCount() const { return static_cast<int>(particles.size()); }
    /// Where the particles are, in world space.
    std::vector<Vec3> GetParticlePositions() const;

    /// The frame's sprites; the frame builds and draws them by itself when the renderer is open.
    const DynamicGeometry& BuildGeometry();

    /// The frame's step of every live system; the frame loop calls it.
    static void StepAll();
    /// Where the particles' looks come from: a source of their own, since only a renderer makes particles, and the
    /// cosmetic source is read by effects (debris, timed switches) that must come alike with a renderer and without.
    /// It starts over at the static reset.
    static Random& GetRandom();

private:
    struct Particle {
        /// In world space, or about the emitter for `SimulationSpace::Local`.
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float life = 1;
        float size = 1;
        /// Degrees about the view axis.
        float turn = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void forEachSystem(bool withChildren, Action action);
    void step(float seconds);
    void moveParticles(float seconds);
    void emitOverCycle(float seconds);
    /// Lets go of what is due between two moments of the cycle, the later of which lies `agedAfter` seconds before
    /// the end of the step.
    void emitBetween(float from, float to, float agedAfter);
    /// Spread evenly over ages from `oldest` to `newest` seconds.
    void emit(int count, float oldest, float newest);
    Particle makeParticle(float age);
    /// Playing, or with particles due to be out, leaving aside the children. Only what was let go counts, not what
    /// was drawn of it: the particles' own lives are cosmetic, and a system lives as long with a renderer as
    /// without one, so that what waits on it (a pooled effect coming back) happens at the same moment in both.
    bool isAliveAlone() const { return isPlaying || lifeLeft > 0; }
    /// Stepped: alive, or with particles still to be drawn.
    bool isLiveAlone() const { return isAliveAlone() || !particles.empty(); }
    void refreshLiveness();
    /// The systems on the object and below it that `IsAlive` asks, found again only when a child came, went or was
    /// switched on or off, or a component came or went, on the objects that the search met: a pooled copy switched
    /// off and on again keeps them.
    const std::vector<Ref<ParticleSystem>>& getFamily() const;

    std::vector<Particle> particles;
    /// Seconds until the last particle let go would have ended had it lived the longest that a particle may, whether
    /// a renderer made it or not.
    float lifeLeft = 0;
    mutable KeptSearch<std::vector<Ref<ParticleSystem>>> family;
    DynamicGeometry geometry;
    bool isPlaying = false;
    /// Seconds into the current cycle.
    float cycleTime = 0;
    /// Particles owed by the rate, below one.
    double emissionDebt = 0;
    float stepSeconds = 0;
    /// Where the emitter was at the end of the last step, so that particles let go over a step are spread along
    /// its path.
    Vec3 lastPosition;
    bool hasLastPosition = false;
    /// Place in the list of systems that are stepped, or -1.
    int liveIndex = -1;
};

} // namespace gatewake
