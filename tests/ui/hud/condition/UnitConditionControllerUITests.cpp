/*
 * Checks how the HUD's condition displays follow shields and hull: the flash and colour of each
 * shield bar, the mark for the sector that faces the other unit, the hull picture's flash and the
 * hull slider's text. The fixture makes the raider the current target, and most tests then change
 * its shields, health or position directly and run frames before they read the widgets. The slider
 * test stands apart: it builds its own slider and refreshes it by hand, so it needs no frame.
 */
#include "ui/hud/targeting/TargetingWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Quat.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/HullSlider.h"

#include <cmath>

namespace gatewake {

namespace {

class UnitCondition : public TargetingWorld {
protected:
    void SetUp() override {
        TargetingWorld::SetUp();
        if (HasFatalFailure())
            return;
        // With automatic targeting off, the target stays what a test sets, including none at all.
        controller->AutoTargetHostiles = false;
        hud->SetCurrentTarget(hostile.Get());
        RunFrames(2);
        // hostileShields() dereferences this component unchecked, so a raider without one has to
        // stop the test here.
        ASSERT_TRUE(hostile->GetComponents()->shieldComponent) << "the raider has no shield";
    }

    UnitConditionControllerUI& target() const { return *hud->TargetConditionController; }
    ShieldComponent& hostileShields() const { return *hostile->GetComponents()->shieldComponent; }

    // Takes the points straight off one sector instead of firing a weapon, so no other sector
    // changes and the size of the hit is exact.
    void hitSector(int index, float points) const {
        hostileShields().SetShieldsPoints(index, hostileShields().GetShieldPoints(index) - points);
    }
};

} // namespace

TEST_F(UnitCondition, AHitOnOneSectorFlashesThatBarAloneAndASecondHitRestartsIt) {
    hitSector(2, 5);
    RunFrames(1);
    for (int i = 0; i < UnitConditionControllerUI::ShieldSectors; ++i)
        EXPECT_EQ(target().IsShieldFlashing(i), i == 2) << i;

    RunSeconds(1);
    EXPECT_EQ(target().ShieldBarWidgets[2]->color, target().DamageShieldFlashColor);
    RunSeconds(0.5);
    hitSector(2, 5);
    // The second hit falls 1.5 seconds after the first. Here the first is 3.1 seconds old and
    // would have ended, while the second is 1.6 seconds old; another 0.6 seconds brings it to 2.2,
    // past its end.
    RunSeconds(1.6);
    EXPECT_TRUE(target().IsShieldFlashing(2)) << "the second hit restarts the two seconds";
    RunSeconds(0.6);
    EXPECT_FALSE(target().IsShieldFlashing(2));
    EXPECT_EQ(target().ShieldBarWidgets[2]->color, engine->GetUnitShieldColor(*hostile, 2));
}

TEST_F(UnitCondition, ShieldsSwitchedOffShowTheNoShieldColourAndStopEveryFlash) {
    // Starts a flash first, so that switching off has one to stop.
    hitSector(0, 5);
    RunFrames(1);
    hostileShields().SetUserPowered(false);
    RunFrames(1);
    for (int i = 0; i < UnitConditionControllerUI::ShieldSectors; ++i) {
        EXPECT_FALSE(target().IsShieldFlashing(i)) << i;
        EXPECT_EQ(target().ShieldBarWidgets[i]->color, engine->NoShieldColor) << i;
    }

    hostileShields().SetUserPowered(true);
    RunFrames(1);
    // Sector 3 was never hit, so its colour is the plain shield colour with no flash mixed in.
    EXPECT_EQ(target().ShieldBarWidgets[3]->color, engine->GetUnitShieldColor(*hostile, 3));
}

TEST_F(UnitCondition, TheBearingMarkTurnsToTheSectorThatFacesTheOtherUnit) {
    UnitConditionControllerUI& own = *hud->PlayerConditionController;
    ASSERT_TRUE(own.ShieldBarBearingTransform);
    struct Case {
        double bearing;
        double markDegrees;
    };
    // The expected angles go in steps of 60 degrees, with the sign reversed. A bearing of 45 is
    // nearer to 60 than to 0 and gives -60; -100 is nearest to -120, which gives 120, the same
    // turn as -240.
    for (const Case& test : {Case{0, 0}, Case{45, -60}, Case{-100, -240}}) {
        const double radians = test.bearing * DegreesToRadians;
        place(*hostile, Vec3(std::sin(radians), 0, std::cos(radians)) * 400);
        RunFrames(1);
        // Directions are compared instead of angles, so turns that differ by a full circle count
        // as equal.
        const Vec3 mark = own.ShieldBarBearingTransform->GetTransform().GetLocalRotation() * Vec3::Up;
        const Vec3 expected = Quat::Euler(Vec3(0, 0, test.markDegrees)) * Vec3::Up;
        EXPECT_THAT(mark, IsNear(expected, 1e-3)) << test.bearing;
    }
    EXPECT_TRUE(own.ShieldBarBearingTransform->IsActiveSelf());

    hud->SetCurrentTarget(nullptr);
    RunFrames(1);
    EXPECT_FALSE(own.ShieldBarBearingTransform->IsActiveSelf());
}

TEST_F(UnitCondition, TheHullPictureFlashesOnAHullHit) {
    RunFrames(1);
    hostile->GetDestructable()->SetCurrentHealth(hostile->GetDestructable()->GetCurrentHealth() - 10);
    RunFrames(1);
    // The expectation comes from the unit class: a class that does not colour its hull picture
    // must not flash it either.
    EXPECT_EQ(target().IsHullFlashing(), hostile->GetUnitClass()->GetApplyThumbnailHullColor());
}

TEST_F(UnitCondition, TheHullSliderShowsWholePointsOfTheClassMaximum) {
    const Ref<GameObject> made = SpawnYaml("HullSlider: {Label: Text}\nchildren: [{name: Text, Label: {}}]");
    HullSlider& slider = *made->GetComponent<HullSlider>();
    slider.Unit = player;
    const float maxHealth = player->GetUnitClass()->GetMaxHealth();
    // The fraction tells rounding from cutting off: with a maximum of 1000 the health is 912.6,
    // which must read as 913, that is 1000 - 87.
    player->GetDestructable()->SetCurrentHealth(maxHealth - 87.4f);
    slider.Refresh();
    EXPECT_EQ(slider.Label->Text, Format("{0} / {1}", TextFormattingHelper::FormatHullValue(maxHealth - 87),
                                         TextFormattingHelper::FormatHullValue(maxHealth)));
}

} // namespace gatewake
