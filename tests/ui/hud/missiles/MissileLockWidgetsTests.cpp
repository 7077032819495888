// The warnings of missiles locked on the player's Kestrel: the row and main button, the list of the nearest four and
// the warning sound. The missiles are stand-ins that hold still: a unit with a projectile of the small missile's
// class, locked on the player in the engine's registry. The widgets are taken from the HUD, or laid on it from their
// template until the HUD carries them.

#include "support/Clicks.h"
#include "ui/hud/HudWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/MissileLockController.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/universe/sectors/Sector.h"
#include "platform/content/Resources.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "ui/hud/missiles/MissileLockAudioController.h"
#include "ui/hud/missiles/MissileLockButton.h"
#include "ui/hud/missiles/MissileLockButtonsController.h"
#include "ui/hud/missiles/MissileLockItem.h"
#include "ui/hud/missiles/MissileLockItemList.h"

#include <vector>

namespace gatewake {

namespace {

// Keeps the widgets and the missile class that the tests share. Locks go into the engine's
// registry through lockAt and the widgets take them up as frames run, so a test must let time pass
// before it reads the row or the list.
class MissileLockWidgets : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lookups below would run on a world that was not fully built.
        if (HasFatalFailure())
            return;
        if (!Scenes::FindComponent<MissileLockButtonsController>())
            spawnInView("base: Widgets/Hud/MissileLocks");
        buttons = Scenes::FindComponent<MissileLockButtonsController>();
        list = Scenes::FindComponent<MissileLockItemList>();
        sound = Scenes::FindComponent<MissileLockAudioController>();
        missileClass = Resources::Load<ProjectileClass>("Prefabs/WorldData/ProjectileClasses/Light Missile");
        ASSERT_TRUE(buttons && list && sound && missileClass && missileClass->AmmoClass);
        // The tests compare a row of two and press the button at index 1, so a shorter row has to
        // stop them here.
        ASSERT_GE(buttons->Buttons.size(), 2u);
        ASSERT_TRUE(buttons->MainMissileLockButton);
        RunFrames(2);
    }

    /// A missile that holds still that far to the player's right, locked on the player.
    Ref<Missile> lockAt(double distance) const {
        const Ref<GameObject> object = GameObject::Create("Missile");
        // The components go on while the object is inactive, so the projectile already has its
        // class when the object is activated.
        object->SetActive(false);
        object->AddComponent<DestructableUnit>();
        const Ref<Unit> unit = object->AddComponent<Unit>();
        const Ref<Projectile> shot = object->AddComponent<Projectile>();
        shot->projectileClass = missileClass;
        const Ref<Missile> missile = object->AddComponent<Missile>();
        object->SetActive(true);
        unit->Init();
        unit->SetSector(player->GetSector().Get());
        object->GetTransform().SetPosition(player->GetTransform().GetPosition() + Vec3(distance, 0, 0));
        engine->missileLockController->AddMissileLock(*missile, *player);
        return missile;
    }

    void unlock(Missile& missile) const { engine->missileLockController->RemoveMissileLock(missile, *player); }

    /// The missiles of the row's shown buttons, in order.
    std::vector<Ref<Missile>> shownRow() const {
        std::vector<Ref<Missile>> shown;
        for (const Ref<MissileLockButton>& button : buttons->Buttons)
            if (button->GetGameObject().IsActiveInHierarchy())
                shown.push_back(button->GetMissile());
        return shown;
    }

    MissileLockButton& mainButton() const { return *buttons->MainMissileLockButton; }

    Ref<MissileLockButtonsController> buttons;
    Ref<MissileLockItemList> list;
    Ref<MissileLockAudioController> sound;
    Ref<ProjectileClass> missileClass;
};

TEST_F(MissileLockWidgets, NothingShowsWithoutALock) {
    EXPECT_TRUE(shownRow().empty());
    EXPECT_FALSE(mainButton().GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(list->GetActiveItems().empty());
}

// The locks are added out of order, at 1500, 500 and 900, so a widget that kept the order of
// arrival would show 1500 first and fail.
TEST_F(MissileLockWidgets, LocksShowNearestFirstTheRowAsFarAsItReachesAndTheListUpToFour) {
    const Ref<Missile> far = lockAt(1500);
    const Ref<Missile> near = lockAt(500);
    const Ref<Missile> middle = lockAt(900);
    RunSeconds(1.1);
    const std::vector<Ref<Missile>> nearestFirst{near, middle, far};
    const std::vector<Ref<Missile>> rowReach(nearestFirst.begin(), nearestFirst.begin() + 2);
    EXPECT_EQ(shownRow(), rowReach) << "the row has two buttons";
    EXPECT_EQ(mainButton().GetMissile(), near);
    EXPECT_TRUE(mainButton().GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(list->GetActiveItems(), nearestFirst);
    EXPECT_EQ(mainButton().ProjectileTypeImage, nullptr);
    const Ref<Image> icon = buttons->Buttons.front()->ProjectileTypeImage;
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->texture) << "the row shows the missile's ammunition";

    // With these the sorted distances are 300, 500, 700, 900, 1500 and 2500. The list ends at 900,
    // so the missile at 1500, shown until now, has to give up its place to nearer ones.
    const Ref<Missile> more[] = {lockAt(300), lockAt(2500), lockAt(700)};
    RunSeconds(1.1);
    const std::vector<Ref<Missile>> nearestFour{more[0], near, more[2], middle};
    EXPECT_EQ(list->GetActiveItems(), nearestFour);

    for (const Ref<Missile>& missile : {far, near, middle, more[0], more[1], more[2]})
        unlock(*missile);
    // One frame has to be enough for the row and the main button, while the list is read only
    // after a further 1.1 seconds.
    RunFrames(1);
    EXPECT_TRUE(shownRow().empty()) << "the row hides in the frame the last lock ends";
    EXPECT_FALSE(mainButton().GetGameObject().IsActiveInHierarchy());
    RunSeconds(1.1);
    EXPECT_TRUE(list->GetActiveItems().empty());
}

TEST_F(MissileLockWidgets, APressTargetsTheMissileUnlessItHasJustBeenDestroyed) {
    const Ref<Missile> near = lockAt(500);
    const Ref<Missile> far = lockAt(900);
    RunSeconds(1.1);
    ClickCentreOf(mainButton());
    EXPECT_EQ(hud->GetCurrentTarget(), near->GetProjectile()->GetUnit());

    // This missile is the second nearest, at 900, so it sits on the button at index 1. Its lock is
    // not removed here: the destroyed flag is what has to turn the press away.
    far->GetProjectile()->GetUnit()->GetDestructable()->SetIsDestroyed(true);
    ClickCentreOf(*buttons->Buttons[1]);
    EXPECT_EQ(hud->GetCurrentTarget(), near->GetProjectile()->GetUnit()) << "a destroyed missile cannot be targeted";

    // The nearer missile is still the target from the first press; without clearing it, the last
    // check would pass even if the list entry did nothing.
    hud->SetCurrentTarget(nullptr);
    const Ref<MissileLockItem> first = list->GetButton(near).As<MissileLockItem>();
    ASSERT_TRUE(first);
    ClickCentreOf(*first);
    EXPECT_EQ(hud->GetCurrentTarget(), near->GetProjectile()->GetUnit()) << "an entry of the list targets too";
}

// The expected intervals rise in a straight line from 0.05 at distance 0 to 1.5 at 2000 and stay
// there: at 1000 it is 0.05 + 1.45 * 1000 / 2000 = 0.775, and at 100 it is 0.1225. No missile
// gives the same 1.5 as a distant one.
TEST_F(MissileLockWidgets, TheWarningRepeatsFasterAsTheNearestMissileClosesIn) {
    EXPECT_FLOAT_EQ(sound->CalculateMissileRepeatTime(*player), 1.5f) << "no missile";
    const Ref<Missile> missile = lockAt(1000);
    const struct {
        double distance;
        float interval;
    } cases[] = {{0, 0.05f}, {100, 0.1225f}, {1000, 0.775f}, {2000, 1.5f}, {5000, 1.5f}};
    for (const auto& each : cases) {
        missile->GetTransform().SetPosition(player->GetTransform().GetPosition() + Vec3(each.distance, 0, 0));
        EXPECT_NEAR(sound->CalculateMissileRepeatTime(*player), each.interval, 1e-4) << each.distance;
    }

    // The last case left the missile at 5000, so it goes back to where the interval is 0.775.
    missile->GetTransform().SetPosition(player->GetTransform().GetPosition() + Vec3(1000, 0, 0));
    std::vector<double> plays;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        if (plays.empty() || sound->GetLastMissileLockPlay() != plays.back())
            plays.push_back(sound->GetLastMissileLockPlay());
    }
    ASSERT_GE(plays.size(), 4u);
    // Starting at 2 leaves out the gap after the first recorded value, which need not be a full
    // interval; four values thus leave two gaps to compare. A play is noticed only frame by frame,
    // hence the tolerance of one frame.
    for (std::size_t i = 2; i < plays.size(); ++i)
        EXPECT_NEAR(plays[i] - plays[i - 1], 0.775, TestFrameSeconds + 1e-6);
}

} // namespace

} // namespace gatewake
