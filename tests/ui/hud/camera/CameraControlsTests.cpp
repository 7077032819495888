// The follow camera in flight on the player's Kestrel, and its three HUD controls: zoom, raise and the lock toggle.
// The controls are taken from the HUD, or laid on it from their template until the HUD carries them.

#include "support/Clicks.h"
#include "ui/hud/HudWorld.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/effects/MainCamera.h"
#include "game/combat/effects/ShakeModule.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/RepeatableButton.h"
#include "ui/hud/camera/ElevateCameraButton.h"
#include "ui/hud/camera/LockCameraButton.h"
#include "ui/hud/camera/ZoomCameraButton.h"

namespace gatewake {

namespace {

class CameraControls : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        if (HasFatalFailure())
            return;
        if (!Scenes::FindComponent<LockCameraButton>())
            spawnInView("base: Widgets/Hud/Camera");
        lock = Scenes::FindComponent<LockCameraButton>();
        raise = Scenes::FindComponent<ElevateCameraButton>();
        for (const Ref<ZoomCameraButton>& each : Scenes::FindComponents<ZoomCameraButton>())
            (each->Change > 0 ? zoomOut : zoomIn) = each;
        spectator = engine->unitSpectator;
        ASSERT_TRUE(lock && raise && zoomOut && zoomIn && spectator);
        RunFrames(2);
    }

    /// Holds the button down for that many frames, as a finger would.
    static void hold(Component& control, int frames) {
        const Ref<RepeatableButton> repeat = control.GetComponent<RepeatableButton>();
        ASSERT_TRUE(repeat);
        repeat->OnPointerDown(0, {});
        RunFrames(frames);
        repeat->OnPointerUp(0, {});
    }

    Toggle& toggle() const { return *lock->GetComponent<Toggle>(); }

    /// Fits a cloak to the unit and cloaks it at once.
    static void cloak(Unit& unit) {
        const Ref<GameObject> object =
            SpawnYaml("base: Prefabs/WorldData/Units/Templates/ElectronicsBay\nComponentBay: {Id: 40}");
        object->SetParent(Ref<GameObject>(unit.GetGameObject()), Keep::LocalPose);
        const Ref<ComponentBay> bay = object->GetComponent<ComponentBay>();
        bay->Init();
        const Ref<ComponentClass> cloakClass =
            Resources::Load<ComponentClass>("Prefabs/WorldData/ComponentClasses/CloakS1");
        const Ref<CloakComponent> fitted = bay->InstallComponent(*cloakClass).As<CloakComponent>();
        ASSERT_TRUE(fitted);
        fitted->SetState(CloakState::Cloaked);
        ASSERT_TRUE(unit.IsCloaked());
    }

    /// The bearing the camera wants to look along.
    float cameraYaw() const { return Unit::GetYBearing(spectator->GetCamDesiredRotation() * Vec3::Forward); }

    Ref<LockCameraButton> lock;
    Ref<ElevateCameraButton> raise;
    Ref<ZoomCameraButton> zoomOut;
    Ref<ZoomCameraButton> zoomIn;
    Ref<UnitSpectator> spectator;
};

TEST_F(CameraControls, InFlightTheCameraStartsClosestAndLowestBehindTheShipWithinItsClassLimits) {
    const ActiveUnitClass& limits = *player->GetActiveUnit()->activeUnitClass;
    EXPECT_LT(limits.MinCameraDistance, limits.MaxCameraDistance) << "zoom would do nothing";
    EXPECT_LT(limits.MinCameraHeight, limits.MaxCameraHeight);
    EXPECT_TRUE(spectator->IsActiveAndEnabled());
    EXPECT_EQ(spectator->SpectateTarget, player);
    EXPECT_EQ(spectator->GetCamUnitDistance(), 0);
    EXPECT_EQ(spectator->GetCameraElevation(), 0);
    const Transform& ship = player->GetTransform();
    const Vec3 behind = ship.GetPosition() - ship.GetForward() * limits.MinCameraDistance;
    const Vec3 expected = behind + Vec3(0, limits.MinCameraHeight, 0);
    EXPECT_THAT(Camera::GetMain()->GetTransform().GetPosition(), IsNear(expected, 0.5));
}

TEST_F(CameraControls, ANarrowDisplaySeesAsFarToTheSidesAsAWideOneAndAWiderOneAsFarUpAndDown) {
    const Display before = Host::GetDisplay();
    const Ref<Camera> camera = Camera::GetMain();
    ASSERT_TRUE(camera);
    // Where a point beside the ship, and one above it, fall across and up the view at a display's shape.
    const Transform& ship = player->GetTransform();
    const auto seen = [&](int width, int height) {
        Host::SetDisplay({width, height, 0});
        RunFrames(2);
        return Vec2{camera->WorldToViewportPoint(ship.GetPosition() + ship.GetRight() * 10).x,
                    camera->WorldToViewportPoint(ship.GetPosition() + Vec3(0, 10, 0)).y};
    };
    const Vec2 wide = seen(1280, 720);
    EXPECT_FLOAT_EQ(camera->FieldOfView, 60) << "16:9 keeps the camera's own view";
    const Vec2 narrow = seen(1024, 768);
    const Vec2 wider = seen(2520, 1080);
    Host::SetDisplay(before);
    EXPECT_NEAR(narrow.x, wide.x, 1e-3) << "4:3 loses the sides";
    EXPECT_GT(std::abs(narrow.y - 0.5), 0.01);
    EXPECT_LT(std::abs(narrow.y - 0.5), std::abs(wide.y - 0.5)) << "4:3 sees no more above";
    EXPECT_NEAR(wider.y, wide.y, 1e-3) << "21:9 loses the top and bottom";
}

TEST_F(CameraControls, TheCameraShakesWhenTheShipItFollowsIsHitAndOnlyThen) {
    const Ref<ShakeModule> shake = engine->GetMainCamera()->GetShakeModule();
    ASSERT_TRUE(shake);
    EXPECT_FALSE(shake->IsEnabled());
    DamageType hit;
    hit.Damage = 50;
    hostile->GetDestructable()->ApplyDamage(hostile->GetTransform().GetPosition(), nullptr, nullptr, hit, 0);
    EXPECT_FALSE(shake->IsEnabled()) << "another ship was hit";
    player->GetDestructable()->ApplyDamage(hostile->GetTransform().GetPosition(), hostile->GetFaction().Get(),
                                           hostile.Get(), hit, 0);
    EXPECT_TRUE(shake->IsEnabled());
}

TEST_F(CameraControls, HoldingZoomMovesOutAndUpAtItsChangeASecondAlsoWhilePaused) {
    engine->SetPaused(true);
    hold(*zoomOut, 30);
    EXPECT_NEAR(spectator->GetCamUnitDistance(), 0.5, 0.02);
    EXPECT_NEAR(spectator->GetCameraElevation(), 0.5, 0.02);
    hold(*zoomOut, 60);
    EXPECT_EQ(spectator->GetCamUnitDistance(), 1);
    EXPECT_EQ(spectator->GetCameraElevation(), 1);
    engine->SetPaused(false);
    hold(*zoomIn, 15);
    EXPECT_NEAR(spectator->GetCamUnitDistance(), 0.75, 0.02);
    EXPECT_NEAR(spectator->GetCameraElevation(), 0.75, 0.02);
}

TEST_F(CameraControls, AClickOnRaiseLiftsTheCameraByItsChangeTimesOneFrame) {
    ClickCentreOf(*raise);
    EXPECT_NEAR(spectator->GetCameraElevation(), raise->Change * TestFrameSeconds, 1e-4);
    EXPECT_EQ(spectator->GetCamUnitDistance(), 0);
}

// The V key changes the flag behind the toggle's back: the toggle must show it, or its next click does nothing.
TEST_F(CameraControls, TheLockToggleFollowsTheFlagAfterTheVKeyAndItsNextClickFlipsIt) {
    const bool before = hud->GetLockCameraToTarget();
    EXPECT_EQ(toggle().IsOn(), before);
    pressKey(Key::V);
    ASSERT_EQ(hud->GetLockCameraToTarget(), !before);
    EXPECT_EQ(toggle().IsOn(), !before);
    ClickCentreOf(*lock);
    EXPECT_EQ(hud->GetLockCameraToTarget(), before);
    EXPECT_EQ(toggle().IsOn(), before);
}

// Locked on, the camera lets go of a hostile target the moment it cloaks, frame after frame, though the HUD may still
// name it; a cloaked ally stays in view and is followed as it moves.
TEST_F(CameraControls, ALockedCameraDropsAHostileThatCloaksAndKeepsFollowingACloakedAlly) {
    hud->SetLockCameraToTarget(true);
    const Transform& ship = player->GetTransform();
    const float heading = Unit::GetYBearing(ship.GetForward());
    const auto bearingTo = [&](const Unit& unit) {
        return Unit::GetYBearing(ship.GetPosition(), unit.GetTransform().GetPosition());
    };
    hostile->GetTransform().SetPosition(ship.GetPosition() + ship.GetRight() * 300);
    hud->SetCurrentTarget(hostile.Get());
    RunFrames(2);
    ASSERT_TRUE(spectator->HasTarget());
    EXPECT_NEAR(DeltaAngle(cameraYaw(), bearingTo(*hostile)), 0, 0.5);

    cloak(*hostile);
    // The pose of the first frame was worked out in its physics step, before the frame saw the cloak.
    RunFrames(1);
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_NEAR(DeltaAngle(cameraYaw(), heading), 0, 0.5) << "frame " << frame << ": a hidden hostile is not shown";
    }

    station->GetFaction()->SetNeutralityWith(*player->GetFaction(), Neutrality::Allied);
    player->GetFaction()->SetNeutralityWith(*station->GetFaction(), Neutrality::Allied);
    ASSERT_TRUE(station->IsPlayerOrAllied());
    cloak(*station);
    station->GetTransform().SetPosition(ship.GetPosition() - ship.GetRight() * 300);
    hud->SetCurrentTarget(station.Get());
    RunFrames(2);
    EXPECT_TRUE(spectator->HasTarget());
    EXPECT_NEAR(DeltaAngle(cameraYaw(), bearingTo(*station)), 0, 0.5);
    station->GetTransform().SetPosition(ship.GetPosition() + ship.GetForward() * 300);
    RunFrames(2);
    EXPECT_NEAR(DeltaAngle(cameraYaw(), bearingTo(*station)), 0, 0.5) << "the ally is followed while cloaked";
}

} // namespace

} // namespace gatewake
