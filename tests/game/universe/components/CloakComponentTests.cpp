#include "support/TestSupport.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"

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
        cloak->RechargeFull();
    }
};

} // namespace

TEST(CloakComponent, CloaksOverItsTimeAndDecloaksWhenCancelledEachChangeEndingOnlyAtItsEnd) {
    CloakedShip ship;
    EXPECT_EQ(ship.holder->cloakComponent, ship.cloak);
    ASSERT_TRUE(ship.cloak->CanCloak());
    ASSERT_TRUE(ship.cloak->IsReadyToFire(nullptr, false));
    EXPECT_TRUE(ship.cloak->StartCloak());
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaking);
    EXPECT_FLOAT_EQ(ship.cloak->GetChargedEnergy(), 0);

    // A tick without elapsed time, as while paused, leaves a fresh change where it is.
    ship.cloak->Tick(0);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaking);
    ship.cloak->StartDecloak();
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Cloaking);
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
    ship.cloak->Tick(1);
    EXPECT_FLOAT_EQ(ship.cloak->GetCloakProgress(), 0.5f);
    ship.cloak->Tick(1);
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaked);
    EXPECT_THROW(ship.cloak->SetCloakProgress(0.5f), std::invalid_argument);
}

TEST(CloakComponent, ACloakedUnitsTurretsWaitAndACloakSwitchedOffDecloaksAllTheSame) {
    CloakedShip ship;
    const Ref<LaserTurretClass> laserClass = MakeComponentClass<LaserTurretClass>("Laser");
    laserClass->RequiresTarget = false;
    const Ref<LaserTurretComponent> laser = ship.Install<LaserTurretComponent>(*laserClass);
    laser->RechargeFull();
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
    hangar->GetGameObject().SetParent(carrier.object);
    GameObject::Create("Bay", &hangar->GetGameObject())->AddComponent<UnitHangarBay>();
    hangar->Init();
    ASSERT_TRUE(ship.holder->TryDockInHangar(hangar.Get()));
    EXPECT_EQ(ship.cloak->GetState(), CloakState::Decloaked);
    ship.holder->SetDockedInHangarBay(nullptr);

    ship.cloak->SetState(CloakState::Cloaked);
    const Ref<CloakComponent> cloak = ship.cloak;
    cloak->SetBay(nullptr);
    EXPECT_EQ(cloak->GetState(), CloakState::Decloaked);
    EXPECT_EQ(ship.holder->cloakComponent, nullptr);
    EXPECT_TRUE(ship.holder->IsFullyDecloaked());

    // Without a unit the state is only kept.
    const ExpectedError error("Cannot apply cloak state. No unit attached");
    cloak->SetState(CloakState::Cloaking);
}

} // namespace gatewake
