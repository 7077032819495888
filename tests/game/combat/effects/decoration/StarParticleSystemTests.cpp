#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/effects/decoration/StarParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

/// Star dust riding on the game's main camera, with the world ready.
class StarParticleSystemInGame : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        EngineWQD::LoadedAndReady = true;
        const Ref<GameObject> holder = GameObject::Create("Star dust");
        const Ref<GameObject> emitter = GameObject::Create("Emitter", holder);
        particles = emitter->AddComponent<ParticleSystem>();
        holder->SetActive(false);
        dust = holder->AddComponent<StarParticleSystem>();
        dust->particleSystem = particles;
        holder->SetActive(true);
        RunFrames();
        // The engine keeps the camera off until a world is loaded; its velocity is measured only while it is on.
        controller->GetMainCamera()->GetGameObject().SetActive(true);
    }

    void TearDown() override {
        EngineWQD::LoadedAndReady = false;
        RunningGame::TearDown();
    }

    /// Moves the camera along x at that speed for that long.
    void fly(double speed, double seconds) const {
        Transform& camera = controller->GetMainCamera()->GetTransform();
        const int frames = static_cast<int>(seconds / TestFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            camera.Translate({speed * TestFrameSeconds, 0, 0});
            RunFrames();
        }
    }

    Ref<ParticleSystem> particles;
    Ref<StarParticleSystem> dust;
};

TEST_F(StarParticleSystemInGame, ParticlesLiveLongestWhileTheCameraIsStillAndShorterAsItSpeedsUp) {
    RunFrames(2);
    EXPECT_EQ(particles->MaxScreenSize, 0.005f);
    EXPECT_EQ(particles->StartLife.max, 5);
    EXPECT_EQ(particles->GetTransform().GetLocalPosition(), Vec3(0, 0, 13));

    // The smoothed speed climbs by 20 a second: after half a second at 20 the life is 10 / 10.
    fly(20, 0.5);
    EXPECT_NEAR(dust->GetCameraSpeed(), 10, 0.5);
    EXPECT_NEAR(particles->StartLife.max, 1, 0.06);
    fly(20, 1);
    EXPECT_NEAR(dust->GetCameraSpeed(), 20, 1e-3);
    EXPECT_EQ(particles->StartLife.max, 1);
    // New dust is let go ahead along the motion.
    EXPECT_THAT(particles->GetTransform().GetLocalPosition(), IsNear(Vec3(10, 0, 13), 1e-3));
}

TEST_F(StarParticleSystemInGame, AutoScaledDustGrowsWithSpeedAndVanishesAtRest) {
    dust->AutoScale = true;
    fly(20, 3);
    EXPECT_GT(particles->MaxScreenSize, 0.004f);
    EXPECT_TRUE(particles->IsEnabled());
    RunSeconds(6);
    EXPECT_LE(particles->MaxScreenSize, 0.0001f);
    EXPECT_FALSE(particles->IsEnabled());
}

} // namespace gatewake
