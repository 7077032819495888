/*
 * Checks what the component information screen and the ammunition list show for component classes
 * that the tests build themselves. The fixture mounts the content, spawns the information scene
 * and runs a frame; a test then builds a class, hands it over through show, and compares the
 * headers, the ammunition button or the description. The last test stands outside the fixture,
 * because it needs the ammunition scene instead, and it repeats the same steps in the same order:
 * content, scene, a frame, then the class.
 */
#include "support/TestSupport.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/drives/HyperdriveClass.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/station/equipment/CompatibleProjectilesScreen.h"
#include "ui/station/equipment/ComponentInfoUI.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

class ComponentInfoTest : public testing::Test {
protected:
    void SetUp() override {
        MountContent();
        info = SpawnYaml("base: Scenes/component_info_scene")->GetComponent<ComponentInfoUI>();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests use
        // info and its generator without checking them again.
        ASSERT_TRUE(info && info->componentInfoGenerator);
        RunFrames(1);
    }

    // Refreshes the screen directly, so the labels can be read straight after the call with no
    // frame in between. A class that is changed later has to be shown again before its figures are
    // compared.
    void show(ComponentClass& shown) {
        info->CurrentComponentClass = shown;
        info->Refresh();
    }

    /// The headers of the figures, in their order.
    std::string headers() const {
        std::vector<std::string> shown;
        for (const Ref<Label>& label : info->componentInfoGenerator->HeadersContainer->GetComponentsInChildren<Label>())
            shown.push_back(label->Text);
        // One joined string compares the set of headers and their order together: a missing, extra
        // or moved header fails the same check.
        return Join(shown, ", ");
    }

    // Without ammunition, AmmoClass stays unset; that is the one difference between the two kinds
    // of projectile made here.
    static Ref<ProjectileClass> makeProjectile(bool needsAmmo) {
        const Ref<ProjectileClass> projectile = GameObject::Create("Round")->AddComponent<ProjectileClass>();
        if (needsAmmo)
            projectile->AmmoClass = GameObject::Create("Shells")->AddComponent<CargoClass>();
        return projectile;
    }

    Ref<ComponentInfoUI> info;
};

TEST_F(ComponentInfoTest, EachKindShowsItsOwnFiguresAfterThePrice) {
    const Ref<ProjectileTurretClass> gun = MakeComponentClass<ProjectileTurretClass>("Gun");
    // The gun and the launcher are the same type of class. What they fire separates their expected
    // figures: the shot without ammunition brings Efficiency and Speed, the shells bring neither.
    gun->CompatibleProjectiles.push_back(makeProjectile(false));
    const Ref<ProjectileTurretClass> launcher = MakeComponentClass<ProjectileTurretClass>("Launcher");
    launcher->CompatibleProjectiles = {makeProjectile(true), makeProjectile(true)};
    const struct {
        Ref<ComponentClass> shown;
        std::string headers;
    } cases[] = {
        {MakeComponentClass<TractorTurretClass>("Tractor"), "Avg. Price, Energy Cost, Charge Time, Range"},
        {MakeComponentClass<LaserTurretClass>("Laser"),
         "Avg. Price, Energy Cost, Efficiency, Charge Time, Range, Mining Pwr"},
        {gun, "Avg. Price, Energy Cost, Efficiency, Speed, Charge Time, Range"},
        {launcher, "Avg. Price, Energy Cost, Charge Time, Range"},
        {MakeComponentClass<HyperdriveClass>("Hyperdrive"), "Avg. Price"},
    };
    for (const auto& [shown, expected] : cases) {
        show(*shown);
        EXPECT_EQ(headers(), expected) << shown->GetObjectName();
    }
    // The projectile is changed in place through its Ref. The same gun then shows Damage where
    // Efficiency stood, and the other headers keep their places.
    gun->CompatibleProjectiles.front()->SetDamageUsingEnergyCost = false;
    show(*gun);
    EXPECT_EQ(headers(), "Avg. Price, Energy Cost, Damage, Speed, Charge Time, Range");
}

TEST_F(ComponentInfoTest, TheAmmunitionButtonNeedsAProjectileCarriedAsCargo) {
    const Ref<ProjectileTurretClass> gun = MakeComponentClass<ProjectileTurretClass>("Gun");
    gun->CompatibleProjectiles = {makeProjectile(false), makeProjectile(false)};
    show(*gun);
    EXPECT_FALSE(info->CompatibleProjectilesButton->Interactable);
    // One projectile with ammunition is enough: the two without any stay in the list and the
    // button still becomes usable.
    gun->CompatibleProjectiles.push_back(makeProjectile(true));
    show(*gun);
    EXPECT_TRUE(info->CompatibleProjectilesButton->Interactable);
}

TEST_F(ComponentInfoTest, ADescriptionFallsBackToTheTypesThenToANote) {
    const Ref<LaserTurretClass> laser = MakeComponentClass<LaserTurretClass>("Laser");
    laser->componentType->Description = "Turns energy into heat.";
    EXPECT_EQ(ComponentInfoUI::GetComponentDescription(*laser), "Turns energy into heat.");
    laser->Description = "A short pulse.";
    EXPECT_EQ(ComponentInfoUI::GetComponentDescription(*laser), "A short pulse.");
    laser->Description.clear();
    laser->componentType->Description.clear();
    // The earlier steps ask the static function; the last fallback is read from the label, so the
    // screen has to be refreshed with both descriptions empty.
    show(*laser);
    EXPECT_EQ(info->DescriptionLabel->Text, ComponentInfoUI::NoDescriptionText);
}

TEST(CompatibleProjectilesScreen, ListsTheAmmunitionCheapestFirstAndAShotWithoutAnyBeforeIt) {
    MountContent();
    const Ref<CompatibleProjectilesScreen> screen =
        SpawnYaml("base: Scenes/ComponentAmmoScene")->GetComponent<CompatibleProjectilesScreen>();
    ASSERT_TRUE(screen && screen->AmmoTypesList);
    RunFrames(1);
    const Ref<ProjectileTurretClass> launcher = MakeComponentClass<ProjectileTurretClass>("Launcher");
    launcher->Name = "Launcher";
    // A price of 0 makes a shot with no AmmoClass at all, not one with free ammunition.
    const auto shot = [](int ammoPrice) {
        const Ref<ProjectileClass> projectile = GameObject::Create("Shot")->AddComponent<ProjectileClass>();
        if (ammoPrice > 0) {
            projectile->AmmoClass = GameObject::Create("Rounds")->AddComponent<CargoClass>();
            projectile->AmmoClass->BasePrice = ammoPrice;
        }
        return projectile;
    };
    // Given out of order on purpose: prices 30, none, 10 must be listed as none, 10, 30, which are
    // the indexes 1, 2, 0 of this vector.
    launcher->CompatibleProjectiles = {shot(30), shot(0), shot(10)};
    screen->SetTurretClass(launcher.Get());
    const std::vector<Ref<ProjectileClass>>& listed = screen->AmmoTypesList->GetActiveItems();
    // Fatal, because the lines below index the list without a check of their own.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], launcher->CompatibleProjectiles[1]);
    EXPECT_EQ(listed[1], launcher->CompatibleProjectiles[2]);
    EXPECT_EQ(listed[2], launcher->CompatibleProjectiles[0]);
    EXPECT_EQ(screen->TitleText->Text, "Launcher - Ammo Types");
}

} // namespace
} // namespace gatewake
