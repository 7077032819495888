/*
 * Drives a ship's cloak through its states and checks what each one does to the ship's look, its
 * turrets and its docking. The tests share a ship fixture that comes with a charged cloak, and
 * advance it by ticking the component directly or by running frames. A change begun with a start
 * call needs time to pass, while setting the cloaked state puts the ship there at once, which the
 * turret and docking tests use to skip the wait.
 */
#include "support/TestSupport.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace gatewake {

namespace {

/// With the default times, 3 seconds to cloak and 2 to decloak; the cloak needs no target.
struct CloakedShip : DriveShip {
    Ref<CloakComponent> cloak;

    CloakedShip() {
        const Ref<CloakComponentClass> cloakClass = MakeComponentClass<CloakComponentClass>("Cloak");
        cloakClass->RequiresTarget = false;
        cloakClass->EnergyCost = 50;
        cloak = Install<CloakComponent>(*cloakClass);
        // Charged after the cost is set and the cloak installed, so that a test can start the
        // cloak at once; starting it spends this charge.
        cloak->RechargeFull();
    }
};

/// A material of its own name and colour.
Ref<Material> MakeMaterial(const std::string& name, Color color) {
    const Ref<Material> material = GameObject::Create(name)->AddComponent<Material>();
    material->color = color;
    // Both colours are set because the fade has to reach the second one as well as the first.
    material->SecondColor = color;
    return material;
}

} // namespace

TEST(CloakComponent, FadesTheWholeModelItsEngineGlowTooToTheAlphaOfItsProgress) {
    CloakedShip ship;
    // The ship in its sector: a two-tone hull with its engine glow below it, on renderers of their own.
    const Ref<GameObject> model = GameObject::Create("Model", ship.object);
    const Ref<MeshRenderer> hull = model->AddComponent<MeshRenderer>();
    const Ref<MeshRenderer> glow = GameObject::Create("Engines", model)->AddComponent<MeshRenderer>();
    const Ref<Material> paint = MakeMaterial("Paint", Color{0.5f, 0.6f, 0.7f, 1});
    hull->Materials = {paint, MakeMaterial("Accent", Color::White)};
    glow->Materials = {MakeMaterial("Glow", Color::White)};
    // Copies of the lists, not of the materials: the later comparisons ask for the same material
    // objects back on the renderers, in the same order.
    const std::vector<Ref<Material>> hullLook = hull->Materials;
    const std::vector<Ref<Material>> glowLook = glow->Materials;
    // The model stays inactive while the form is added and its fields are filled in, so that it
    // becomes active with its class, renderer and cloaked material in place.
    model->SetActive(false);
    const Ref<ActiveUnit> form = model->AddComponent<ActiveUnit>();
    form->activeUnitClass = model->AddComponent<ActiveUnitClass>();
    form->UnitRenderer = hull;
    form->CloakedUnitMaterial = MakeMaterial("Cloaked", Color{1, 1, 1, 0.3f});
    form->CloakedUnitMaterial->blend = Blend::Alpha;
    model->SetActive(true);
    form->SetUnit(ship.unit.Get());
    // Taking on a unit that is decloaked leaves the hull's materials as they were.
    EXPECT_EQ(hull->Materials, hullLook);

    // Not the player's, so a full cloak leaves a tenth; every tick of the change fades further.
    ASSERT_TRUE(ship.cloak->StartCloak());
    // The alpha follows 1 - 0.9 * progress. The first 0.75 of 3 seconds make a progress of 0.25
    // and an alpha of 0.775; the fourth step completes it and leaves 0.1.
    const struct {
        float seconds;
        float alpha;
    } steps[] = {{0.75f, 0.775f}, {0.75f, 0.55f}, {0.75f, 0.325f}, {0.75f, 0.1f}};
    for (const auto& step : steps) {
        ship.cloak->Tick(step.seconds);
        for (const Ref<MeshRenderer>& renderer : {hull, glow}) {
            // The hull's two materials give way to a single one. This has to be an assertion that
            // ends the test, since front() on an empty list is undefined.
            ASSERT_EQ(renderer->Materials.size(), 1u) << renderer->GetObjectName();
            const Material& worn = *renderer->Materials.front();
            // Hull and glow wear the same material object, so one change of its alpha fades both.
            EXPECT_EQ(&worn, form->GetCloakedMaterial().Get());
            EXPECT_TRUE(worn.IsTransparent());
            EXPECT_NEAR(worn.color.a, step.alpha, 1e-5f) << renderer->GetObjectName();
            EXPECT_NEAR(worn.SecondColor.a, step.alpha, 1e-5f) << renderer->GetObjectName();
        }
    }
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaked);
    // The worn material is at 0.1 by now, so the fade went into a material apart from the one
    // configured on the form, which keeps its own 0.3.
    EXPECT_FLOAT_EQ(form->CloakedUnitMaterial->color.a, 0.3f);

    // Decloaked, the model wears its own materials again, untouched.
    ship.cloak->StartDecloak();
    // One tick as long as the whole decloak time completes the change in a single step.
    ship.cloak->Tick(2);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaked);
    EXPECT_EQ(hull->Materials, hullLook);
    EXPECT_EQ(glow->Materials, glowLook);
    EXPECT_FLOAT_EQ(paint->color.a, 1);
}

TEST(CloakComponent, CloaksOverItsTimeAndDecloaksWhenCancelledEachChangeEndingOnlyAtItsEnd) {
    CloakedShip ship;
    EXPECT_EQ(ship.holder->cloakComponent, ship.cloak);
    ASSERT_TRUE(ship.cloak->CanCloak());
    ASSERT_TRUE(ship.cloak->IsReadyToFire(nullptr, false));
    EXPECT_TRUE(ship.cloak->StartCloak());
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaking);
    // The cost is paid when the cloak starts, not when it completes.
    EXPECT_FLOAT_EQ(ship.cloak->GetChargedEnergy(), 0);

    // A tick without elapsed time, as while paused, leaves a fresh change where it is.
    ship.cloak->Tick(0);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaking);
    // A decloak asked for halfway does not cut the change short: the cloak goes on to Cloaked
    // first and needs the second call below to come back.
    ship.cloak->StartDecloak();
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaking);
    // Half of the 3 seconds, so the progress is 1.5 / 3 = 0.5.
    ship.cloak->Tick(1.5f);
    EXPECT_FLOAT_EQ(ship.cloak->GetCloakProgress(), 0.5f);
    EXPECT_FALSE(ship.cloak->IsReadyToFire(nullptr, false));
    ship.cloak->Tick(1.5f);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaked);
    EXPECT_TRUE(ship.holder->IsCloaked());

    ship.cloak->StartDecloak();
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaking);
    ship.cloak->Tick(0);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaking);
    // Half of the 2 seconds for decloaking; the way back runs on its own time, not on the 3
    // seconds of the way in.
    ship.cloak->Tick(1);
    EXPECT_FLOAT_EQ(ship.cloak->GetCloakProgress(), 0.5f);
    ship.cloak->Tick(1);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaked);
    // A settled state has no progress in between, so setting one is refused with an exception.
    EXPECT_THROW(ship.cloak->SetCloakProgress(0.5f), std::invalid_argument);
}

TEST(CloakComponent, ACloakedUnitsTurretsWaitAndACloakSwitchedOffDecloaksAllTheSame) {
    CloakedShip ship;
    const Ref<LaserTurretClass> laserClass = MakeComponentClass<LaserTurretClass>("Laser");
    // Without this the laser would refuse the null target used below, and the test could not tell
    // that refusal from the cloak's.
    laserClass->RequiresTarget = false;
    const Ref<LaserTurretComponent> laser = ship.Install<LaserTurretComponent>(*laserClass);
    laser->RechargeFull();
    // Sets the end state directly, without a start call or any ticks.
    ship.cloak->SetState(CloakState::Cloaked);
    EXPECT_FALSE(laser->IsReadyToFire(nullptr, false));

    ship.cloak->SetUserPowered(false);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaking);
    // The holder does not tick a switched-off component; the cloak finishes on the frame instead.
    RunSeconds(2.1);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaked);
    EXPECT_TRUE(laser->IsReadyToFire(nullptr, false));
}

TEST(CloakComponent, DockingOrLeavingTheUnitDecloaksAtOnce) {
    CloakedShip ship;
    ship.cloak->SetState(CloakState::Cloaked);
    const Ref<UnitHangar> hangar = GameObject::Create("Hangar")->AddComponent<UnitHangar>();
    TestShip carrier;
    // The hangar hangs below a second ship and gets its bay before Init, so that docking finds a
    // carrier and a place to dock.
    hangar->GetGameObject().SetParent(carrier.object);
    GameObject::Create("Bay", &hangar->GetGameObject())->AddComponent<UnitHangarBay>();
    hangar->Init();
    ASSERT_TRUE(ship.holder->TryDockInHangar(hangar.Get()));
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaked);
    // Undocks the ship again, so that the second half starts from a free, decloaked ship.
    ship.holder->SetDockedInHangarBay(nullptr);

    ship.cloak->SetState(CloakState::Cloaked);
    const Ref<CloakComponent> cloak = ship.cloak;
    // Taking the cloak out of its bay ends the cloaking without any tick and clears the holder's
    // reference to it.
    cloak->SetBay(nullptr);
    EXPECT_EQ(cloak->GetState(), CloakState::Decloaked);
    EXPECT_EQ(ship.holder->cloakComponent, nullptr);
    EXPECT_TRUE(ship.holder->IsFullyDecloaked());

    // Without a unit the state is only kept.
    const ExpectedError error("Cannot apply cloak state. No unit attached");
    cloak->SetState(CloakState::Cloaking);
}

} // namespace gatewake
