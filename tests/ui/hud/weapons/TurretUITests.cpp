/*
 * Checks the selector that holds one weapon at a time: how it cycles and names turrets, fires by
 * hand, switches auto-fire and hides when the ship has no weapon. A turret appears here as two
 * objects: the component installed in a bay, which carries condition and ammunition, and its
 * activeTurret, which the selector holds and which fires. Tests make one current, act through the
 * selector, and usually run a frame before reading the widgets. Where a shot must succeed, charge
 * is filled by hand so that it cannot be the reason for a refusal.
 */
#include "ui/hud/weapons/WeaponsWorld.h"

#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"

#include <vector>

namespace gatewake {

namespace {

class TurretUI_ : public WeaponsWorld {
protected:
    Ref<ActiveTurret> selected() const { return selector->GetCurrentTurret(); }

    std::string nameShown() const { return selector->TurretLabel->Text; }

    Ref<Label> bayLabel() const { return selector->BayNameLabel; }
};

} // namespace

TEST_F(TurretUI_, CyclesByGroupThenByNameAndWrapsShowingTheBayForThreeSeconds) {
    const Ref<TurretComponent> tractor =
        install(*player->GetGameObject().Find("TractorBay")->GetComponent<ComponentBay>(), "TractorS1");
    const Ref<TurretComponent> missiles = fit("TurretBay", "MissileLauncherS1", 40);
    const Ref<TurretComponent> cannon = fit("TurretBay", "AutocannonS1", 41);
    ASSERT_FALSE(HasFailure());
    // Cleared because the fixture's frames ran with the laser as the sole weapon; the choice must
    // be made afresh among all four.
    selector->SetCurrentTurret(nullptr);
    RunFrames(1);
    // With nothing selected the selector takes the first weapon by itself.
    ASSERT_EQ(selected(), cannon->activeTurret);

    // The cycle starts at the cannon, so the first step reaches the laser and the fourth wraps
    // round to the cannon. Those two are neighbours by name, the autocannon before the pulse
    // laser, and the missiles and the tractor follow in later groups.
    const std::vector<Ref<TurretComponent>> order{laser(), missiles, tractor, cannon};
    for (const Ref<TurretComponent>& expected : order) {
        selector->ToggleTurret();
        EXPECT_EQ(selected(), expected->activeTurret) << expected->ToString();
        EXPECT_TRUE(bayLabel()->GetGameObject().IsActiveSelf());
        EXPECT_EQ(bayLabel()->Text, expected->GetBay()->GetObjectName());
    }
    // Time counts from the last toggle: at 2.9 seconds the bay's name is still up, and at 3.1 it
    // has gone.
    RunSeconds(2.9);
    EXPECT_TRUE(bayLabel()->GetGameObject().IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(bayLabel()->GetGameObject().IsActiveSelf());
}

TEST_F(TurretUI_, AWeaponOfTheShipThePlayerLeftIsNoneAndIsNeverFired) {
    // Kept from before the change of ship, because the selector will not give it back afterwards.
    const Ref<ActiveTurret> oldLaser = selected();
    ASSERT_TRUE(oldLaser);
    hostile->SetFaction(player->GetFaction().Get());
    engine->ChangePlayerUnit(*hostile);
    ASSERT_EQ(engine->GetPlayerUnit(), hostile);
    // This charges the turrets of the ship that was left, which player still refers to. With the
    // target set next, the old laser cannot stay idle merely for want of charge or of something to
    // aim at.
    chargeAll();
    hud->SetCurrentTarget(station.Get());

    // The old ship still flies in the sector with its laser, but the selector no longer holds it.
    EXPECT_NE(selector->GetCurrentTurret(), oldLaser);
    selector->FireTurret();
    selector->TryFireSelectedTurret();
    EXPECT_FALSE(oldLaser->IsFiring());
    // One frame is enough for the selector to take up a weapon of the new ship by itself.
    RunFrames(1);
    ASSERT_TRUE(selected());
    EXPECT_EQ(selected()->GetUnit(), hostile);
    EXPECT_FALSE(oldLaser->IsFiring());
}

TEST_F(TurretUI_, ALauncherShowsItsAmmunitionOrThatItIsEmpty) {
    const Ref<TurretComponent> launcher = fit("TurretBay", "MissileLauncherS1", 40);
    ASSERT_FALSE(HasFailure());
    auto* missiles = dynamic_cast<ProjectileTurretComponent*>(launcher.Get());
    // Fitting may already have loaded a kind, so it is cleared to bring out the empty wording.
    missiles->CurProjectileClass = nullptr;
    selector->SetCurrentTurret(launcher->activeTurret.Get());
    EXPECT_EQ(nameShown(), "Missile Launcher S1 - Empty");

    loadCargo("MissileAmmoS", 12);
    missiles->SelectFirstProjectileClass();
    // Refresh() stands in for a frame here. Once loaded, the label gives the count and the
    // ammunition's name in place of the launcher's.
    selector->Refresh();
    EXPECT_EQ(nameShown(), "12x Light Missile");

    // A launcher with one kind of ammunition has nothing to switch to.
    EXPECT_FALSE(selector->SwitchAmmoButton->GetGameObject().IsActiveSelf());

    selector->SetCurrentTurret(laser()->activeTurret.Get());
    EXPECT_EQ(nameShown(), "Pulse Laser S1");
}

TEST_F(TurretUI_, AnEmptyLauncherIsLoadedOnceItsAmmunitionIsAboard) {
    const Ref<TurretComponent> launcher = fit("TurretBay", "MissileLauncherS1", 40);
    ASSERT_FALSE(HasFailure());
    auto* missiles = dynamic_cast<ProjectileTurretComponent*>(launcher.Get());
    missiles->CurProjectileClass = nullptr;
    selector->SetCurrentTurret(launcher->activeTurret.Get());
    loadCargo("MissileAmmoS", 3);
    // Neither a kind is chosen nor Refresh() called, unlike in the test above: the selector has to
    // load the launcher by itself within this time.
    RunSeconds(1.3);
    EXPECT_TRUE(missiles->CurProjectileClass);
    EXPECT_EQ(nameShown(), "3x Light Missile");
}

TEST_F(TurretUI_, FireShootsTheTargetOnlyByHandAndReleasesAFiringTractor) {
    faceHostile();
    const Ref<ActiveTurret> gun = laser()->activeTurret;
    selector->SetCurrentTurret(gun.Get());

    gun->SetAutoFire(true);
    selector->FireTurret();
    EXPECT_FALSE(gun->IsFiring()) << "a weapon on auto-fire is not fired by hand";
    gun->SetAutoFire(false);
    // Charged again so that the second attempt differs from the refused one in the auto-fire
    // setting and not in readiness.
    chargeAll();
    selector->FireTurret();
    EXPECT_TRUE(gun->IsFiring());

    const Ref<TurretComponent> tractor =
        install(*player->GetGameObject().Find("TractorBay")->GetComponent<ComponentBay>(), "TractorS1");
    ASSERT_FALSE(HasFailure());
    selector->SetCurrentTurret(tractor->activeTurret.Get());
    // Put into the firing state by hand, so that the same FireTurret() call that shot the gun
    // meets a tractor already at work and lets it go.
    tractor->activeTurret->SetFireState(TurretFireState::Firing);
    selector->FireTurret();
    EXPECT_FALSE(tractor->activeTurret->IsFiring());
}

TEST_F(TurretUI_, AutoFireHoldsWhileTheTargetRuleHoldsAndDropsWhenTheTargetGoes) {
    faceHostile();
    const Ref<ActiveTurret> gun = laser()->activeTurret;
    selector->SetCurrentTurret(gun.Get());
    RunFrames(1);
    ASSERT_TRUE(selector->AutoFireHudButton->Interactable);

    selector->ToggleTurretAutoFire();
    EXPECT_TRUE(gun->GetAutoFire());
    // Switching auto-fire on also hands the HUD's target to the gun, which from then on holds a
    // target of its own.
    EXPECT_EQ(gun->GetCurrentTarget(), hostile);
    // Several frames, because the setting could be dropped by a later update even if it survived
    // the toggle itself.
    RunFrames(3);
    EXPECT_TRUE(gun->GetAutoFire());
    EXPECT_TRUE(selector->AutoFireHudButton->IsOn());

    hud->SetCurrentTarget(nullptr);
    // The gun's own target is cleared along with the HUD's; otherwise it would still have the
    // hostile to fire at.
    gun->SetCurrentTarget(nullptr);
    RunFrames(1);
    EXPECT_FALSE(gun->GetAutoFire());
    EXPECT_FALSE(selector->AutoFireHudButton->IsOn());
    EXPECT_FALSE(selector->AutoFireHudButton->Interactable) << "nothing to fire at";
}

TEST_F(TurretUI_, TheAutoFireToggleOfAMineLayerLaysOneMineAndStaysOff) {
    const Ref<TurretComponent> mines = fit("MineBay", "MineLayerS1", 40);
    ASSERT_FALSE(HasFailure());
    loadCargo("MineAmmoS", 2);
    // Ammunition in the hold is not yet loaded; choosing a kind and filling the charge make the
    // layer ready, so the toggle has a mine to lay.
    dynamic_cast<ProjectileTurretComponent*>(mines.Get())->SelectFirstProjectileClass();
    chargeAll();
    selector->SetCurrentTurret(mines->activeTurret.Get());
    RunFrames(1);

    // For a mine layer the toggle acts as a single shot: it fires at once, auto-fire stays off,
    // and the button is back to off a frame later.
    selector->ToggleTurretAutoFire();
    EXPECT_TRUE(mines->IsFiring());
    EXPECT_FALSE(mines->activeTurret->GetAutoFire());
    RunFrames(1);
    EXPECT_FALSE(selector->AutoFireHudButton->IsOn());
}

TEST_F(TurretUI_, AShipWithoutWeaponsHidesTheSelectorUntilOneIsFitted) {
    ASSERT_TRUE(selector->Panel);
    EXPECT_TRUE(selector->Panel->IsActiveSelf());
    // Kept so that a new weapon can go into the same bay once the laser is gone.
    const Ref<ComponentBay> bay = laser()->GetBay();
    bay->DestroyInstalledComponent();
    RunFrames(2);
    EXPECT_FALSE(selected());
    EXPECT_FALSE(selector->Panel->IsActiveSelf());
    EXPECT_FALSE(selector->TurretLabel->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(selector->TurretEnergySlider->GetGameObject().IsActiveSelf());
    // Three calls with no current turret: they must pass without touching one and leave the
    // selection empty.
    selector->ToggleTurret();
    selector->FireTurret();
    selector->ToggleTurretAutoFire();
    EXPECT_FALSE(selected());
    install(*bay, "AutocannonS1");
    RunFrames(2);
    EXPECT_TRUE(selected());
    EXPECT_TRUE(selector->Panel->IsActiveSelf());
}

TEST_F(TurretUI_, TheConditionBarShowsOnlyWhileTheWeaponIsDamaged) {
    const Ref<Slider> health = selector->TurretHealthSlider;
    const Ref<Widget> autoFire = selector->AutoFireHudButton->GetGameObject().GetComponent<Widget>();
    RunFrames(1);
    // The layout is brought up to date before the height is read, so that the figure compared
    // later is a settled one.
    Widgets::Refresh();
    const double buttonHeight = autoFire->GetScreenRect().height;
    // A height of zero before and after would satisfy the comparison further down, so it is ruled
    // out here.
    EXPECT_GT(buttonHeight, 0);
    EXPECT_FALSE(health->GetGameObject().IsActiveSelf());
    laser()->SetCondition(0.4f);
    RunFrames(1);
    EXPECT_TRUE(health->GetGameObject().IsActiveSelf());
    // The slider takes the condition as it is, a fraction from 0 to 1, so 0.4 reads as 0.4.
    EXPECT_FLOAT_EQ(health->GetValue(), 0.4f);
    // The bar takes room of its own: the selector's buttons keep the height a finger needs.
    Widgets::Refresh();
    EXPECT_DOUBLE_EQ(autoFire->GetScreenRect().height, buttonHeight);
    // Full condition hides the bar again, which shows that it follows the weapon both ways.
    laser()->SetCondition(1);
    RunFrames(1);
    EXPECT_FALSE(health->GetGameObject().IsActiveSelf());
}

} // namespace gatewake
