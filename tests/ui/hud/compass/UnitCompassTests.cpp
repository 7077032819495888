// The compass ring round the player's Kestrel: which units get an arrow, how large, and where the arrow lies. The
// ring is taken from the HUD, or laid on it from its template until the HUD carries it.

#include "ui/hud/HudWorld.h"

#include "game/factions/Faction.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "ui/hud/compass/UnitCompass.h"
#include "ui/hud/compass/UnitCompassItem.h"
#include "ui/hud/targeting/HudAutoScanner.h"

#include <algorithm>
#include <optional>

namespace gatewake {

namespace {

// Each test starts with a ring that follows the player's ship and with the station and the raider
// already in the scanner's cache, so no test has to wait for a scan itself.
class CompassRing : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the lines below would go on to use a hud that may never have been set.
        if (HasFatalFailure())
            return;
        compass = hud->UnitCompass;
        if (!compass) {
            const Ref<GameObject> ring = SpawnYaml("base: Widgets/Hud/Compass");
            ring->SetParent(Ref<GameObject>(&hud->GetGameObject()), Keep::LocalPose);
            compass = ring->GetComponent<UnitCompass>();
            // Stored on the HUD as well, so code that goes through hud->UnitCompass works on the
            // same ring the tests read.
            hud->UnitCompass = compass;
        }
        ASSERT_TRUE(compass);
        compass->TargetUnit = player;
        // The scanner finds the station and the raider within its first sweeps.
        ASSERT_TRUE(RunUntil([this] { return scanned(*station) && scanned(*hostile); }, 5));
    }

    // Looks for the same object, not an equal one: the address of the unit is compared with each
    // cached reference.
    bool scanned(const Unit& unit) const {
        const std::vector<Ref<Unit>>& cache = hud->AutoScanner->GetScannedUnitCache();
        return std::find(cache.begin(), cache.end(), &unit) != cache.end();
    }

    /// Where in this frame's points the one at the unit is; the arrow at the same place shows it.
    std::optional<std::size_t> indexOf(const Unit& unit) const {
        // Points are matched by position, so the unit must not have moved since the frame that
        // built them, and of two units at one spot the first point wins. Nothing within the
        // tolerance gives an empty result, which the tests read as "no arrow".
        const std::vector<UnitCompassPoint>& points = compass->GetCompassPoints();
        for (std::size_t i = 0; i < points.size(); ++i)
            if (Distance(points[i].WorldPosition, unit.GetTransform().GetPosition()) < 1e-6)
                return i;
        return std::nullopt;
    }

    // Returns a copy, so a test can keep comparing it after later frames have rebuilt the ring's
    // list.
    std::optional<UnitCompassPoint> pointAt(const Unit& unit) const {
        const std::optional<std::size_t> index = indexOf(unit);
        return index ? std::optional(compass->GetCompassPoints()[*index]) : std::nullopt;
    }

    // The offset runs along the world's axes from the player's position and does not turn with the
    // ship. The frames afterwards let the ring build points for the new place; indexOf would
    // otherwise compare the new position with old points.
    void place(Unit& unit, const Vec3& offset) const {
        unit.GetTransform().SetPosition(player->GetTransform().GetPosition() + offset);
        RunFrames(2);
    }

    // The size follows the player's own radius, not that of the unit pointed at. With a multiplier
    // of 0.5 and a ship twice the default radius it gives 1 + 0.5 * 2 = 2; a radius of zero would
    // give 1.
    float defaultScale() const {
        return 1 + compass->CompassPointScalingMultiplier * player->GetUnitClass()->DisplayData->Radius /
                       compass->DefaultUnitRadius;
    }

    Ref<UnitCompass> compass;
};

TEST_F(CompassRing, AnArmedHostileGetsAnArrowLyingFlatAtOneAndAHalfRadiiPointingAtIt) {
    place(*hostile, {400, 0, 0});
    const std::optional<UnitCompassPoint> point = pointAt(*hostile);
    ASSERT_TRUE(point);
    EXPECT_THAT(point->Scale, IsNear(Vec3(1, 1, 1) * defaultScale(), 1e-5));

    // No frame has run since pointAt found the raider, so indexOf finds it again and the
    // dereference holds. The same index picks the arrow because images and points run in parallel.
    const UnitCompassItem* arrow = compass->GetActiveImages()[*indexOf(*hostile)].Get();
    ASSERT_TRUE(arrow && arrow->GetGameObject().IsActiveSelf());
    EXPECT_EQ(arrow->ArrowImage->color, point->Color);
    const Canvas& canvas = *compass->canvas;
    const Vec2 at = arrow->GetComponent<Widget>()->GetPosition();
    // The widget's position is in canvas pixels, so it is scaled to the canvas's units before the
    // transform takes it into the world. At 0.1 units per pixel, a widget at x = 300 lies 30
    // canvas units from the origin.
    const Vec3 world = canvas.GetTransform().TransformPoint(Vec3(at.x, at.y, 0) * canvas.WorldUnitsPerPixel);
    const float radius = player->GetUnitClass()->DisplayData->Radius * compass->UnitShieldRingRadiusMultiplier;
    EXPECT_THAT(world, IsNear(player->GetTransform().GetPosition() + Vec3(radius, 0, 0), 0.05));
    // The arrow's picture points up its own y, which must come out along the world's direction to the raider.
    const Quat turn = arrow->GetTransform().GetLocalRotation();
    // Two turns add up here: the arrow's within the canvas, then the canvas's in the world. All
    // three axes are compared, so an arrow pointing up or down out of the ring's plane fails as
    // well.
    const Vec3 pointing = canvas.GetTransform().TransformDirection(turn * Vec3(0, 1, 0));
    EXPECT_THAT(pointing, IsNear(Vec3(1, 0, 0), 1e-4));
}

TEST_F(CompassRing, AHostileOnScreenHasAnArrowOnlyWhileHostilesAlwaysShow) {
    // Positive z is in view and negative z is behind it. The last row shows that the setting
    // matters for a hostile on screen alone: behind the view the arrow is there even with the
    // setting off.
    const struct {
        bool alwaysShowHostiles;
        Vec3 offset;
        bool arrow;
    } cases[] = {{true, {0, 0, 600}, true}, {false, {0, 0, 600}, false}, {false, {0, 0, -600}, true}};
    for (const auto& each : cases) {
        compass->AlwaysShowHostiles = each.alwaysShowHostiles;
        place(*hostile, each.offset);
        EXPECT_EQ(pointAt(*hostile).has_value(), each.arrow) << each.alwaysShowHostiles << " " << each.offset.z;
    }
}

TEST_F(CompassRing, TheCurrentTargetsArrowIsTwiceTheSizeAndTheOwnShipHasNone) {
    hud->SetCurrentTarget(hostile.Get());
    RunFrames(2);
    const std::optional<UnitCompassPoint> point = pointAt(*hostile);
    ASSERT_TRUE(point);
    EXPECT_THAT(point->Scale, IsNear(Vec3(2, 2, 2) * defaultScale(), 1e-5));
    EXPECT_FALSE(pointAt(*player));
}

TEST_F(CompassRing, AnOwnStationAlwaysHasAnArrowUnlessItIsTheTargetInSight) {
    // Sharing the player's faction makes the station an owned one. The checks then change one
    // thing at a time, first the target and then the side of the view.
    station->SetFaction(player->GetFaction().Get());
    place(*station, {0, 0, 300});
    EXPECT_TRUE(pointAt(*station)) << "owned and on screen";
    hud->SetCurrentTarget(station.Get());
    RunFrames(2);
    EXPECT_FALSE(pointAt(*station)) << "a friendly target on screen needs no arrow";
    place(*station, {0, 0, -300});
    EXPECT_TRUE(pointAt(*station)) << "a friendly target off screen has one";
}

// The waypoint's arrow takes the colour of the unit it leads to, which the ring reads again when the waypoint is moved
// to another unit.
TEST_F(CompassRing, TheWaypointsArrowTakesTheColourOfEachUnitItLeadsTo) {
    const Ref<PlayerWaypointPath> path = engine->WaypointController ? engine->WaypointController->CustomPath : nullptr;
    ASSERT_TRUE(path);
    place(*hostile, {400, 0, 0});
    place(*station, {-400, 0, 0});
    // The raider comes round again last, so a colour kept from an earlier unit would show up on
    // the way back as well as on the way out.
    for (Unit* unit : {hostile.Get(), station.Get(), hostile.Get()}) {
        path->SetWaypoint(PlayerWaypoint::FromUnit(*unit));
        path->UpdatePath(true);
        RunFrames(2);
        const std::optional<UnitCompassPoint> point = pointAt(*unit);
        ASSERT_TRUE(point) << unit->ToString();
        EXPECT_TRUE(point->IsCustomWaypoint);
        EXPECT_EQ(point->Color, engine->GetFactionHostilityColor(unit->GetFaction().Get(), player->GetFaction().Get()))
            << unit->ToString();
    }
    // If both units had the same colour, the loop above would pass even with a colour that is
    // never read again.
    EXPECT_NE(engine->GetFactionHostilityColor(hostile->GetFaction().Get(), player->GetFaction().Get()),
              engine->GetFactionHostilityColor(station->GetFaction().Get(), player->GetFaction().Get()));
}

TEST_F(CompassRing, WithoutAShipTheRingShowsNothing) {
    RunFrames(2);
    // The ring must show something first, or the empty list below would prove nothing about losing
    // the ship.
    ASSERT_FALSE(compass->GetCompassPoints().empty());
    compass->TargetUnit = nullptr;
    RunFrames(1);
    EXPECT_TRUE(compass->GetCompassPoints().empty());
    // Arrows may stay in the list for reuse, so each one is checked for being switched off; an
    // empty list passes too.
    for (const Ref<UnitCompassItem>& item : compass->GetActiveImages())
        EXPECT_FALSE(item->GetGameObject().IsActiveSelf());
}

} // namespace

} // namespace gatewake
