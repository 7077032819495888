/*
 * Checks the camera shake and the main camera that adds it to its position. StartShake switches
 * the module on; while it runs, the module varies CurrentOffset, and at the end it sets the offset
 * to zero and switches itself off. MainCamera adds that offset to the position it is given, and
 * also works without a shake module or when its camera is replaced.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/MainCamera.h"
#include "game/combat/effects/ShakeModule.h"
#include "platform/render/Camera.h"

namespace gatewake {

namespace {

/// A camera object with its shake switched off, as the game controller makes it.
struct ShakenCamera {
    // Members are initialised in this order: the object comes before its components, and the shake
    // module is already there when the main camera is added.
    Ref<GameObject> object = GameObject::Create("Main Camera");
    Ref<ShakeModule> shake = object->AddComponent<ShakeModule>();
    Ref<MainCamera> camera = object->AddComponent<MainCamera>();

    ShakenCamera() { shake->SetEnabled(false); }

    /// The largest offset seen over the frames of that many seconds.
    double largestOffset(double seconds) const {
        double largest = 0;
        const int frames = static_cast<int>(seconds / TestFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            largest = std::max(largest, shake->CurrentOffset.Length());
        }
        return largest;
    }
};

} // namespace

TEST(ShakeModule, TheMagnitudeIsHeldWithinItsLimitAndTheOffsetIsZeroOnceTheShakeEnds) {
    struct Case {
        float magnitude;
        // The largest offset allowed: a magnitude of 5 is cut to 2, 1 passes unchanged, and -3 is
        // raised to 0, so that shake never leaves the centre.
        double most;
    };
    // The target is a random share of the magnitude, scaled down by what is left of the shake.
    for (const Case& shakeCase : {Case{5, 2}, Case{1, 1}, Case{-3, 0}}) {
        ShakenCamera subject;
        subject.shake->MinMoveRate = subject.shake->MaxMoveRate = 30;
        subject.shake->StartShake(1, shakeCase.magnitude);
        EXPECT_TRUE(subject.shake->IsEnabled());
        // 0.9 s stays within the shake of one second; the 0.2 s run afterwards carry it past its
        // end.
        const double largest = subject.largestOffset(0.9);
        EXPECT_LE(largest, shakeCase.most + 1e-9) << shakeCase.magnitude;
        if (shakeCase.most > 0)
            EXPECT_GT(largest, 0) << shakeCase.magnitude;
        RunSeconds(0.2);
        EXPECT_EQ(subject.shake->CurrentOffset, Vec3::Zero) << shakeCase.magnitude;
        EXPECT_FALSE(subject.shake->IsEnabled());
    }
}

TEST(ShakeModule, ANewShakeReplacesTheRunningOne) {
    ShakenCamera subject;
    subject.shake->StartShake(0.2f, 2);
    RunSeconds(0.1);
    subject.shake->StartShake(1, 2);
    // At 0.6 s in all, the first shake of 0.2 s would be long over. Only the second, which lasts
    // until 1.1 s, can still keep the module on.
    RunSeconds(0.5);
    EXPECT_TRUE(subject.shake->IsEnabled());
}

TEST(MainCamera, ThePositionGetsTheShakeOffsetAndNoneWithoutAShakeModule) {
    ShakenCamera subject;
    RunFrames();
    // Set by hand while the module is off, which gives the sum a known offset: (10, 0, 0) plus (1,
    // 2, 3) is (11, 2, 3).
    subject.shake->CurrentOffset = {1, 2, 3};
    subject.camera->SetPosition({10, 0, 0});
    EXPECT_EQ(subject.object->GetTransform().GetPosition(), Vec3(11, 2, 3));
    EXPECT_EQ(subject.camera->GetShakeModule(), subject.shake);

    const Ref<GameObject> plain = GameObject::Create("Plain");
    const Ref<MainCamera> unshaken = plain->AddComponent<MainCamera>();
    RunFrames();
    EXPECT_FALSE(unshaken->GetShakeModule());
    unshaken->SetPosition({10, 0, 0});
    EXPECT_EQ(plain->GetTransform().GetPosition(), Vec3(10, 0, 0));
}

TEST(MainCamera, KeepsTheFieldOfViewOnACameraThatReplacesItsOwn) {
    const Ref<GameObject> object = GameObject::Create("Main Camera");
    const Ref<Camera> first = object->AddComponent<Camera>();
    first->FieldOfView = 50;
    object->AddComponent<MainCamera>();
    RunFrames();
    // Removed at once and not at the end of the frame, so that the object never holds two cameras.
    DestroyImmediate(Ref<Component>(first));
    const Ref<Camera> second = object->AddComponent<Camera>();
    second->FieldOfView = 90;
    RunFrames();
    EXPECT_EQ(second->FieldOfView, 50) << "the camera that takes the old one's place is the one kept";
}

} // namespace gatewake
