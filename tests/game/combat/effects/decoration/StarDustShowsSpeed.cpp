#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/effects/decoration/StarParticleSystem.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

/// The star dust of the game's own camera template, riding with the world ready.
class StarDustOnRealContent : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        EngineWQD::LoadedAndReady = true;
        camera = Instantiate(Resources::Load("Prefabs/Cameras/MainCamera"));
        dust = camera->GetComponentInChildren<StarParticleSystem>();
        ASSERT_TRUE(dust);
        particles = dust->particleSystem;
        ASSERT_TRUE(particles);
        RunFrames();
        // The engine keeps the camera off until a world is loaded; its velocity is measured only while it is on.
        controller->GetMainCamera()->GetGameObject().SetActive(true);
    }

    void TearDown() override {
        EngineWQD::LoadedAndReady = false;
        RunningGame::TearDown();
    }

    void fly(double speed, double seconds) const {
        Transform& view = controller->GetMainCamera()->GetTransform();
        const int frames = static_cast<int>(seconds / TestFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            view.Translate({0, 0, speed * TestFrameSeconds});
            RunFrames();
        }
    }

    Ref<GameObject> camera;
    Ref<StarParticleSystem> dust;
    Ref<ParticleSystem> particles;
};

TEST_F(StarDustOnRealContent, StreamsPastAtAShipsSpeedAndIsGoneAtRest) {
    // At the pace of a fast ship the dust is full size, short-lived and thick enough to read as motion.
    fly(40, 3);
    EXPECT_TRUE(particles->IsEnabled());
    EXPECT_GT(particles->MaxScreenSize, 0.004f);
    EXPECT_EQ(particles->StartLife.max, dust->MinParticleLifeTime);
    // Without a renderer no particle is made: as many as a second lets go over a particle's life are out at once.
    EXPECT_GT(particles->Rate * particles->StartLife.max, 60);
    EXPECT_GT(particles->GetTransform().GetLocalPosition().z, 13) << "let go ahead, along the motion";
    // Still, it fades out.
    RunSeconds(8);
    EXPECT_FALSE(particles->IsEnabled());
}

} // namespace gatewake
