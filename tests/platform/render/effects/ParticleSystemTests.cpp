/*
 * Runs particle systems through simulated frames and checks how many particles are out, where they
 * are, and when a system counts as playing or alive. Playing ends with the emission cycle, while
 * alive lasts until the particles are gone, those of children included. Most tests build their
 * systems with one helper and use the fixture with a renderer, because without one no particles
 * are made; one test leaves it out to show that lifetimes stay the same. Expected counts follow
 * from rate, life and elapsed time, with a margin of one where a frame's edge may shift them.
 */
#include "support/TestSupport.h"

#include "platform/render/RenderFixture.h"

#include "platform/core/Time.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

namespace {

/// A system on an object of its own, which plays once it is set up.
Ref<ParticleSystem> makeSystem(const std::function<void(ParticleSystem&)>& setUp, Ref<GameObject> parent = {}) {
    // The object is off while it is set up, since a system starts playing when it is enabled:
    // switched on earlier, it could begin with the default rate and bursts instead of the
    // caller's.
    const Ref<GameObject> object = GameObject::Create("Effect", parent);
    object->SetActive(false);
    const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    setUp(*system);
    object->SetActive(true);
    return system;
}

/// Particles are made only where a renderer may draw them.
class SeenParticles : public RenderTest {};

/// Moves its object ten units along x in each physics step.
class StepMover : public Component {
private:
    void FixedUpdate() override { GetTransform().Translate({10, 0, 0}); }
};

} // namespace

TEST_F(SeenParticles, LetsGoAtItsRateAndEndsParticlesOnTime) {
    const Ref<ParticleSystem> system = makeSystem([](ParticleSystem& s) {
        s.Rate = 20;
        s.StartLife = 0.5f;
        s.Looping = false;
        s.Duration = 1;
    });
    // 20 a second for 0.25 seconds gives 5.
    RunSeconds(0.25);
    EXPECT_NEAR(system->GetParticleCount(), 5, 1);
    // At 1.05 seconds those let go before 0.55 have ended, which leaves 0.45 seconds of emission:
    // 20 * 0.45 = 9.
    RunSeconds(0.8);
    // The cycle is over; what came in its last half second is still out.
    EXPECT_NEAR(system->GetParticleCount(), 9, 1);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    // The last particle goes out at 1 second at the latest and ends by 1.5; the clock now stands
    // at 1.6.
    RunSeconds(0.55);
    EXPECT_EQ(system->GetParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(SeenParticles, FiresBurstsOncePerCycleWithinItsCap) {
    struct Case {
        const char* name;
        std::vector<ParticleBurst> bursts;
        bool looping;
        bool emitting;
        double seconds;
        int expected;
    };
    // The loop lasts 3.5 seconds with cycles of 1, so its burst comes at 0.25, 1.25, 2.25 and
    // 3.25: 4 * 4 = 16. At the cap, the second burst of 40 finds room for 10.
    const Case cases[] = {
        {"one at the start", {{0, 30}}, false, true, 2, 30},
        {"two in a cycle", {{0, 5}, {0.5f, 7}}, false, true, 2, 12},
        {"not yet due", {{0.5f, 7}}, false, true, 0.4, 0},
        {"every cycle of a loop", {{0.25f, 4}}, true, true, 3.5, 16},
        {"held to the cap", {{0, 40}, {0.5f, 40}}, false, true, 2, 50},
        {"with the switch off", {{0, 30}}, false, false, 2, 0},
    };
    for (const Case& c : cases) {
        const Ref<ParticleSystem> system = makeSystem([&](ParticleSystem& s) {
            s.Rate = 0;
            s.Bursts = c.bursts;
            s.Looping = c.looping;
            s.Emitting = c.emitting;
            s.Duration = 1;
            // Far longer than any case runs, so nothing ends on the way and the count is the total
            // let go.
            s.StartLife = 100;
            s.MaxParticles = 50;
        });
        RunSeconds(c.seconds);
        EXPECT_EQ(system->GetParticleCount(), c.expected) << c.name;
        Destroy(&system->GetGameObject());
    }
}

TEST_F(SeenParticles, LooksTheSameFromTheSameSeedAndLeavesTheGameAlone) {
    const auto run = [] {
        // Particles draw from a generator of their own; seeding it at the start of each run is
        // what makes the two runs comparable.
        ParticleSystem::GetRandom().Seed(7);
        const Ref<ParticleSystem> system = makeSystem([](ParticleSystem& s) {
            s.Shape = EmitterShape::Sphere;
            s.Radius = 2;
            s.StartSpeed = {1, 4};
            s.StartLife = {0.5f, 2};
        });
        RunSeconds(1);
        const std::vector<Vec3> positions = system->GetParticlePositions();
        Destroy(&system->GetGameObject());
        RunFrames(1);
        return positions;
    };
    const std::vector<Vec3> first = run();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
    // Both generators must still give the first value of seed 0. A single draw from either by the
    // particles would have moved it on.
    EXPECT_EQ(Random::Shared().Bits(), Random(0).Bits());
    EXPECT_EQ(Random::Cosmetic().Bits(), Random(0).Bits());
}

TEST_F(SeenParticles, IsAliveWhileAChildStillHasParticles) {
    const Ref<ParticleSystem> parent = makeSystem([](ParticleSystem& s) {
        s.Rate = 0;
        s.Looping = false;
        s.Duration = 0.1f;
    });
    const Ref<ParticleSystem> child = makeSystem(
        [](ParticleSystem& s) {
            s.Rate = 0;
            s.Looping = false;
            s.Duration = 0.1f;
            s.Bursts = {{0, 3}};
            s.StartLife = 1;
        },
        &parent->GetGameObject());
    // Both cycles of 0.1 seconds are over, but the child's burst lives for 1 second, so the parent
    // has nothing left of its own and the family still does.
    RunSeconds(0.5);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());
    // Clear takes the child's particles too, otherwise the family would still be alive.
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
    // Play reaches the child too, and its burst comes again.
    parent->Play();
    RunFrames(1);
    EXPECT_EQ(child->GetParticleCount(), 3);
}

TEST_F(SeenParticles, PlayReachesTheChildrenThatCameOrWentSinceItLastPlayed) {
    const auto quiet = [](ParticleSystem& s) {
        s.Rate = 0;
        s.Looping = false;
        s.Duration = 0.1f;
    };
    const Ref<ParticleSystem> parent = makeSystem(quiet);
    const Ref<ParticleSystem> first = makeSystem(quiet, &parent->GetGameObject());
    // Stop has to find the children to reach them, so the family is known from here on and the
    // changes below come after it.
    parent->Stop();
    EXPECT_FALSE(first->IsPlaying());
    const Ref<ParticleSystem> later = makeSystem(quiet, &parent->GetGameObject());
    // It began to play when it was switched on; stopped first, it can be playing later only
    // because the parent's Play reached it.
    later->Stop();
    first->GetGameObject().SetActive(false);
    parent->Play();
    EXPECT_TRUE(later->IsPlaying()) << "a child added since the family was found";
    EXPECT_FALSE(first->IsPlaying()) << "a child switched off since";
}

TEST_F(SeenParticles, WarmsUpSoThatItLooksAsIfItHadBeenRunning) {
    const Ref<ParticleSystem> system = makeSystem([](ParticleSystem& s) {
        s.PlayOnEnable = false;
        s.Rate = 10;
        s.StartLife = 2;
        s.StartSpeed = 5;
        s.Angle = 0;
    });
    const Ref<ParticleSystem> child =
        makeSystem([](ParticleSystem& s) { s.PlayOnEnable = false; }, &system->GetGameObject());
    system->Clear();
    // At 10 a second and a life of 2 seconds the system settles at 20 particles, which 5 seconds
    // are more than enough to reach. Simulate also starts the system, which was told not to play
    // on its own, and carries the child along.
    system->Simulate(5);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_NEAR(system->GetParticleCount(), 20, 1);
    EXPECT_GT(child->GetParticleCount(), 0);
    // Spread along the whole of their lives, as from a system that has played for long.
    double farthest = 0;
    for (const Vec3& position : system->GetParticlePositions())
        farthest = std::max(farthest, position.z);
    // With no angle they fly straight along z at 5 a second, so one near its end is close to 10
    // units out.
    EXPECT_GT(farthest, 8);
}

TEST_F(SeenParticles, StandsStillWhileTheGameIsPaused) {
    const Ref<ParticleSystem> system = makeSystem([](ParticleSystem& s) { s.StartLife = 1; });
    RunSeconds(0.5);
    const std::vector<Vec3> before = system->GetParticlePositions();
    Time::SetScale(0);
    // Twice a particle's life: had any time passed for the system, the particles seen before would
    // have ended.
    RunSeconds(2);
    EXPECT_EQ(system->GetParticlePositions(), before);
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_NE(system->GetParticlePositions(), before);
}

TEST_F(SeenParticles, WorldParticlesStayBehindAndLocalOnesFollow) {
    for (const SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        const Ref<ParticleSystem> system = makeSystem([&](ParticleSystem& s) {
            s.Rate = 0;
            s.Bursts = {{0, 1}};
            // Without speed of its own a particle can change place only by following the emitter.
            s.StartSpeed = 0;
            s.Space = space;
        });
        RunFrames(1);
        system->GetTransform().SetPosition({100, 0, 0});
        RunFrames(1);
        ASSERT_EQ(system->GetParticleCount(), 1);
        // Positions are given in world space, so the local particle reads 100 after the move and
        // the world one stays at 0.
        EXPECT_EQ(system->GetParticlePositions()[0].x, space == SimulationSpace::World ? 0 : 100) << EnumName(space);
        Destroy(&system->GetGameObject());
    }
}

TEST_F(SeenParticles, SpreadsWhatItLetsGoAlongItsPathOverAFrame) {
    const Ref<ParticleSystem> system = makeSystem([](ParticleSystem& s) {
        s.Rate = 600;
        s.StartSpeed = 0;
    });
    RunFrames(1);
    // Drops what the first frame let go at the origin, so that the particles counted below come
    // from the moving frame alone.
    system->Clear();
    system->GetTransform().SetPosition({0, 0, 60});
    RunFrames(1);
    ASSERT_EQ(system->GetParticleCount(), 10);
    std::vector<Vec3> positions = system->GetParticlePositions();
    std::ranges::sort(positions, {}, &Vec3::z);
    // Ten particles share a path of 60 units, one every 6: the first goes out a tenth of the way
    // along, the last at its end.
    EXPECT_NEAR(positions.front().z, 6, 1e-3);
    EXPECT_NEAR(positions.back().z, 60, 1e-3);
}

TEST_F(SeenParticles, LetsGoWhereItsEmitterIsDrawnBetweenPhysicsSteps) {
    const Ref<ParticleSystem> system = makeSystem([](ParticleSystem& s) {
        s.Rate = 0;
        s.StartSpeed = 0;
    });
    system->GetGameObject().AddComponent<StepMover>();
    // One step and a half: the object is at 10 and drawn halfway through its move, at 5.
    FrameLoop::RunFrame(Time::FixedStep * 1.5);
    // Emitted between frames, the particle must take the drawn place and not the 10 that the
    // physics step has already reached.
    system->Emit(1);
    ASSERT_EQ(system->GetParticleCount(), 1);
    EXPECT_NEAR(system->GetParticlePositions().front().x, 5, 1e-6);
}

namespace {

/// A burst at the start and particles at a rate for the first half second, on a child of a system that ends at once:
/// the last of them goes out at 0.5 and the family lives as long as a particle may after it, drawn or not, since
/// what waits for its end (a pooled effect coming back) must come at the same moment with a renderer and without.
void expectLivesAsLongAsItsLongestParticle(bool isSeen) {
    struct Case {
        const char* name;
        FloatRange life;
        double aliveUntil;
    };
    // Emission ends at 0.5, and the longest life allowed counts from there: 0.5 + 0.3 = 0.8, and
    // 0.5 + 0.6 = 1.1 for the range, even if no particle drew 0.6.
    for (const Case& c : {Case{"one life", 0.3f, 0.8}, Case{"a range of lives", {0.2f, 0.6f}, 1.1}}) {
        SCOPED_TRACE(c.name);
        const Ref<ParticleSystem> parent = makeSystem([](ParticleSystem& s) {
            s.Rate = 0;
            s.Looping = false;
            s.Duration = 0.1f;
        });
        const Ref<ParticleSystem> child = makeSystem(
            [&](ParticleSystem& s) {
                s.Rate = 40;
                s.Bursts = {{0, 5}};
                s.Looping = false;
                s.Duration = 0.5f;
                s.StartLife = c.life;
            },
            &parent->GetGameObject());
        RunSeconds(0.3);
        EXPECT_EQ(child->GetParticleCount() > 0, isSeen);
        EXPECT_TRUE(child->IsPlaying());
        // Stops three frames short of the expected end; the six frames run below then cross it and
        // finish three frames past, so the end is pinned to within three frames either way.
        RunSeconds(c.aliveUntil - 0.3 - 3 * TestFrameSeconds);
        EXPECT_FALSE(child->IsPlaying());
        EXPECT_TRUE(parent->IsAlive());
        RunSeconds(6 * TestFrameSeconds);
        EXPECT_FALSE(parent->IsAlive());
        EXPECT_EQ(child->GetParticleCount(), 0);
        Destroy(&parent->GetGameObject());
    }
}

} // namespace

// A plain test without the render fixture, so there is no renderer for the particles.
TEST(ParticleSystem, UnseenItMakesNoParticlesButLivesAsLongAsTheyWould) {
    expectLivesAsLongAsItsLongestParticle(false);
}

TEST_F(SeenParticles, LivesAsLongAsItWouldUnseenWhateverItsParticlesDrew) {
    expectLivesAsLongAsItsLongestParticle(true);
}

TEST_F(SeenParticles, ReadsRangesFromContent) {
    const Ref<GameObject> object = SpawnYaml(R"(
ParticleSystem:
  Shape: Sphere
  Rate: 0
  Bursts: [{Time: 0, Count: 4}]
  StartLife: [1, 2]
  StartSize: 3
  StartColor: ["#FF0000", "#0000FF"]
  ColorOverLife: ["#FFFFFF", "#FFFFFF00"]
  Texture: Smoke
  Blend: Alpha
)");
    const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>();
    ASSERT_TRUE(system);
    EXPECT_EQ(system->StartLife.min, 1);
    EXPECT_EQ(system->StartLife.max, 2);
    // A single number fills both ends of a range, where a list gives its least and greatest.
    EXPECT_EQ(system->StartSize.min, system->StartSize.max);
    EXPECT_EQ(system->StartColor.to, Color::Blue);
    EXPECT_EQ(system->look.GetMaterial().blend, Blend::Alpha);
    // One frame is enough for a burst at time 0, and with a rate of 0 nothing adds to its 4.
    RunFrames(1);
    EXPECT_EQ(system->GetParticleCount(), 4);
}

TEST_F(SeenParticles, EndsWhatItShowsWhenItsObjectIsPutAway) {
    const Ref<ParticleSystem> system = makeSystem([](ParticleSystem&) {});
    RunSeconds(0.5);
    ASSERT_GT(system->GetParticleCount(), 0);
    system->GetGameObject().SetActive(false);
    EXPECT_FALSE(system->IsAlive());
    system->GetGameObject().SetActive(true);
    // No frame has run since the object came back, so any particle counted here would be one left
    // from before. Being enabled again also starts the system anew.
    EXPECT_EQ(system->GetParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
}

} // namespace gatewake
