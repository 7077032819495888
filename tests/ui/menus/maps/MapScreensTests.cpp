/*
 * Exercises the sector map and the universe map in a running world with its HUD: how units,
 * sectors and links become drawn items, how zoom, drag, wheel and tap act on them, and what a map
 * shows when it has little or nothing to show. A test arranges the world first, such as the
 * faction's knowledge, positions or the current target, then opens a map, lets some frames pass
 * and reads the items. When the world changes under an open map, Refresh rebuilds the items, so
 * they are looked up again afterwards. Places are compared in screen units against the view's
 * rectangle.
 */
#include "ui/hud/HudWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/host/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/framework/widgets/RepeatableButton.h"
#include "ui/menus/maps/SectorIcons.h"
#include "ui/menus/maps/SectorMap.h"
#include "ui/menus/maps/SectorMapItem.h"
#include "ui/menus/maps/SectorMapScreen.h"
#include "ui/menus/maps/SectorMapTargeting.h"
#include "ui/menus/maps/SectorMapZoomer.h"
#include "ui/menus/maps/UniverseMapUI.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {
namespace {

/// The game's laser defence turret.
constexpr int LaserTurretClassId = 107;

// Adds the steps the map tests share: opening either map, and finding the item that stands for a
// unit. The lookups return null when they find nothing, so a test asserts on the result before
// reading through it.
class MapScreens : public HudWorld {
protected:
    // Polls until the current screen is of the wanted type, or until the limit of 5 is reached.
    // Each poll overwrites found, so a timeout leaves it null, and the result of RunUntil can be
    // dropped because the null says the same.
    template <class Screen>
    Ref<Screen> waitForScreen() {
        Ref<Screen> found;
        (void)RunUntil(
            [&] {
                found = UIScreenNavigator::GetInstance()->GetCurrentScreen().As<Screen>();
                return found != nullptr;
            },
            5);
        return found;
    }

    // Opens the map of the sector the player is in. The two extra frames let the map build and
    // place its items before a test reads them.
    Ref<SectorMapScreen> openSectorMap() {
        hud->ShowSectorMap();
        const Ref<SectorMapScreen> screen = waitForScreen<SectorMapScreen>();
        RunFrames(2);
        return screen;
    }

    // The map shows what the player's faction knows when it is built. Tests therefore reveal
    // sectors and gates before this call, or call Refresh after revealing more.
    Ref<UniverseMapUI> openUniverseMap() {
        hud->ShowUniverseMap();
        const Ref<UniverseMapUI> screen = waitForScreen<UniverseMapUI>();
        RunFrames(2);
        return screen;
    }

    Ref<Sector> sectorNamed(std::string_view name) const {
        for (const Ref<Sector>& sector : engine->GetSectors())
            if (sector->Name == name)
                return sector;
        // ADD_FAILURE marks the test as failed but does not end it, so the null below still
        // reaches the caller.
        ADD_FAILURE() << "no sector " << name;
        return nullptr;
    }

    // The knowledge of the player's own faction, which decides what the universe map draws. It is
    // dereferenced unchecked, so the player's unit must have a faction with a discovery.
    FactionDiscovery& discovery() const { return *player->GetFaction()->GetDiscovery(); }

    // Grid lines share the item list with the units, so the cast passes over them, and units are
    // matched by address. Null means the map has no item for the unit. An item obtained here
    // belongs to the present build of the map, so look it up again after a Refresh.
    static Ref<SectorMapUnitItem> itemOf(const SectorMap& map, const Unit& unit) {
        for (const Ref<SectorMapItem>& item : map.GetItems())
            if (const Ref<SectorMapUnitItem> unitItem = item.As<SectorMapUnitItem>();
                unitItem && unitItem->Unit == &unit)
                return unitItem;
        return nullptr;
    }

    // Gives the picture's origin in screen units, the same ones GetScreenRect and pointer events
    // use, so it can be compared directly with the middle of the view.
    static Vec2 pictureAt(const SectorMapItem& item) {
        return item.Image->GetComponent<Widget>()->GetToScreen().origin;
    }
};

TEST_F(MapScreens, TheSectorMapDrawsItsGridThenTheUnitsWithThePlayersShipNeverTooSmallOrSelectable) {
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    EXPECT_EQ(screen->SceneNameLabel->Text, "Sector Map - Near");
    EXPECT_FLOAT_EQ(map.WorldToScreenConversion, screen->Zoomer->MinZoom);

    // Two lines through the centre, then four for every whole spacing within the map's radius.
    const int spacings = static_cast<int>(map.GetMapWorldRadius() / 1000);
    int lines = 0;
    // Counts the unbroken run of grid lines at the front of the list. A unit placed among them
    // would end the run early and make the count too low, so the order is tested along with the
    // number.
    while (lines < static_cast<int>(map.GetItems().size()) && map.GetItems()[lines].As<SectorMapGridLineItem>())
        ++lines;
    EXPECT_EQ(lines, 2 + 4 * spacings);

    // The local station below hides the fixture's member of the same name, hence this->station.
    const Ref<SectorMapUnitItem> own = itemOf(map, *player);
    const Ref<SectorMapUnitItem> station = itemOf(map, *this->station);
    ASSERT_TRUE(own && station);
    EXPECT_FALSE(own->IsSelectable());
    EXPECT_TRUE(station->IsSelectable());
    const Vec2 ownSize = own->Image->GetComponent<Widget>()->Size;
    // The map has just opened at its smallest zoom, where a picture drawn to scale would be
    // smallest, so this is where the lower limit matters.
    EXPECT_GE(ownSize.x, map.MinPlayerUnitDrawSize);
    EXPECT_GE(ownSize.y, map.MinPlayerUnitDrawSize);
    EXPECT_TRUE(screen->CenterOnPlayerButton->Interactable);
    EXPECT_FALSE(screen->InactiveSectorNote->IsActiveSelf());
}

TEST_F(MapScreens, ShipsAndStationsCarryAMarkInTheirAttitudeColourAndAGateIsNamedUnderItsPictureAtEveryZoom) {
    const Ref<Unit> gate = unitNamed("NearGate");
    // A known gate is on the scanner at any distance once it has scanned again.
    discovery().DiscoverUnit(gate.Get(), false);
    // These frames run before the map opens, so that the gate is already on the scanner when the
    // items are built.
    RunFrames(120);
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    const Faction* local = player->GetFaction().Get();
    const std::vector<std::pair<Ref<Unit>, Color>> marked{
        {player, engine->OwnedColor},
        {hostile, engine->HostilityColor},
        {station, engine->GetFactionHostilityColor(station->GetFaction().Get(), local)},
    };
    for (const auto& [unit, color] : marked) {
        const Ref<SectorMapUnitItem> item = itemOf(map, *unit);
        ASSERT_TRUE(item && item->AttitudeMark) << unit->GetGameObject().GetName();
        EXPECT_TRUE(item->AttitudeMark->GetGameObject().IsActiveSelf()) << unit->GetGameObject().GetName();
        EXPECT_EQ(GraphicExtensions::GetColor(*item->AttitudeMark), color) << unit->GetGameObject().GetName();
        EXPECT_EQ(GraphicExtensions::GetColor(*item->Image), color) << unit->GetGameObject().GetName();
    }
    // If the two colours were equal, the loop above could not tell an owned ship's mark from a
    // hostile one's.
    EXPECT_NE(engine->OwnedColor, engine->HostilityColor);

    const Ref<SectorMapUnitItem> gateItem = itemOf(map, *gate);
    ASSERT_TRUE(gateItem);
    EXPECT_FALSE(gateItem->AttitudeMark->GetGameObject().IsActiveSelf()) << "a gate belongs to no one";
    // The picture's size may change with the zoom, so the name's place is checked at both ends of
    // the range, with two frames for the map to lay itself out anew.
    for (const float zoom : {screen->Zoomer->MinZoom, screen->Zoomer->MaxZoom}) {
        screen->Zoomer->SetZoomLevel(zoom);
        RunFrames(2);
        ASSERT_TRUE(gateItem->UnitNameLabel->GetGameObject().IsActiveSelf()) << "zoom " << zoom;
        EXPECT_EQ(gateItem->UnitNameLabel->Text, UnitExtensions::GetFriendlyName(*gate, false));
        const Widget& label = *gateItem->UnitNameLabel->GetComponent<Widget>();
        const Widget& picture = *gateItem->Image->GetComponent<Widget>();
        // Heights are measured from the item's origin with y upward, so the name's top edge must
        // not rise above the picture's bottom edge. For a picture 40 high that edge is at -20, and
        // a name 20 high has to be centred at -30 or lower.
        EXPECT_LE(label.GetTransform().GetLocalPosition().y + label.Size.y / 2, -picture.Size.y / 2)
            << "the name lies across the gate's picture at zoom " << zoom;
    }
}

TEST_F(MapScreens, AGatesNameStandsAsideForAStationThatLiesWhereTheNameWouldHang) {
    const Ref<Unit> gate = unitNamed("NearGate");
    discovery().DiscoverUnit(gate.Get(), false);
    RunFrames(120);
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    const Ref<SectorMapUnitItem> gateItem = itemOf(map, *gate);
    const Ref<SectorMapUnitItem> stationItem = itemOf(map, *station);
    ASSERT_TRUE(gateItem && stationItem);
    const Label& name = *gateItem->UnitNameLabel;
    const Widget& gatePicture = *gateItem->Image->GetComponent<Widget>();
    const Widget& stationPicture = *stationItem->Image->GetComponent<Widget>();
    ASSERT_TRUE(name.GetGameObject().IsActiveSelf());

    // The station moves to just under the gate, where the name hangs by itself.
    const double under = gatePicture.Size.y / 2 + name.GetComponent<Widget>()->Size.y / 2 + SectorMapUnitItem::LabelGap;
    // The map's downward direction is negative z in the world, and dividing by the zoom turns map
    // units into world units: at a zoom of 0.5 the station moves by twice the distance.
    station->GetTransform().SetPosition(gate->GetTransform().GetPosition() -
                                        Vec3(0, 0, under / map.WorldToScreenConversion));
    RunFrames(2);
    // The name's position is relative to its item, so the item's own position is added to bring it
    // into the same frame as the station's.
    const Vec3 nameAt = gateItem->GetTransform().GetLocalPosition() + name.GetTransform().GetLocalPosition();
    const Vec3 stationAt = stationItem->GetTransform().GetLocalPosition();
    // The width is measured from the text, since what must stay clear of the station is the
    // written name.
    const Vec2 nameSize{name.MeasurePreferred(-1, 1).x, name.GetComponent<Widget>()->Size.y};
    const Vec2 apart = (nameSize + stationPicture.Size) / 2;
    // Two boxes are clear of each other when their centres are at least half their summed sizes
    // apart on one axis. Widths of 60 and 40 need 50 in x, whatever the distance in y.
    EXPECT_TRUE(std::abs(nameAt.x - stationAt.x) >= apart.x || std::abs(nameAt.y - stationAt.y) >= apart.y)
        << "the gate's name lies on the station's picture";
}

// Zoomed far out, a station's turrets crowd round its mark: the station's item comes after theirs, so that its mark
// is drawn over theirs, whichever the sector listed first.
TEST_F(MapScreens, AStationsMarkIsDrawnOverTheTurretsBesideIt) {
    // The turret is created after the station, so an order that simply followed creation would put
    // its mark on top.
    const Ref<Unit> turret =
        SaveGameUtilities::CreateUnit(*engine, 9100, LaserTurretClassId, station->GetSector()->UniqueId);
    ASSERT_TRUE(turret && turret->GetUnitClass()->IsTurret());
    turret->SetFaction(station->GetFaction().Get());
    turret->GetTransform().SetPosition(station->GetTransform().GetPosition() + Vec3(40, 0, 0));
    // As with the gate, the scanner gets time to pick up the new turret before the map is built.
    RunFrames(120);
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    const Ref<SectorMapUnitItem> turretItem = itemOf(*screen->SectorMap, *turret);
    const Ref<SectorMapUnitItem> stationItem = itemOf(*screen->SectorMap, *station);
    ASSERT_TRUE(turretItem && stationItem) << "the turret beside the station is not on the map";
    // Siblings are drawn in the order of their index, so the higher one lies on top.
    EXPECT_LT(turretItem->GetGameObject().GetSiblingIndex(), stationItem->GetGameObject().GetSiblingIndex());
}

TEST_F(MapScreens, TheMapOfAnotherSectorShowsItsGridOnlyAndCannotCentreOnThePlayer) {
    const Ref<Sector> far = sectorNamed("Far");
    ASSERT_TRUE(far);
    // The HUD's own action opens the map of the player's sector, so another sector's map is asked
    // for through the navigator.
    ScreenNavigatorExtensions::ShowSectorMapScreen(*UIScreenNavigator::GetInstance(), *far);
    const Ref<SectorMapScreen> screen = waitForScreen<SectorMapScreen>();
    ASSERT_TRUE(screen);
    RunFrames(2);
    EXPECT_EQ(screen->SceneNameLabel->Text, "Sector Map - Far");
    EXPECT_FALSE(screen->CenterOnPlayerButton->Interactable);
    ASSERT_TRUE(screen->InactiveSectorNote);
    EXPECT_TRUE(screen->InactiveSectorNote->IsActiveSelf()) << "an empty map says why it is empty";
    EXPECT_THAT(screen->SectorMap->GetViewWorldPosition(), IsNear(far->GetTransform().GetPosition(), 1.0))
        << "a sector without the player's ship is seen from its middle";
    // Without this the loop below would pass on a map that drew nothing at all.
    ASSERT_FALSE(screen->SectorMap->GetItems().empty());
    for (const Ref<SectorMapItem>& item : screen->SectorMap->GetItems())
        EXPECT_TRUE(item.As<SectorMapGridLineItem>()) << "an item other than the grid on another sector's map";
}

TEST_F(MapScreens, TheZoomStaysWithinItsLimitsKeepsTheViewAndRunsOnTheRealClockWhilePaused) {
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMapZoomer& zoomer = *screen->Zoomer;
    SectorMap& map = *screen->SectorMap;
    struct Case {
        float asked, expected;
    };
    // A zoom asked for below or above the range ends at the nearer limit, and one inside it is
    // taken as it is.
    for (const Case& zoom : {Case{-5, zoomer.MinZoom}, Case{0.5f, 0.5f}, Case{1000, zoomer.MaxZoom}}) {
        zoomer.SetZoomLevel(zoom.asked);
        EXPECT_FLOAT_EQ(map.WorldToScreenConversion, zoom.expected) << "asked for " << zoom.asked;
    }

    zoomer.SetZoomLevel(0.5f);
    const Vec3 view = map.GetViewWorldPosition();
    // Halving the zoom must leave the world point in the middle of the view where it was.
    zoomer.SetZoomLevel(0.25f);
    EXPECT_THAT(map.GetViewWorldPosition(), IsNear(view, 1e-6));

    zoomer.SetMinZoom();
    // With the game clock stopped, a zoom that counted game time would not move at all.
    Time::SetScale(0);
    zoomer.ZoomInButton->OnPointerDown(0, {});
    RunSeconds(1);
    zoomer.ZoomInButton->OnPointerUp(0, {});
    // Holding the button for one second adds one second's worth of ChangeZoomRate to the minimum.
    // The tolerance leaves room for time being counted in whole frames.
    EXPECT_NEAR(map.WorldToScreenConversion, zoomer.MinZoom + zoomer.ChangeZoomRate, 0.05);
}

TEST_F(MapScreens, TheViewsWorldPositionIsThePointInTheMiddleOfTheViewWhereverTheViewIsPanned) {
    // The stopped clock keeps the ships from moving between the moment the view is set and the
    // check.
    Time::SetScale(0);
    // Off the sector's centre on both axes, so that a position mirrored through the centre lies far from it.
    const Vec3 centre = player->GetSector()->GetTransform().GetPosition();
    // A position mirrored through the centre would come out at (-900, 0, 600) from it, about 2163
    // units from the ship, far outside the tolerance of 1.
    player->GetTransform().SetPosition(centre + Vec3(900, 0, -600));
    station->GetTransform().SetPosition(centre + Vec3(-700, 0, 400));
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    screen->Zoomer->SetZoomLevel(0.25f);
    screen->Refresh();
    RunFrames(4);
    const Rect view = map.MapScrollRect->GetWidget().GetScreenRect();

    map.CenterOnLocalUnit();
    RunFrames(4);
    EXPECT_THAT(map.GetViewWorldPosition(), IsNear(player->GetTransform().GetPosition(), 1.0))
        << "centred on the player's ship";

    map.SetViewWorldPosition(station->GetTransform().GetPosition());
    map.RepositionWidgets();
    RunFrames(4);
    const Ref<SectorMapUnitItem> stationItem = itemOf(map, *station);
    ASSERT_TRUE(stationItem);
    // The picture's place on screen is checked beside the getter's answer, because a setter and a
    // getter with the same mistake would agree with each other.
    EXPECT_THAT(pictureAt(*stationItem), IsNear(view.Centre(), 2.0)) << "the view is not on the station";
    EXPECT_THAT(map.GetViewWorldPosition(), IsNear(station->GetTransform().GetPosition(), 1.0));
}

TEST_F(MapScreens, ATapTargetsTheNearestLiveUnitWithinReachAndNeverAGoneOne) {
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    // The largest zoom spreads the units furthest apart on screen, which leaves fewer of them
    // within reach of one tap.
    screen->Zoomer->SetMaxZoom();
    RunFrames(2);
    const Ref<SectorMapUnitItem> station = itemOf(map, *this->station);
    ASSERT_TRUE(station);
    const Vec2 at = pictureAt(*station);
    // The reach itself is excluded: a tap 99 units from the station's picture finds it, one 100
    // units away does not.
    const float reach = 100;
    EXPECT_EQ(SectorMapUnitSelector::FindNearestItem(map.GetItems(), at + Vec2(-99, 0), reach), station);
    // A tap on the player's own ship never targets it.
    const Ref<SectorMapUnitItem> nearOwn =
        SectorMapUnitSelector::FindNearestItem(map.GetItems(), pictureAt(*itemOf(map, *player)), reach);
    // Another unit may lie within reach of the player's ship, so both no item and a different
    // unit's item are accepted.
    EXPECT_TRUE(!nearOwn || nearOwn->Unit != player);
    EXPECT_NE(SectorMapUnitSelector::FindNearestItem(map.GetItems(), at + Vec2(-100, 0), reach), station);

    // The items live until the next rebuild; a unit destroyed meanwhile is no target.
    Destroy(Ref<GameObject>(&this->station->GetGameObject()));
    // One frame lets the destruction take effect. The map is not refreshed here, as the point is
    // an item that outlives its unit.
    RunFrames(1);
    const Ref<SectorMapUnitItem> found = SectorMapUnitSelector::FindNearestItem(map.GetItems(), at, reach);
    EXPECT_TRUE(!found || found->Unit) << "a tap chose an item whose unit is gone";
}

TEST_F(MapScreens, AUnitKilledSinceTheLastRebuildIsNoTargetAndAPictureTapTargetsItsOwnUnit) {
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    screen->Zoomer->SetMaxZoom();
    RunFrames(2);
    const Ref<SectorMapUnitItem> stationItem = itemOf(map, *station);
    const Ref<SectorMapUnitItem> ownItem = itemOf(map, *player);
    ASSERT_TRUE(stationItem && ownItem);

    // The picture's own button: another unit becomes the target, the player's own ship never does.
    hud->SetCurrentTarget(nullptr);
    const Ref<SectorMapSelectableUnit> ownButton = ownItem->GetComponent<SectorMapSelectableUnit>();
    const Ref<SectorMapSelectableUnit> stationButton = stationItem->GetComponent<SectorMapSelectableUnit>();
    ASSERT_TRUE(ownButton && stationButton) << "the unit template carries no button of its own";
    ownButton->OnClick();
    EXPECT_FALSE(hud->GetCurrentTarget());
    stationButton->OnClick();
    EXPECT_EQ(hud->GetCurrentTarget(), station);

    // Killed but not yet taken away: its item is still on the map, but a tap on it finds nothing there.
    const Vec2 at = pictureAt(*stationItem);
    station->GetDestructable()->Kill();
    // Makes sure the case is the intended one: the unit object still exists but counts as
    // destroyed. No frame runs after Kill, so neither the unit nor its item has been taken away
    // yet.
    ASSERT_TRUE(stationItem->Unit && stationItem->Unit->IsDestroyed());
    const Ref<SectorMapUnitItem> found = SectorMapUnitSelector::FindNearestItem(map.GetItems(), at, 100);
    // Another live unit near the tap may be chosen, so just the killed station's item is ruled
    // out.
    EXPECT_NE(found, stationItem);
}

TEST_F(MapScreens, ZoomedFullyOutTheMapStillFillsItsViewAndCentresOnThePlayersShip) {
    Time::SetScale(0);
    player->GetTransform().SetPosition(player->GetSector()->GetTransform().GetPosition() + Vec3(2500, 0, -1200));
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    // Far enough out that the whole sector is smaller than the view on any display.
    screen->Zoomer->MinZoom = 0.02f;
    screen->Zoomer->SetMinZoom();
    RunFrames(2);
    const Rect view = map.MapScrollRect->GetWidget().GetScreenRect();
    // The sector's drawn width is its diameter times the zoom: a radius of 5000 at 0.02 gives 200
    // units. If that filled the view, the size checks below would pass without the map having been
    // enlarged.
    ASSERT_LT(2 * map.GetMapWorldRadius() * map.WorldToScreenConversion, view.width) << "the fixture tests nothing";
    EXPECT_GE(map.MapAreaTransform->Size.x, view.width);
    EXPECT_GE(map.MapAreaTransform->Size.y, view.height);

    // The player's ship lies far off the sector's centre; the view still comes to rest on it, and a zoom keeps it
    // there.
    const Ref<SectorMapUnitItem> own = itemOf(map, *player);
    ASSERT_TRUE(own);
    // Raises the button's event instead of calling the map, so the wiring from the button to the
    // centring is tested too.
    screen->CenterOnPlayerButton->Clicked.Raise(MouseButton::Left);
    RunFrames(4);
    EXPECT_THAT(pictureAt(*own), IsNear(view.Centre(), 2.0));
    screen->Zoomer->SetZoomLevel(0.5f);
    RunFrames(4);
    EXPECT_THAT(pictureAt(*own), IsNear(view.Centre(), 2.0));
}

TEST_F(MapScreens, APlayersShipFlownOutPastTheMapsEdgeIsStillBroughtToTheMiddleOfTheView) {
    Time::SetScale(0);
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    const double radius = map.GetMapWorldRadius();
    // At 1.5 times the radius downward the ship is beyond the edge of the drawn sector, so
    // centring on it needs room outside the map's own circle.
    player->GetTransform().SetPosition(player->GetSector()->GetTransform().GetPosition() +
                                       Vec3(0.5 * radius, 0, -1.5 * radius));
    // The ship moved while the map was open, so the items are rebuilt before its own is looked up.
    screen->Refresh();
    RunFrames(4);
    const Ref<SectorMapUnitItem> own = itemOf(map, *player);
    ASSERT_TRUE(own);
    const Rect view = map.MapScrollRect->GetWidget().GetScreenRect();
    // The distance past the edge grows on screen with the zoom, so both ends of the range have to
    // leave enough room for centring.
    for (const float zoom : {screen->Zoomer->MinZoom, screen->Zoomer->MaxZoom}) {
        screen->Zoomer->SetZoomLevel(zoom);
        screen->CenterOnPlayerButton->Clicked.Raise(MouseButton::Left);
        RunFrames(4);
        EXPECT_THAT(pictureAt(*own), IsNear(view.Centre(), 2.0)) << "zoom " << zoom;
    }
}

TEST_F(MapScreens, TheWheelOverTheMapZoomsItAndDoesNotPanIt) {
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    SectorMapZoomer& zoomer = *screen->Zoomer;
    zoomer.SetZoomLevel(0.5f);
    map.CenterOnLocalUnit();
    RunFrames(4);
    const Rect view = map.MapScrollRect->GetWidget().GetScreenRect();
    const Ref<SectorMapUnitItem> own = itemOf(map, *player);
    ASSERT_TRUE(own);
    EXPECT_THAT(pictureAt(*own), IsNear(view.Centre(), 2.0)) << "the view is not on the player's ship";

    // The wheel acts on what lies under the pointer, so the pointer is moved over the map before
    // the wheel event is sent.
    Input::Push(PointerEvent{PointerEvent::Kind::Move, view.Centre()});
    Input::Push(WheelEvent{2});
    RunFrames(1);
    // Each notch adds a fixed amount: two up give 0.5 + 2 * rate, and one back down leaves 0.5 +
    // rate. A zoom by factors would not land on these values.
    EXPECT_NEAR(map.WorldToScreenConversion, 0.5f + 2 * zoomer.MouseWheelZoomRate, 1e-5);
    Input::Push(WheelEvent{-1});
    RunFrames(1);
    EXPECT_NEAR(map.WorldToScreenConversion, 0.5f + zoomer.MouseWheelZoomRate, 1e-5);
    RunFrames(4);
    EXPECT_THAT(pictureAt(*own), IsNear(view.Centre(), 2.0)) << "the wheel moved the view off the player's ship";

    // Beside the map, over the side panel, the wheel leaves the zoom alone.
    const float before = map.WorldToScreenConversion;
    // This point is 40 units right of the view's edge at the same height, so only the pointer's
    // place differs from the turns before.
    Input::Push(PointerEvent{PointerEvent::Kind::Move, {view.Max().x + 40, view.Centre().y}});
    Input::Push(WheelEvent{3});
    RunFrames(1);
    EXPECT_FLOAT_EQ(map.WorldToScreenConversion, before);
}

TEST_F(MapScreens, AZoomMovesTheMarksInItsOwnFrameAndBackAndADragRightAfterItMovesThemWithThePointer) {
    Time::SetScale(0);
    // The target is set before the map opens, so the marker has a unit to follow from the first
    // frame.
    hud->SetCurrentTarget(station.Get());
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    SectorMap& map = *screen->SectorMap;
    const Ref<SectorMapUnitItem> mark = itemOf(map, *station);
    const Ref<SectorMapCurrentTargetController> target =
        screen->GetGameObject().GetComponentInChildren<SectorMapCurrentTargetController>();
    ASSERT_TRUE(mark && target);
    const Widget& marker = *target->CurrentTargetSprite->GetComponent<Widget>();
    const Vec2 centre = map.MapScrollRect->GetWidget().GetScreenRect().Centre();
    // Positions are read anew at each call, because the checks compare the same mark before and
    // after a zoom or drag.
    const auto markAt = [&] { return pictureAt(*mark); };
    const auto markerAt = [&] { return marker.GetToScreen().origin; };
    // Runs exactly one frame, so whatever is read next is what the frame of the turn itself drew.
    // More frames here would hide a map that catches up late.
    const auto turnWheel = [&](double notches) {
        Input::Push(PointerEvent{PointerEvent::Kind::Move, centre});
        Input::Push(WheelEvent{notches});
        RunFrames(1);
    };
    // Drags the view from its middle in steps of one frame, and says where the mark was after each.
    const auto drag = [&](Vec2 step, int steps) {
        std::vector<Vec2> marks;
        Input::Push(PointerEvent{PointerEvent::Kind::Move, centre});
        Input::Push(PointerEvent{PointerEvent::Kind::Down, centre});
        RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // Each pointer position is reckoned from the start of the drag, so rounding doesn't
            // add up from step to step.
            Input::Push(PointerEvent{PointerEvent::Kind::Move, centre + step * i});
            RunFrames(1);
            marks.push_back(markAt());
        }
        // The release comes at the place of the last move, so it adds no movement of its own.
        Input::Push(PointerEvent{PointerEvent::Kind::Up, centre + step * steps});
        RunFrames(1);
        return marks;
    };

    // Off the player's ship, the point in the middle of the view is one that no unit marks.
    drag({-12, 9}, 4);
    RunFrames(4);
    const Vec2 before = markAt();
    EXPECT_THAT(markerAt(), IsNear(before, 1.0)) << "the marker is not on the target's picture";
    const double zoom = map.WorldToScreenConversion;
    turnWheel(3);
    const double ratio = map.WorldToScreenConversion / zoom;
    // A mark that failed to move has to miss its expected place clearly, so the zoom must more
    // than double.
    ASSERT_GT(ratio, 2) << "the fixture tests nothing";
    // Zooming keeps the middle of the view fixed and stretches distances from it: a mark at (30,
    // -10) from the middle goes to (75, -25) at a ratio of 2.5.
    const Vec2 zoomed = centre + (before - centre) * ratio;
    EXPECT_THAT(markAt(), IsNear(zoomed, 1.0)) << "the frame of the turn drew the map elsewhere";
    EXPECT_THAT(markerAt(), IsNear(zoomed, 1.0));
    turnWheel(-3);
    EXPECT_THAT(markAt(), IsNear(before, 1.0)) << "the wheel and back did not bring the mark back";
    EXPECT_THAT(markerAt(), IsNear(before, 1.0));

    // The drag starts straight after this turn with no frames to settle in, since a zoom still
    // being applied could shift the marks under the pointer.
    turnWheel(2);
    const Vec2 start = markAt();
    const Vec2 step{12, -10};
    const std::vector<Vec2> marks = drag(step, 5);
    // The first entry was taken after one step, hence i + 1: marks[0] is expected at start + (12,
    // -10) and marks[4] at start + (60, -50).
    for (int i = 0; i < static_cast<int>(marks.size()); ++i)
        EXPECT_THAT(marks[static_cast<std::size_t>(i)], IsNear(start + step * (i + 1), 1.0))
            << "the mark did not follow the pointer at step " << i + 1;
}

TEST_F(MapScreens, TheTargetPanelNamesTheTargetAndItsFactionAndTheMarkerIsNeverTooSmall) {
    const Ref<SectorMapScreen> screen = openSectorMap();
    ASSERT_TRUE(screen);
    const Ref<SectorMapCurrentTargetController> target =
        screen->GetGameObject().GetComponentInChildren<SectorMapCurrentTargetController>();
    ASSERT_TRUE(target);
    hud->SetCurrentTarget(nullptr);
    // The panel is read one frame after each change of target, which gives its controller the
    // chance to notice the new one.
    RunFrames(1);
    EXPECT_EQ(target->CurrentTargetLabel->Text, "[None]");
    EXPECT_FALSE(target->CurrentTargetFactionRoot->IsActiveSelf());

    hud->SetCurrentTarget(station.Get());
    RunFrames(1);
    EXPECT_EQ(target->CurrentTargetLabel->Text, UnitExtensions::GetFriendlyName(*station, false));
    EXPECT_TRUE(target->CurrentTargetFactionRoot->IsActiveSelf());
    EXPECT_EQ(target->CurrentTargetFactionLabel->Text, station->GetFaction()->GetLongNameElseShort());
    const Vec2 marker = target->CurrentTargetSprite->GetComponent<Widget>()->Size;
    EXPECT_GE(marker.x, target->MinTargetSpriteSize);

    // The station's faction line was showing just before, so this also checks that it is hidden
    // again and not merely absent from the start.
    hud->SetCurrentTarget(unitNamed("NearGate").Get());
    RunFrames(1);
    EXPECT_FALSE(target->CurrentTargetFactionRoot->IsActiveSelf()) << "a gate has no faction line";
}

TEST_F(MapScreens, TheUniverseMapDrawsKnownGatesAsOneLineOrAStubAndSurvivesARefresh) {
    const Ref<Sector> near = sectorNamed("Near");
    const Ref<Sector> far = sectorNamed("Far");
    ASSERT_TRUE(near && far);
    const Ref<Unit> nearGate = unitNamed("NearGate");
    const Ref<Unit> farGate = unitNamed("FarGate");
    discovery().DiscoverSector(*near);

    // An unknown gate draws nothing; a known one to a sector not yet found is a stub.
    Ref<UniverseMapUI> map = openUniverseMap();
    ASSERT_TRUE(map);
    // The holder contains sector nodes and links side by side, so a child without a node component
    // counts as a link. The lambda searches again at each call, as a refresh replaces the
    // children.
    auto links = [&] {
        std::vector<Ref<GameObject>> found;
        for (const Ref<GameObject>& child : map->ItemHolder->GetGameObject().GetChildren())
            if (!child->GetComponent<UniverseMapItemUI>())
                found.push_back(child);
        return found;
    };
    ASSERT_EQ(map->GetItems().size(), 1u);
    EXPECT_TRUE(links().empty());
    discovery().DiscoverUnit(nearGate.Get(), false);
    map->Refresh();
    ASSERT_EQ(links().size(), 1u);
    // The link's length is its widget's x size, which here is the fixed stub length and not a
    // distance between sectors.
    EXPECT_NEAR(links()[0]->GetComponent<Widget>()->Size.x, map->SceneConnectionStubLength, 0.5);

    // Both found and both gates known: one line of the full length, named from the first sector.
    discovery().DiscoverSector(*far);
    discovery().DiscoverUnit(farGate.Get(), false);
    map->Refresh();
    ASSERT_EQ(map->GetItems().size(), 2u);
    // The connection is known from both of its gates now, yet it has to be drawn once, and the
    // stub from before must be gone.
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links()[0]->GetName(), "Near to Far");
    const double full = (map->GetSceneLocalPosition(*far) - map->GetSceneLocalPosition(*near)).Length();
    // The drawn length is rounded to a whole unit, so the distance between the two nodes is
    // rounded the same way before comparing.
    EXPECT_NEAR(links()[0]->GetComponent<Widget>()->Size.x, std::round(full), 0.5);

    // Each refresh rebuilds every node; the selection and the player's node are the new ones, and the player's
    // sector alone is named in green.
    map->Refresh();
    RunFrames(1);
    // Fetched after the refresh, because a node kept from before it would no longer be the one on
    // the map.
    const Ref<UniverseMapItemUI> selected = map->GetCurrentItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Sector, near);
    EXPECT_EQ(map->GetPlayerUniverseMapItem(), selected);
    EXPECT_EQ(selected->NameLabel->color, Theme::Good);
    EXPECT_EQ(map->GetItems()[1]->NameLabel->color, Theme::Text);
    EXPECT_TRUE(map->SelectedSceneRoot->IsActiveSelf());
    EXPECT_EQ(map->SelectedSectorLabel->Text, "Near");
}

TEST_F(MapScreens, TheWaypointRouteIsDrawnInItsColourAndOtherLinksByTheLowerSecurity) {
    const Ref<Sector> near = sectorNamed("Near");
    const Ref<Sector> far = sectorNamed("Far");
    discovery().DiscoverSector(*near);
    discovery().DiscoverSector(*far);
    discovery().DiscoverUnit(unitNamed("NearGate").Get(), false);
    // The levels are set far apart and before the map opens. The lower one, 0.2, has to colour the
    // link even though the sector at its other end has 0.9.
    near->SecurityLevel = 0.9f;
    far->SecurityLevel = 0.2f;
    Ref<UniverseMapUI> map = openUniverseMap();
    ASSERT_TRUE(map);
    // Returns the first child that is not a node, which is enough here because the two sectors
    // share a single link.
    auto link = [&]() -> Ref<Image> {
        for (const Ref<GameObject>& child : map->ItemHolder->GetGameObject().GetChildren())
            if (!child->GetComponent<UniverseMapItemUI>())
                return child->GetComponent<Image>();
        return nullptr;
    };
    auto node = [&](const Sector& sector) -> Ref<UniverseMapItemUI> {
        for (const Ref<UniverseMapItemUI>& item : map->GetItems())
            if (item->Sector == &sector)
                return item;
        return nullptr;
    };
    ASSERT_TRUE(link() && node(*near) && node(*far));
    EXPECT_EQ(link()->color, engine->GetFactionHostilityColor(0.2f));
    // A link's widget is its length in x and its thickness in y, so this checks the width of the
    // line.
    EXPECT_NEAR(link()->GetComponent<Widget>()->Size.y, std::round(map->SceneConnectionWidthScale), 1e-9);
    EXPECT_EQ(node(*far)->Sprite.As<Image>()->color, engine->GetFactionHostilityColor(0.2f));

    // A waypoint in Far: the route runs Near to Far, drawn in the waypoint's colour and width; only Far, where
    // it ends, carries the waypoint's marker.
    PlayerWaypointPath& custom = *engine->WaypointController->CustomPath;
    custom.SetWaypoint(PlayerWaypoint::FromScenePosition(*far, far->GetTransform().GetPosition() + Vec3(100, 0, 0)));
    custom.UpdatePath(true);
    // The path has to exist before the refresh, or the map would have no route to draw and the
    // colour checks would fail for the wrong reason.
    ASSERT_TRUE(custom.HasValidPath());
    // Rebuilds the map with the route. The link and node lambdas then find the new objects.
    map->Refresh();
    RunFrames(1);
    ASSERT_TRUE(link());
    EXPECT_EQ(link()->color, custom.WaypointColor);
    EXPECT_NEAR(link()->GetComponent<Widget>()->Size.y, std::round(map->WaypointSceneConnectionWidthScale), 1e-9);
    EXPECT_EQ(node(*far)->Sprite.As<Image>()->color, custom.WaypointColor);
    const Ref<SectorPathIconsDisplay> farMarks = node(*far)->SectorPathIconsDisplay;
    const Ref<SectorPathIconsDisplay> nearMarks = node(*near)->SectorPathIconsDisplay;
    EXPECT_TRUE(farMarks->CustomPathIcon->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(farMarks->MissionPathIcon->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(nearMarks->CustomPathIcon->GetGameObject().IsActiveSelf()) << "a sector passed through is marked";
    // The marker takes the engine's colour for custom paths, while the route and the node take the
    // waypoint path's own colour.
    EXPECT_EQ(farMarks->CustomPathIcon.As<Image>()->color, engine->CustomPathColor);
}

TEST_F(MapScreens, TheUniverseMapCentresOnTheMiddleOfItsSectorsAndSizesItsHolderRoundThem) {
    const Ref<Sector> near = sectorNamed("Near");
    const Ref<Sector> far = sectorNamed("Far");
    near->MapPosition = {-500, 0, 0};
    far->MapPosition = {1500, 0, 1000};
    discovery().DiscoverSector(*near);
    discovery().DiscoverSector(*far);
    const Ref<UniverseMapUI> map = openUniverseMap();
    ASSERT_TRUE(map);
    // The middle is halfway between the two on each axis: (-500 + 1500) / 2 = 500 in x and (0 +
    // 1000) / 2 = 500 in z.
    EXPECT_THAT(map->GetWorldCenterMapPosition(), IsNear(Vec3(500, 0, 500), 1e-9));
    const Vec2 holder = map->ItemHolder->Size;
    const double k = map->ScenePositionScaleFactor;
    // The sectors span 1500 - (-500) = 2000 in x and 1000 in z. The span is scaled to map units,
    // and the gutter is added once on each side without scaling.
    EXPECT_NEAR(holder.x, 2000 * k + 2 * map->GutterSize, 1e-6);
    EXPECT_NEAR(holder.y, 1000 * k + 2 * map->GutterSize, 1e-6);
}

TEST_F(MapScreens, ASectorsNameMovesBesideItsNodeOffALinkThatRunsUnderItAndTakesOnlyTheRoomOfItsText) {
    const Ref<Sector> near = sectorNamed("Near");
    const Ref<Sector> far = sectorNamed("Far");
    // Far straight below Near: the link leaves Near downward, through the place under it, and reaches Far from above.
    near->MapPosition = {0, 0, 0};
    far->MapPosition = {0, 0, -250};
    for (const Ref<Sector>& sector : {near, far})
        discovery().DiscoverSector(*sector);
    // With both gates known the link is drawn in full from node to node, so it really crosses the
    // place under Near.
    for (const std::string_view gate : {"NearGate", "FarGate"})
        discovery().DiscoverUnit(unitNamed(gate).Get(), false);
    const Ref<UniverseMapUI> map = openUniverseMap();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->GetItems().size(), 2u);
    const Label& nearName = *map->GetItems()[0]->NameLabel;
    const Label& farName = *map->GetItems()[1]->NameLabel;
    ASSERT_EQ(nearName.Text, "Near");

    const Vec3 nearAt = nearName.GetTransform().GetLocalPosition();
    const double nearWidth = nearName.GetComponent<Widget>()->Size.x;
    // The name's inner edge must lie beyond half the link's thickness. A name 60 wide centred 50
    // to the side has that edge at 20, clear of a link 6 wide, which reaches 3.
    EXPECT_GT(std::abs(nearAt.x) - nearWidth / 2, map->SceneConnectionWidthScale / 2) << "Near's name lies on the link";
    EXPECT_THAT(farName.GetTransform().GetLocalPosition(), IsNear(map->DefaultLabelOffset, 1e-9))
        << "nothing lies under Far, so its name stays there";
    // The room reserved for a name should follow its text, since a box wider than the writing
    // would push names aside for no visible reason.
    EXPECT_LT(nearWidth, 100) << "a short name keeps the template's whole width";
}

TEST_F(MapScreens, AUniverseMapSmallerThanItsViewFillsItWithThePlayersSectorInTheMiddle) {
    const Ref<UniverseMapUI> map = openUniverseMap();
    ASSERT_TRUE(map);
    // Built while the view is still small, as when the map is refreshed before its first layout; then the view
    // takes its full size.
    Widget& viewWidget = map->MapScrollView->GetWidget();
    const Vec2 fullSize = viewWidget.Size;
    // The refresh runs against the smaller view, and no refresh follows the return to full size.
    // The map has to adapt its holder and its centring to the new size by itself.
    viewWidget.Size = fullSize - Vec2(400, 300);
    RunFrames(1);
    map->Refresh();
    viewWidget.Size = fullSize;
    RunFrames(4);
    // No sector is revealed in this test, so the one node is the sector known from the start.
    ASSERT_EQ(map->GetItems().size(), 1u);
    EXPECT_GE(map->ItemHolder->Size.x, viewWidget.GetRect().width);
    EXPECT_GE(map->ItemHolder->Size.y, viewWidget.GetRect().height);
    const Rect view = viewWidget.GetScreenRect();
    const Vec2 node = map->GetItems()[0]->GetComponent<Widget>()->GetToScreen().origin;
    EXPECT_THAT(node, IsNear(view.Centre(), 2.0));
}

TEST_F(MapScreens, AUniverseMapWithoutAKnownSectorIsEmptySelectsNothingAndSurvivesRefreshes) {
    // Done before the map opens, so its very first build already has no sector to place or select.
    discovery().DiscoveredSectorIds.Clear();
    const Ref<UniverseMapUI> map = openUniverseMap();
    ASSERT_TRUE(map);
    // The second round refreshes a map that is already empty, which must work as well as the
    // first.
    for (int refresh = 0; refresh < 2; ++refresh) {
        map->Refresh();
        RunFrames(1);
        EXPECT_TRUE(map->GetItems().empty());
        // Checks the holder's children as well as the item list, so that a link left without its
        // sectors would be noticed.
        EXPECT_TRUE(map->ItemHolder->GetGameObject().GetChildren().empty());
        EXPECT_FALSE(map->GetCurrentItem());
        EXPECT_FALSE(map->GetPlayerUniverseMapItem());
        EXPECT_FALSE(map->SelectedSceneRoot->IsActiveSelf());
    }
    // Nothing selected: the way to the sector map goes nowhere.
    map->ViewSectorMapButtonClick();
    RunFrames(2);
    EXPECT_EQ(UIScreenNavigator::GetInstance()->GetCurrentScreen(), map);
}

TEST_F(MapScreens, WithSelectionOffATappedSectorIsNotChosenAndNoneIsChosenForThePlayer) {
    discovery().DiscoverSector(*sectorNamed("Near"));
    discovery().DiscoverSector(*sectorNamed("Far"));
    const Ref<UniverseMapUI> map = openUniverseMap();
    ASSERT_TRUE(map);
    map->AllowSceneSelection = false;
    // Opening the map may already have selected the player's sector, so the map is rebuilt with
    // selection off before the check.
    map->Refresh();
    RunFrames(1);
    ASSERT_EQ(map->GetItems().size(), 2u);
    EXPECT_FALSE(map->GetCurrentItem());
    ASSERT_TRUE(map->GetItems()[1]->toggle) << "a node's toggle is not wired to it";
    // Switching the toggle on stands for the tap on the node.
    map->GetItems()[1]->toggle->SetOn(true);
    EXPECT_FALSE(map->GetCurrentItem());
    EXPECT_FALSE(map->SelectedSceneRoot->IsActiveSelf());

    // With selection on, a tapped sector is chosen and named.
    map->AllowSceneSelection = true;
    // The toggle is still on from the tap that was ignored. It is switched off first so that
    // switching it on is a change again.
    map->GetItems()[1]->toggle->SetOn(false);
    map->GetItems()[1]->toggle->SetOn(true);
    EXPECT_EQ(map->GetCurrentItem(), map->GetItems()[1]);
    EXPECT_EQ(map->SelectedSectorLabel->Text, map->GetItems()[1]->Sector->Name);
    EXPECT_TRUE(map->SelectedSceneRoot->IsActiveSelf());
}

TEST_F(MapScreens, SectorIconsShowWhatASectorHoldsAndNothingWithoutASector) {
    // The letters in the first line name the children below it, which is how each icon field gets
    // its image.
    const Ref<GameObject> object =
        SpawnYaml("SectorDisplayIcons: {AsteroidIconImage: A, PropertyImage: P, PlanetImage: L}\n"
                  "children:\n"
                  "  - {name: A, Widget: {}, Image: {}}\n"
                  "  - {name: P, Widget: {}, Image: {}}\n"
                  "  - {name: L, Widget: {}, Image: {}}\n");
    const Ref<SectorDisplayIcons> icons = object->GetComponent<SectorDisplayIcons>();
    // Refreshed before a sector is set, so the component has to cope with having none and hide the
    // three icons.
    icons->Refresh();
    EXPECT_FALSE(icons->AsteroidIconImage->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(icons->PropertyImage->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(icons->PlanetImage->GetGameObject().IsActiveSelf());

    // The player owns a ship in Near; it has no planet and no asteroid.
    icons->SetSector(sectorNamed("Near").Get());
    // SetSector is followed by an explicit Refresh before the icons are read. The sector holds one
    // of the three things, so an icon shown regardless of its own condition would fail.
    icons->Refresh();
    EXPECT_TRUE(icons->PropertyImage->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(icons->PlanetImage->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(icons->AsteroidIconImage->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace gatewake
