/*
 * Checks the HUD's grid of turrets: what it lists and in which order, when its fire button shows
 * and can be pressed, and what each row displays and does. The grid learns of a changed fit
 * through Refresh(), while the button's state and the ammunition count follow as frames run, so
 * tests refresh after fitting and then run a frame before reading. Rows are pooled and can pass
 * from one turret to another.
 */
#include "ui/hud/weapons/WeaponsWorld.h"

#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/hud/weapons/TurretGridItemUI.h"

#include <vector>

namespace gatewake {

namespace {

class TurretGridUI_ : public WeaponsWorld {
protected:
    Ref<TurretGridItemUI> rowOf(const Ref<TurretComponent>& turret) const {
        // Asked for by turret rather than by position, because positions follow the grouping and
        // change with the fit.
        return grid->GetButton(turret).As<TurretGridItemUI>();
    }

    Ref<Button> fireButton() const { return grid->FireSelectedTurretsButton; }
};

} // namespace

TEST_F(TurretGridUI_, ListsEveryTurretOfTheShipByGroupOnEachRefresh) {
    // The tractor goes into a bay the ship already has; fit() adds a new bay for each of the other
    // two, with an id of its own.
    const Ref<TurretComponent> tractor =
        install(*player->GetGameObject().Find("TractorBay")->GetComponent<ComponentBay>(), "TractorS1");
    const Ref<TurretComponent> mines = fit("MineBay", "MineLayerS1", 40);
    const Ref<TurretComponent> missiles = fit("TurretBay", "MissileLauncherS1", 41);
    // The fitting helper reports a bad component without stopping the test, so it is stopped here
    // before a null turret is used.
    ASSERT_FALSE(HasFailure());
    // The grid waits for the HUD to tell it that the fit changed.
    EXPECT_EQ(grid->GetActiveItems().size(), 1u);
    grid->Refresh();
    // The three were fitted as tractor, mines, missiles, the reverse of their places here, so a
    // grid that kept the order of fitting would fail.
    const std::vector<Ref<TurretComponent>> expected{laser(), missiles, mines, tractor};
    EXPECT_EQ(grid->GetActiveItems(), expected);
}

TEST_F(TurretGridUI_, FireButtonIsHiddenWithoutTurretsAndEnabledOnlyWhenASelectedTurretCanAct) {
    grid->Refresh();
    RunFrames(1);
    ASSERT_TRUE(fireButton()->GetGameObject().IsActiveSelf());
    grid->SetItemSelected(laser(), true);
    RunFrames(1);
    EXPECT_FALSE(fireButton()->Interactable) << "no target, and the laser needs one";

    // Supplies target, distance, heading and charge together, so nothing but the button's own
    // update is left to wait for.
    faceHostile();
    RunFrames(1);
    EXPECT_TRUE(fireButton()->Interactable);
    grid->FireSelectedTurrets();
    EXPECT_TRUE(laser()->IsFiring());

    // A firing gun cannot be stopped from the grid, so the button goes dark; the button itself does not check.
    RunFrames(1);
    EXPECT_FALSE(fireButton()->Interactable);
    // The same call that started the laser now ends its firing; it is made directly because the
    // darkened button would not offer it.
    grid->FireSelectedTurrets();
    EXPECT_FALSE(laser()->IsFiring());

    // The laser is the ship's one turret in this test, so removing it empties the grid.
    laser()->GetBay()->DestroyInstalledComponent();
    grid->Refresh();
    RunFrames(1);
    EXPECT_FALSE(fireButton()->GetGameObject().IsActiveSelf());
}

TEST_F(TurretGridUI_, TheCellsFireToggleFiresAReadyTurretAndStopsOnlyWhatMayBeStopped) {
    const Ref<TurretComponent> tractor =
        install(*player->GetGameObject().Find("TractorBay")->GetComponent<ComponentBay>(), "TractorS1");
    ASSERT_FALSE(HasFailure());
    grid->Refresh();
    faceHostile();
    const Ref<TurretGridItemUI> gunRow = rowOf(laser());
    ASSERT_TRUE(gunRow);
    // The fire toggle is not the cell's selection.
    EXPECT_NE(gunRow->FireToggle, gunRow->toggle);

    // Kept for comparison after the shot, to show that firing from a row leaves the grid's
    // selection as it was.
    const std::vector<Ref<TurretComponent>> selection = grid->GetSelectedItems();
    // Set to the opposite of what it holds, so that the call is a real change whatever state the
    // toggle was in.
    gunRow->FireToggle->SetOn(!gunRow->FireToggle->IsOn());
    EXPECT_TRUE(laser()->IsFiring());
    EXPECT_EQ(grid->GetSelectedItems(), selection);
    RunFrames(1);
    EXPECT_TRUE(gunRow->ActivatedSprite->GetGameObject().IsActiveSelf());
    gunRow->FireToggle->SetOn(!gunRow->FireToggle->IsOn());
    EXPECT_TRUE(laser()->IsFiring()) << "a gun's shot runs its course";

    // Without a target the toggle has nothing to fire the tractor at again, whatever the tractor's reach.
    hud->SetCurrentTarget(nullptr);
    // The state is set by hand, so that the tractor counts as firing without needing a target,
    // reach or charge.
    tractor->activeTurret->SetFireState(TurretFireState::Firing);
    const Ref<TurretGridItemUI> tractorRow = rowOf(tractor);
    tractorRow->FireToggle->SetOn(!tractorRow->FireToggle->IsOn());
    EXPECT_FALSE(tractor->IsFiring());
}

TEST_F(TurretGridUI_, ALauncherWithoutAmmunitionShowsADashAndIsLoadedOnRefresh) {
    const Ref<TurretComponent> launcher = fit("TurretBay", "MissileLauncherS1", 40);
    ASSERT_FALSE(HasFailure());
    auto* missiles = dynamic_cast<ProjectileTurretComponent*>(launcher.Get());
    grid->Refresh();
    RunFrames(1);
    const Ref<TurretGridItemUI> row = rowOf(launcher);
    ASSERT_TRUE(row);
    // None aboard: the first kind it takes is loaded all the same, and counted as none.
    EXPECT_TRUE(missiles->CurProjectileClass);
    EXPECT_TRUE(row->AmmoLabel->GetGameObject().IsActiveSelf());
    EXPECT_EQ(row->AmmoLabel->Text, "-");

    // No Refresh() follows: the count has to go from the dash to 4 by the passing of a frame.
    loadCargo("MissileAmmoS", 4);
    RunFrames(1);
    EXPECT_EQ(row->AmmoLabel->Text, "4");
    EXPECT_FALSE(rowOf(laser())->AmmoLabel->GetGameObject().IsActiveSelf()) << "a laser needs no ammunition";
}

// A row keeps its list and its turret's kind as it read them, and reads them again when it is handed others: a row of
// the pool that showed the laser, handed the launcher fitted in its place, loads it.
TEST_F(TurretGridUI_, ARowHandedAnotherTurretOrListReadsItsKindAgain) {
    grid->Refresh();
    RunFrames(1);
    const Ref<TurretGridItemUI> row = rowOf(laser());
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->GetNextProjectileClass()) << "a laser loads nothing";
    // Held before the laser is destroyed, since afterwards the bay can no longer be reached
    // through it.
    const Ref<ComponentBay> bay = laser()->GetBay();
    bay->DestroyInstalledComponent();
    RunFrames(1);
    const Ref<TurretComponent> launcher = install(*bay, "MissileLauncherS1");
    ASSERT_FALSE(HasFailure());
    grid->Refresh();
    RunFrames(1);
    // The checks below mean something only if this is the very row that showed the laser; a fresh
    // row would have no earlier kind to forget.
    ASSERT_EQ(rowOf(launcher), row) << "the pool's first row shows the launcher";
    EXPECT_TRUE(dynamic_cast<ProjectileTurretComponent&>(*launcher).CurProjectileClass);
    EXPECT_EQ(row->AmmoLabel->Text, "-");

    EXPECT_EQ(row->GetTurretGrid(), grid);
    const Ref<ItemListUI<Ref<TurretComponent>>> list = row->ParentList;
    // Taking the list away must clear the grid the row remembers, and giving it back must restore
    // it, so neither answer may come from an outdated copy.
    row->ParentList = nullptr;
    EXPECT_FALSE(row->GetTurretGrid());
    row->ParentList = list;
    EXPECT_EQ(row->GetTurretGrid(), grid);
}

TEST_F(TurretGridUI_, TheArcPictureFollowsTheBaysArcAndHeading) {
    grid->Refresh();
    const Ref<TurretGridItemUI> row = rowOf(laser());
    ASSERT_TRUE(row);
    const Ref<ComponentBay> bay = laser()->GetBay();
    struct Case {
        float arc;
        Ref<Texture> picture;
    };
    // An arc of 270 has no picture of its own and is expected to show the one for 90. That case
    // follows 360, so the picture has to change back rather than simply stay.
    const std::vector<Case> cases{{90, row->WeaponArc90Sprite},
                                  {180, row->WeaponArc180Sprite},
                                  {360, row->WeaponArc360Sprite},
                                  {270, row->WeaponArc90Sprite}};
    bay->GetTransform().SetLocalRotation(Quat::Euler(0, 180, 0));
    for (const Case& each : cases) {
        bay->WeaponArc.y = each.arc;
        row->Refresh();
        EXPECT_EQ(row->FiringArcSprite->texture, each.picture) << each.arc;
    }
    // The bay's turn about y appears on the flat picture as a turn about z. The absolute value is
    // taken because 180 and -180 are the same heading.
    EXPECT_NEAR(std::abs(row->FiringArcSprite->GetTransform().GetLocalRotation().ToEuler().z), 180, 0.01);
    // Had the pictures been null, the comparisons in the loop would have passed by matching null
    // with null.
    EXPECT_TRUE(row->WeaponArc90Sprite && row->WeaponArc180Sprite && row->WeaponArc360Sprite);
}

} // namespace gatewake
