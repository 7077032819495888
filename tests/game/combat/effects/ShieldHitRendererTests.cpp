/*
 * Checks the flashes shown where shields are hit. The renderer keeps a fixed pool of entries;
 * RequestShieldHit gives an idle one to a unit and a world point, and the entry is drawn frame by
 * frame until it expires or its unit is gone. A request comes back empty when the pool is used up
 * or the unit is too far from the camera. One test follows the whole path from damage on a hull to
 * the entry in the returned damage info.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/ShieldHitInfo.h"
#include "game/combat/damage/UnitDamageInfo.h"
#include "game/combat/effects/MeshHelper.h"
#include "game/combat/effects/ShieldHitRenderer.h"
#include "game/combat/effects/ShieldedShip.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace gatewake {

/// A renderer with a flash mesh and material, and a unit in front of the main camera.
class ShieldHitRendererInGame : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        renderer = GameObject::Create("Flashes")->AddComponent<ShieldHitRenderer>();
        renderer->ShieldHitMesh = MeshHelper::CreatePlaneMesh();
        renderer->ShieldHitMaterial = GameObject::Create("Flash")->AddComponent<Material>();
        // In front of the camera and nearer than the cut-off distance, so that requests are not
        // refused for range.
        target->GetTransform().SetPosition(camera().GetTransform().GetPosition() + Vec3(0, 0, 50));
        RunFrames();
    }

    Camera& camera() const { return *controller->GetMainCamera(); }
    // While the target is not turned this lies on its own z axis, so ahead(10) becomes (0, 0, 10)
    // in the target's frame.
    Vec3 ahead(double distance) const { return target->GetTransform().GetPosition() + Vec3(0, 0, distance); }

    Ref<ShieldHitRenderer> renderer;
    // Made by the member initialisers, before SetUp runs, which is why SetUp can already place the
    // target.
    Ref<GameObject> targetObject = GameObject::Create("Target");
    Ref<Unit> target = targetObject->AddComponent<Unit>();
};

TEST_F(ShieldHitRendererInGame, TheTwentySixthFlashIsRefusedAndAFreedEntryIsTheFirstGivenOut) {
    std::vector<Ref<ShieldHitInfo>> flashes;
    flashes.reserve(ShieldHitRenderer::PoolSize);
    for (int i = 0; i < ShieldHitRenderer::PoolSize; ++i)
        flashes.push_back(renderer->RequestShieldHit(*target, ahead(10)));
    for (const Ref<ShieldHitInfo>& flash : flashes)
        ASSERT_TRUE(flash);
    // With every entry in use the request comes back empty; it does not take over a running flash.
    EXPECT_FALSE(renderer->RequestShieldHit(*target, ahead(10)));

    // Every flash but the fourth fades out unrefreshed; the beam keeps the fourth at full strength.
    const double end = Time::Now() + 2.5;
    // 2.5 s is longer than the roughly two seconds that a flash lasts when its StartExpiryTime is
    // not renewed.
    while (Time::Now() < end) {
        flashes[3]->StartExpiryTime = Time::Now();
        RunFrames();
    }
    EXPECT_TRUE(flashes[3]->IsActive);
    EXPECT_FALSE(flashes[0]->IsActive);
    EXPECT_EQ(renderer->GetPooledShieldHit(), flashes[0]);
    // Looking up the free entry did not take it, so the request still gets the same one.
    EXPECT_EQ(renderer->RequestShieldHit(*target, ahead(10)), flashes[0]);

    renderer->Clear();
    EXPECT_FALSE(flashes[3]->IsActive);
}

TEST_F(ShieldHitRendererInGame, AFlashGrowsInFadesOutAndEndsWithItsUnit) {
    const Ref<ShieldHitInfo> flash = renderer->RequestShieldHit(*target, ahead(10));
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->TargetUnit, target);
    EXPECT_THAT(flash->LocalTranslation, IsNear(Vec3(0, 0, 10), 1e-9));
    RunFrames();
    // One active flash queues one draw in a frame; the count falls to 0 once the flash is over.
    EXPECT_EQ(FrameDraw::CountWaiting(), 1);

    // With the frame above this stops just short of two seconds, and the next 0.2 s go past them.
    RunSeconds(1.9);
    EXPECT_TRUE(flash->IsActive);
    EXPECT_EQ(FrameDraw::CountWaiting(), 1);
    RunSeconds(0.2);
    EXPECT_FALSE(flash->IsActive);
    EXPECT_EQ(FrameDraw::CountWaiting(), 0);

    const Ref<ShieldHitInfo> orphan = renderer->RequestShieldHit(*target, ahead(10));
    ASSERT_TRUE(orphan);
    // Destroyed at once, so the renderer finds the unit gone on the next frame and must end the
    // flash long before it would expire.
    DestroyImmediate(targetObject);
    RunFrames();
    EXPECT_FALSE(orphan->IsActive);
}

TEST_F(ShieldHitRendererInGame, AUnitAtTheCutOffDistanceGetsNoFlash) {
    const float cutOff = engine->GetPerformanceSettings().MaxShieldHitDist;
    // The limit is exclusive: a unit at exactly this distance is refused, and one unit nearer it
    // gets its flash.
    target->GetTransform().SetPosition(camera().GetTransform().GetPosition() + Vec3(cutOff, 0, 0));
    EXPECT_FALSE(renderer->RequestShieldHit(*target, ahead(10)));
    target->GetTransform().SetPosition(camera().GetTransform().GetPosition() + Vec3(cutOff - 1, 0, 0));
    EXPECT_TRUE(renderer->RequestShieldHit(*target, ahead(10)));
}

TEST_F(ShieldHitRendererInGame, TheHitPointIsKeptInTheUnitsFrameSoTheFlashTurnsWithIt) {
    target->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    // From the unit's right in the world, which is its own back once it has turned.
    const Vec3 hit = target->GetTransform().GetPosition() + Vec3(-8, 0, 0);
    const Ref<ShieldHitInfo> flash = renderer->RequestShieldHit(*target, hit);
    ASSERT_TRUE(flash);
    // Turned by 90 degrees, the unit's forward is the world's +x, so a point 8 units towards -x
    // lies at z -8 in its own frame.
    EXPECT_THAT(flash->LocalTranslation, IsNear(Vec3(0, 0, -8), 1e-9));
    EXPECT_THAT(flash->LocalRotation * Vec3::Forward, IsNear(Vec3(0, 0, -1), 1e-9));
    // After a half turn the unit's forward is the world's -z, so the stored (0, 0, -8) comes out 8
    // units towards +z.
    target->GetTransform().SetRotation(Quat::Euler(0, 180, 0));
    EXPECT_THAT(target->GetTransform().TransformPoint(flash->LocalTranslation),
                IsNear(target->GetTransform().GetPosition() + Vec3(0, 0, 8), 1e-9));
}

TEST_F(ShieldHitRendererInGame, AHitThatAFacingHoldsFlashesOnlyWhenTheUnitsFormHasAFlashTemplate) {
    // ApplyDamage is not passed a renderer, so the engine has to hold this one before the hits
    // below.
    engine->shieldHitRenderer = renderer;
    ShieldedShip ship;
    ASSERT_TRUE(ship.shield);
    ship.object->GetTransform().SetPosition(target->GetTransform().GetPosition());
    ship.unit->SetActiveInEngine(true);
    const Ref<ActiveUnit> form = AddShipForm(*ship.object);
    ship.unit->SetActiveUnit(form.Get());

    const Vec3 ahead = ship.object->GetTransform().GetPosition() + Vec3(0, 0, 10);
    // The same hit is dealt twice, before and after the form's class gets its flash template, so
    // only the template can account for the difference.
    EXPECT_FALSE(ship.hull->ApplyDamage(ahead, nullptr, nullptr, DamageType{5, 0}).shieldHitInfo);
    form->activeUnitClass->ShieldHitPrefab = GameObject::CreateTemplate("Flash");
    const UnitDamageInfo held = ship.hull->ApplyDamage(ahead, nullptr, nullptr, DamageType{5, 0});
    ASSERT_TRUE(held.shieldHitInfo);
    EXPECT_EQ(held.shieldHitInfo->TargetUnit, ship.unit);
    EXPECT_THAT(held.shieldHitInfo->LocalTranslation, IsNear(Vec3(0, 0, 10), 1e-9));
    // A hit that breaks through the facing shows no flash.
    EXPECT_FALSE(ship.hull->ApplyDamage(ahead, nullptr, nullptr, DamageType{50, 0}).shieldHitInfo);
}

TEST(ShieldHitRenderer, AMaterialWithoutTheColourPropertyWarnsAndItsFlashesRunUnseen) {
    std::vector<std::string> warnings;
    // SetSink returns the sink it replaces, which is put back below. The lambda refers to the
    // local list, so it must not stay installed after the test ends.
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(text);
    });
    const Ref<ShieldHitRenderer> renderer = GameObject::Create("Flashes")->AddComponent<ShieldHitRenderer>();
    // Set before the first frame, in time for the check whose warning names this property.
    renderer->MaterialColorProperty = "_TintColor";
    RunFrames();
    Log::SetSink(outer);
    EXPECT_THAT(warnings, testing::Contains("Current material does not have the property: _TintColor"));
    // The warning does not stop the renderer: its pool still has entries to give.
    EXPECT_TRUE(renderer->GetPooledShieldHit());
}

} // namespace gatewake
