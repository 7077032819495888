/*
 * Checks the one-off sounds and stored volume of AudioHelper, the clean-up done by
 * AutoDestroyAudioSource, and ambient sounds that follow a unit and fade once released. The tests
 * build small scenes, partly from YAML, and let frames or seconds pass before they read a source's
 * state. The ambient fixture joins an engine, a pool and the manager, so that a source can be
 * followed out of the pool to a unit and back again.
 */
#include "support/TestSupport.h"

#include "game/engine/controller/PreferenceKeys.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/sound/AudioHelper.h"
#include "game/engine/sound/AutoDestroyAudioSource.h"
#include "game/engine/sound/EngineAmbientSoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/host/Preferences.h"
#include "platform/render/Camera.h"

#include <limits>
#include <utility>

namespace gatewake {
namespace {

// Ends inside the AudioSource block with a line break, so a test can append further fields of that
// component and then other components.
constexpr const char* ClickYaml = R"(
name: Click
AudioSource:
  Positional: false
  Clip: {Voices: [{Wave: Square, Frequency: 880, Length: 0.1}]}
)";

Ref<AudioClip> MakeClick() {
    return LoadYaml(ClickYaml)->GetComponent<AudioSource>()->Clip;
}

TEST(AudioHelper, PlaysOnlyWhatIsAudibleAndHeard) {
    const Ref<AudioClip> click = MakeClick();

    // No listener and no camera to carry one.
    EXPECT_FALSE(AudioHelper::PlaySound(click.Get(), 1, 1));

    // The camera gives PlaySound an object to put a listener on, so the two refusals that follow
    // are due to the null clip and the volume alone.
    GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_FALSE(AudioHelper::PlaySound(nullptr, 1, 1));
    // The limit itself counts as inaudible; a volume has to be above it.
    EXPECT_FALSE(AudioHelper::PlaySound(click.Get(), AudioHelper::MinAudibleVolume, 1));

    const Ref<AudioSource> source = AudioHelper::PlaySound(click.Get(), 0.5f, 1.5f);
    ASSERT_TRUE(source);
    // The source sits on the same object as the listener.
    EXPECT_TRUE(source->GetComponent<AudioListener>());
    EXPECT_FLOAT_EQ(source->Pitch, 1.5f);
    EXPECT_TRUE(source->IsPlaying());
    // The same listener and source serve the next sound.
    EXPECT_TRUE(AudioHelper::PlaySound(click.Get(), 1, 1) == source);
}

TEST(AudioHelper, AStoredVolumeOfZeroSilencesEverything) {
    Preferences::SetFloat(PreferenceKeys::Sound, 0);
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    // Listener and clip are both present, so the refusal comes from the stored zero, which even a
    // requested volume of 100 cannot lift.
    EXPECT_FALSE(AudioHelper::PlaySound(MakeClick().Get(), 100, 1));
    EXPECT_EQ(AudioHelper::GetSoundVolume(), 0);

    // Setting the volume writes it through to the preference.
    AudioHelper::SetSoundVolume(0.5f);
    EXPECT_EQ(Preferences::GetFloat(PreferenceKeys::Sound, 1), 0.5f);
}

/// A stored volume of the interface's sounds, and the volume that it gives.
class StoredSoundVolume : public testing::TestWithParam<std::pair<float, float>> {};

TEST_P(StoredSoundVolume, IsTheDefaultWhenNoNumberAndOtherwiseClampedToSilenceAndFull) {
    const auto [stored, expected] = GetParam();
    Preferences::SetFloat(PreferenceKeys::Sound, stored);
    EXPECT_EQ(AudioHelper::GetSoundVolume(), expected);
}

// NaN compares false with every number, so a clamp made of comparisons could let it through; here
// it gives the default of 1. 4 and -2 are cut to 1 and 0, and 0.25 passes unchanged.
INSTANTIATE_TEST_SUITE_P(AudioHelper, StoredSoundVolume,
                         testing::Values(std::pair{std::numeric_limits<float>::quiet_NaN(), 1.0f},
                                         std::pair{4.0f, 1.0f}, std::pair{-2.0f, 0.0f}, std::pair{0.25f, 0.25f}));

TEST(AutoDestroyAudioSource, RemovesItsObjectOnceTheSoundHasEnded) {
    const Ref<GameObject> shot =
        SpawnYaml(std::string(ClickYaml) + "  PlayOnEnable: true\nAutoDestroyAudioSource: {}\n");
    const Ref<GameObject> silent = SpawnYaml("name: Silent\nAutoDestroyAudioSource: {}\n");
    // Two frames are shorter than the 0.1-second click, so shot is still there, while the object
    // without a source has nothing to wait for and is gone.
    RunFrames(2);
    EXPECT_TRUE(shot);
    EXPECT_FALSE(silent);
    RunSeconds(0.2);
    EXPECT_FALSE(shot);
}

/// An engine object with a pool and the ambient-sound manager below it, and a unit to follow.
class AmbientSoundTest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<GameObject> engineObject = GameObject::Create("Engine");
        const Ref<EngineWQD> engine = engineObject->AddComponent<EngineWQD>();
        // Its start-up needs a game controller, which the sounds do not.
        engine->SetEnabled(false);
        pooler = engineObject->AddComponent<EnginePooler>();
        engine->Pooler = pooler;
        // Hum has to be mounted before the pool is made from its folder and before it is loaded by
        // path.
        Resources::MountText("Pooled/Hum.yaml", "AudioSource:\n  Loop: true\n  Clip: {Voices: [{Wave: Saw, "
                                                "Frequency: 55, Length: 1}]}\n");
        pooler->CreatePool("Pooled", 1);
        hum = Resources::Load<AudioSource>("Pooled/Hum");
        manager = GameObject::Create("Ambient", engineObject)->AddComponent<EngineAmbientSoundManager>();
        unit = GameObject::Create("Unit");
        // Away from the origin, so that a source left at the origin cannot pass for one placed at
        // the unit.
        unit->GetTransform().SetPosition({5, 0, 0});
    }

    // One test stops the clock; it has to run again for the next test even if an assertion ends
    // that one early.
    void TearDown() override { Time::SetScale(1); }

    Ref<EnginePooler> pooler;
    Ref<EngineAmbientSoundManager> manager;
    Ref<AudioSource> hum;
    Ref<GameObject> unit;
};

TEST_F(AmbientSoundTest, NeedsAParent) {
    EXPECT_EQ(manager->PlayAmbientSound(*hum, nullptr, 1), nullptr);
}

TEST_F(AmbientSoundTest, FollowsItsUnitAndFadesInGameTimeOnceReleased) {
    const auto sound = manager->PlayAmbientSound(*hum, unit.Get(), 0.3f);
    ASSERT_NE(sound, nullptr);
    const Ref<AudioSource> source = sound->audioSource;
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(sound->MaxVolume, 0.3f);
    EXPECT_THAT(source->GetTransform().GetPosition(), IsNear(Vec3{5, 0, 0}, 1e-9));

    unit->GetTransform().SetPosition({0, 7, 0});
    // The source catches up with its unit in the next frame, not at the moment the unit moves.
    RunFrames(1);
    EXPECT_THAT(source->GetTransform().GetPosition(), IsNear(Vec3{0, 7, 0}, 1e-9));

    // Clearing Parent is what releases the sound. With the clock stopped, a second of waiting
    // takes nothing off its 0.3, unlike the music's fade.
    sound->Parent = nullptr;
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(source->Volume, 0.3f);

    Time::SetScale(1);
    // 0.2 seconds of game time take 0.2 off the volume, from 0.3 to 0.1; the next 0.2 seconds
    // bring it to silence and end the sound.
    RunSeconds(0.2);
    EXPECT_NEAR(source->Volume, 0.1f, 0.02f);
    EXPECT_TRUE(source->GetGameObject().IsActiveSelf());
    RunSeconds(0.2);
    // Back in the pool, switched off below it, and the next sound takes it.
    EXPECT_FALSE(source->GetGameObject().IsActiveSelf());
    EXPECT_EQ(source->GetGameObject().GetParent(), Ref<GameObject>(pooler->GetGameObject()));
    const auto next = manager->PlayAmbientSound(*hum, unit.Get(), 1);
    EXPECT_EQ(next->audioSource, source);
}

TEST_F(AmbientSoundTest, ASourceBackInThePoolIsNoLongerItsToFade) {
    const auto sound = manager->PlayAmbientSound(*hum, unit.Get(), 1);
    const Ref<AudioSource> source = sound->audioSource;
    // A change of sector takes every copy back, and the pool may hand this one to another unit at once.
    pooler->ReturnAllObjectsToPool();
    sound->Parent = nullptr;
    // Plays the part of the source's next user. A second at the fade's rate would have silenced
    // it, so an unchanged 0.7 shows that the manager has let go.
    source->Volume = 0.7f;
    RunSeconds(1);
    EXPECT_TRUE(source);
    EXPECT_FLOAT_EQ(source->Volume, 0.7f);
}

} // namespace
} // namespace gatewake
