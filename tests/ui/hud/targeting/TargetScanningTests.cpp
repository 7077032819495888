/*
 * Checks what a target scan records, what it makes known to the player's faction, and how the
 * HUD's current target is picked, kept or dropped. Tests that need an exact moment call scan(),
 * while those about timing or automatic choice let frames or seconds run. Distances are mostly
 * built from the ship's own ScanRange and laid out in its frame by place(), so the cases hold
 * whatever that figure is. Outcomes are read back from the scanner's cache and last result, the
 * faction's discovery and the HUD's current target.
 */
#include "ui/hud/targeting/TargetingWorld.h"

#include "game/economy/cargo/DeployableUnitCargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/sectors/Sector.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "ui/hud/targeting/HudAutoPickTarget.h"

#include <algorithm>

namespace gatewake {

namespace {

class TargetScanning : public TargetingWorld {
protected:
    bool scanned(const Ref<Unit>& unit) const {
        // Reads the cache as it stands at the call, so a test that moves units must scan again
        // before asking.
        const auto& cache = hud->AutoScanner->GetScannedUnitCache();
        return std::find(cache.begin(), cache.end(), unit) != cache.end();
    }

    float scanRange() const { return player->GetComponents()->ScanRange; }

    /// Where the main camera draws the unit, in pixels with depth in z.
    static Vec3 onScreen(const Unit& unit) {
        return Camera::GetMain()->WorldToScreenPoint(unit.GetTransform().GetPosition());
    }
};

} // namespace

TEST_F(TargetScanning, AScanListsWhatIsInRangeAndSumsItUp) {
    int announced = 0;
    // Subscribed after the fixture's own frames and right before the scan, so a scan made during
    // set-up is not counted and the total must be exactly 1.
    hud->AutoScanner->ScanComplete.Subscribe(*hud, [&](HudAutoScanner&) { ++announced; });
    scan();

    EXPECT_TRUE(scanned(station));
    EXPECT_TRUE(scanned(hostile));
    EXPECT_FALSE(scanned(player));
    const TargetScanResult& result = hud->AutoScanner->GetLastScanResult();
    EXPECT_TRUE(result.ShipTargets && result.StationTargets && result.HostileTargets);
    // The station and the hostile are both non-cargo, which gives 2; the hostile alone gives the 1
    // above it.
    EXPECT_EQ(result.HostileShipAndStationCount, 1);
    EXPECT_EQ(result.NonCargoCount, 2);
    // The gate lies 3000 away and nothing has been discovered yet.
    EXPECT_FALSE(result.GateTargets);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(hud->IsUnitInScanCache(*hostile));
}

TEST_F(TargetScanning, AGateInRangeIsScannedOnceByItsMouthAndBecomesKnown) {
    const Ref<Unit> gate = unitNamed("NearGate");
    ASSERT_TRUE(gate);
    const Ref<FactionDiscovery> discovery = player->GetFaction()->GetDiscovery();
    ASSERT_TRUE(discovery);
    // Without this the last check would prove nothing, since a gate known from the start would
    // pass it too.
    ASSERT_FALSE(discovery->IsUnitDiscovered(*gate));
    place(*gate, Vec3(0, 0, scanRange() / 2));
    scan();

    const auto& cache = hud->AutoScanner->GetScannedUnitCache();
    // Counted rather than looked up with scanned(), which would also be satisfied by a gate listed
    // twice.
    EXPECT_EQ(std::count(cache.begin(), cache.end(), gate), 1);
    EXPECT_TRUE(hud->AutoScanner->GetLastScanResult().GateTargets);
    EXPECT_TRUE(discovery->IsUnitDiscovered(*gate));
}

TEST_F(TargetScanning, AHostileJustBeyondScanRangeIsMissedWhileAnOwnedStationIsSeenAnywhereInTheSector) {
    place(*hostile, Vec3(scanRange() + 10, 0, 0));
    // Ownership is what separates the two outcomes: the hostile is missed at 10 past the range,
    // yet the station is seen at three times the range.
    station->SetFaction(player->GetFaction().Get());
    place(*station, Vec3(0, 0, scanRange() * 3));
    scan();

    EXPECT_FALSE(scanned(hostile));
    EXPECT_TRUE(scanned(station));
}

TEST_F(TargetScanning, AStationThePlayerSetsDownFarOffInTheSectorBecomesKnownToThePlayerAtTheNextScan) {
    const Ref<DeployableUnitCargoClass> kit =
        Resources::Load<DeployableUnitCargoClass>("Prefabs/WorldData/CargoClasses/RepairShopKit");
    ASSERT_TRUE(kit);
    const Ref<Sector> sector = player->GetSector();
    const Transform& ship = player->GetTransform();
    // The same sum as place() makes, done by hand because the unit does not exist until this call
    // returns.
    kit->DeployUnit(*sector, ship.GetPosition() + ship.GetRotation() * Vec3(0, 0, scanRange() * 3), player.Get());
    const std::vector<Ref<Unit>>* stations = sector->GetUnitsByType(UnitType::Station);
    ASSERT_TRUE(stations && !stations->empty());
    // The newest station is taken from the end of the sector's list; the check that it is not the
    // fixture's station catches a deployment that added nothing.
    const Ref<Unit> built = stations->back();
    ASSERT_TRUE(built && built != station);
    EXPECT_EQ(built->GetFaction(), player->GetFaction());
    const Ref<FactionDiscovery> discovery = player->GetFaction()->GetDiscovery();
    EXPECT_FALSE(discovery->IsUnitDiscovered(*built)) << "known only once it is scanned";
    RunFrames(1);
    scan();

    EXPECT_TRUE(scanned(built));
    EXPECT_TRUE(discovery->IsUnitDiscovered(*built));
}

TEST_F(TargetScanning, ScansComeEveryTwoGameSecondsAndStopWhilePaused) {
    int announced = 0;
    hud->AutoScanner->ScanComplete.Subscribe(*hud, [&](HudAutoScanner&) { ++announced; });
    // With two seconds between scans, the count in 4.1 seconds depends on when the first falls
    // due: at 0.05 it gives 0.05, 2.05 and 4.05, so 3; at 1 it gives 1 and 3, so 2.
    RunSeconds(4.1);
    EXPECT_GE(announced, 2);
    EXPECT_LE(announced, 3);

    announced = 0;
    Time::SetScale(0);
    // Longer than one interval, so a scanner that ignored the zero time scale would announce
    // itself here.
    RunSeconds(2.5);
    EXPECT_EQ(announced, 0);
}

TEST_F(TargetScanning, ATargetThatLeavesScanRangeIsDroppedOnTheNextFrameButAnOwnedOneIsKept) {
    hud->SetCurrentTarget(hostile.Get());
    place(*hostile, Vec3(scanRange() + 100, 0, 0));
    // No scan is forced: the target has to be dropped by the frames themselves, not by the test
    // asking for a new cache.
    RunFrames(1);
    EXPECT_FALSE(hud->GetCurrentTarget());

    station->SetFaction(player->GetFaction().Get());
    hud->SetCurrentTarget(station.Get());
    place(*station, Vec3(0, 0, scanRange() * 3));
    RunFrames(2);
    EXPECT_EQ(hud->GetCurrentTarget(), station);
}

TEST_F(TargetScanning, AutomaticTargettingTakesTheArmedHostileButNeverTheFriendlyStation) {
    ASSERT_TRUE(hostile->IsArmed());
    hud->SetCurrentTarget(nullptr);
    // Outlasts the two-second interval, so at least one scan falls within it whatever the timer's
    // phase.
    RunSeconds(2.5);
    EXPECT_EQ(hud->GetCurrentTarget(), hostile);
}

TEST_F(TargetScanning, AutomaticTargettingWaitsWhenThePlayerMayNotTarget) {
    hud->AllowPlayerTargetting = false;
    hud->SetCurrentTarget(nullptr);
    RunSeconds(2.5);
    EXPECT_FALSE(hud->GetCurrentTarget());

    // The two switches are tried one at a time: the HUD's is restored before the player's own
    // setting is turned off, so each must hold the choice back alone.
    hud->AllowPlayerTargetting = true;
    controller->AutoTargetHostiles = false;
    RunSeconds(2.5);
    EXPECT_FALSE(hud->GetCurrentTarget());
}

TEST_F(TargetScanning, APointerPicksTheUnitDrawnWithinNinetyPixelsAndNeverTheCurrentTarget) {
    const Vec3 drawn = onScreen(*station);
    ASSERT_TRUE(TargetInScreenSelector::IsPositionInScreen(drawn)) << "the station is not in view";
    TargetInScreenSelector& selector = *hud->TargetInScreenSelector;

    struct Case {
        double offset;
        bool picked;
    };
    // The pointer moves along x alone, so its distance from the drawn station equals the offset:
    // 89 and 91 lie on either side of the limit of 90.
    for (const Case& click : {Case{0, true}, Case{89, true}, Case{91, false}}) {
        const Vec3 pointer(drawn.x + click.offset, drawn.y, 0);
        const Ref<Unit> found = selector.GetTargetAtScreenPos(pointer, nullptr);
        EXPECT_EQ(found == station, click.picked) << click.offset;
    }
    // Dead centre on the station, but with the station passed as the current target; another unit
    // or none is an acceptable answer.
    EXPECT_NE(selector.GetTargetAtScreenPos(Vec3(drawn.x, drawn.y, 0), station.Get()), station);
}

TEST_F(TargetScanning, TheViewKeyTargetsTheUnitAheadOfTheCamera) {
    hud->SetCurrentTarget(nullptr);
    // No frame runs between clearing the target and the check, so automatic targeting cannot
    // supply the answer.
    hud->TargetInViewSelector->SelectTargetInView();
    EXPECT_EQ(hud->GetCurrentTarget(), station);
}

} // namespace gatewake
