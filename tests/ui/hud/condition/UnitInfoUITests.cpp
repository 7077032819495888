/*
 * Checks the panel that describes the HUD's current target: its name, distance, class and speed,
 * its construction progress, and the icons of the sector a gate leads to. The fixture starts with
 * no target and automatic targeting off; each test then picks a target through the HUD, runs
 * frames so the panel catches up, and reads which parts are shown and what they say.
 */
#include "ui/hud/targeting/TargetingWorld.h"

#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/UnitConstructionControllerUI.h"
#include "ui/menus/maps/SectorIcons.h"

namespace gatewake {

namespace {

class UnitInfo : public TargetingWorld {
protected:
    void SetUp() override {
        TargetingWorld::SetUp();
        if (HasFatalFailure())
            return;
        // Switched off before the target is cleared, so that the raider is not picked again during
        // the frame below.
        controller->AutoTargetHostiles = false;
        hud->SetCurrentTarget(nullptr);
        RunFrames(1);
    }

    UnitInfoUI& panel() const { return *hud->TargetInfoUI; }
};

} // namespace

TEST_F(UnitInfo, ThePanelShowsOnlyWhileThereIsATargetAndNamesItWithItsFactionAndDistance) {
    EXPECT_FALSE(panel().InfoRoot->IsActiveSelf());

    hud->SetCurrentTarget(hostile.Get());
    RunFrames(2);
    ASSERT_TRUE(panel().InfoRoot->IsActiveSelf());
    EXPECT_THAT(panel().NameLabel->Text, testing::HasSubstr("(Raiders)"));
    EXPECT_EQ(panel().NameLabel->color,
              engine->GetFactionHostilityColor(hostile->GetFaction().Get(), player->GetFaction().Get()));
    EXPECT_EQ(panel().DistanceLabel->Text, "400");
    EXPECT_THAT(panel().ClassLabel->Text, testing::HasSubstr(hostile->GetClassAndSeriesName(false)));
    EXPECT_TRUE(panel().SpeedRoot->IsActiveSelf()) << "a ship moves";

    // Goes straight from ship to station without clearing the target, so the rows shown for the
    // ship must be hidden by the change itself.
    hud->SetCurrentTarget(station.Get());
    RunFrames(1);
    EXPECT_FALSE(panel().SpeedRoot->IsActiveSelf()) << "a station does not";
    EXPECT_FALSE(panel().ClassLabel->GetGameObject().IsActiveSelf());

    hud->SetCurrentTarget(nullptr);
    RunFrames(1);
    EXPECT_FALSE(panel().InfoRoot->IsActiveSelf());
}

TEST_F(UnitInfo, AUnitUnderConstructionShowsItsProgressInWholePercent) {
    UnitComponentHolder& holder = *station->GetComponents();
    holder.IsUnderConstruction = true;
    // 0.426 is 42.6 percent; the panel must show 42, so the fraction is cut off and not rounded up
    // to 43.
    holder.SetConstructionProgress(0.426f);
    hud->SetCurrentTarget(station.Get());
    RunFrames(2);
    UnitConstructionControllerUI& build = *panel().UnitConstructionController;
    ASSERT_TRUE(build.Root->IsActiveSelf());
    EXPECT_EQ(build.Text->Text, "42%");

    // Target and progress stay as they are, so the flag alone has to hide the display.
    holder.IsUnderConstruction = false;
    RunFrames(1);
    EXPECT_FALSE(build.Root->IsActiveSelf());
}

TEST_F(UnitInfo, AGateShowsTheIconsOfItsDestinationOnlyOnceThatSectorIsFound) {
    const Ref<Unit> gate = unitNamed("NearGate");
    // Asserted because a gate without a destination would leave the icons hidden for another
    // reason than the one tested.
    const Ref<Sector> far = gate->GetJumpGateComponent()->GetActualTargetSector();
    ASSERT_TRUE(far);
    SectorDisplayIcons& icons = *panel().SectorDisplayIcons;

    hud->SetCurrentTarget(gate.Get());
    RunFrames(1);
    EXPECT_FALSE(icons.GetGameObject().IsActiveSelf()) << "the far side is not known yet";

    // Discovery is kept by the faction, so it is the player's faction that has to find the sector.
    player->GetFaction()->GetDiscovery()->DiscoverSector(*far);
    // Clearing and setting the target makes the gate a fresh choice, so the test does not ask the
    // panel to notice a discovery while its target stays the same.
    hud->SetCurrentTarget(nullptr);
    hud->SetCurrentTarget(gate.Get());
    RunFrames(1);
    EXPECT_TRUE(icons.GetGameObject().IsActiveSelf());
    EXPECT_EQ(icons.GetSector(), far);
    EXPECT_FALSE(icons.PlanetImage->GetGameObject().IsActiveSelf()) << "the far side holds no planet";

    // The icons were showing for the gate, so this also checks that they do not linger on the next
    // target.
    hud->SetCurrentTarget(station.Get());
    RunFrames(1);
    EXPECT_FALSE(icons.GetGameObject().IsActiveSelf()) << "a station leads nowhere";
}

} // namespace gatewake
