/*
 * Fires one-shot sounds and checks which are accepted and how many are playing. Loudness is
 * steered through the distance from a listener, so a test without one expects positional shots to
 * be refused.
 */
#include "AudioTestSupport.h"

#include "platform/audio/OneShots.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

/// Heard at full volume up to 10 units, not at all from 500.
const SoundSettings Shot;

TEST(OneShots, AtTheCapAQuieterShotIsDroppedAndALouderOneTakesThePlaceOfTheQuietest) {
    MakeListener();
    const Ref<AudioClip> bang = MakeTone(1);
    // These shots stand from 100 units outwards, so the one at 400 is quieter than those already
    // playing and the one at 20 is louder.
    for (int i = 0; i < OneShots::MaxPlaying; ++i)
        ASSERT_TRUE(OneShots::PlayAt(*bang, Vec3(100 + i, 0, 0), Shot));

    EXPECT_FALSE(OneShots::PlayAt(*bang, Vec3(400, 0, 0), Shot));
    EXPECT_TRUE(OneShots::PlayAt(*bang, Vec3(0, 0, 20), Shot));
    // An unchanged count shows that the louder shot replaced another and was not added on top.
    EXPECT_EQ(OneShots::CountPlaying(), OneShots::MaxPlaying);

    RunSeconds(1.1);
    EXPECT_EQ(OneShots::CountPlaying(), 0);
}

TEST(OneShots, NothingThatCannotBeHeardIsPlayed) {
    const Ref<AudioClip> bang = MakeTone(0.5f);
    EXPECT_FALSE(OneShots::PlayAt(*bang, Vec3::Zero, Shot)) << "no listener";
    SoundSettings flat = Shot;
    flat.isPositional = false;
    EXPECT_TRUE(OneShots::PlayAt(*bang, Vec3::Zero, flat)) << "flat sounds need no listener";

    MakeListener(Vec3(48000, 0, 16000));
    // Distance counts from the listener: 600 units is out of range, and the 300 of the next shot
    // is within it.
    EXPECT_FALSE(OneShots::PlayAt(*bang, Vec3(48000, 0, 16600), Shot)) << "beyond the maximum distance";
    EXPECT_TRUE(OneShots::PlayAt(*bang, Vec3(48000, 0, 16300), Shot));
    SoundSettings muted = Shot;
    muted.volume = 0;
    EXPECT_FALSE(OneShots::PlayAt(*bang, Vec3(48000, 0, 16000), muted));
}

TEST(OneShots, AShotOnAnObjectOutlivesIt) {
    MakeListener();
    const Ref<GameObject> ship = GameObject::Create("Ship");
    ASSERT_TRUE(OneShots::PlayOn(*MakeTone(0.5f), *ship, Shot));
    Destroy(ship);
    // Stays within the 0.5 s of the tone, so the shot can still be counted after its ship is gone.
    RunSeconds(0.3);
    EXPECT_EQ(OneShots::CountPlaying(), 1);
}

} // namespace
} // namespace gatewake
