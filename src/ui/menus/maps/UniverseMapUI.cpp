/*
 * Draws the discovered sectors as nodes joined by links and lets the player pick one to open its
 * own map. A refresh throws away the old objects and builds everything anew: sectors to show,
 * their common middle, links, nodes, names and the size of the holder, each step using what the
 * earlier ones left. Then it marks the player's sector, selects a node and centres the view. A
 * UniverseMapItemUI asks the map for its place and reports its toggle back through SetCurrentItem.
 * Size and centring are applied again in later frames, because the view may be laid out after the
 * build.
 */
#include "ui/menus/maps/UniverseMapUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/scene/Fields.h"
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
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/maps/MapLabelLayout.h"
#include "ui/menus/maps/MapScrolling.h"
#include "ui/menus/maps/SectorIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(UniverseMapItemUI);
GATEWAKE_COMPONENT(UniverseMapUI);

void ScreenNavigatorExtensions::ShowUniverseMapScreen(UIScreenNavigator& /*uiController*/) {
    // The setup function is empty because this screen finds what it shows by itself, from the
    // engine and the local player.
    MenuNavigation::Open<UniverseMapUI>({});
}

namespace {

// Null when any link of the chain is missing. The callers that hold a player's discovery to be
// null treat everything as undiscovered.
Ref<FactionDiscovery> discoveryOf(const GamePlayer* player) {
    const Ref<Faction> faction = player ? player->GetFaction() : nullptr;
    return faction ? faction->GetDiscovery() : nullptr;
}

/// The same key for {a, b} and {b, a}.
std::pair<const void*, const void*> pairKey(const Sector& a, const Sector& b) {
    const void* first = &a;
    const void* second = &b;
    // Comparing unrelated pointers with a plain < has no order the language promises; std::less
    // gives a total one, so the pair comes out the same whichever sector is named first.
    return std::less<const void*>()(first, second) ? std::pair(first, second) : std::pair(second, first);
}

void setSize(GameObject& object, Vec2 size) {
    if (const Ref<Widget> widget = object.GetComponent<Widget>())
        widget->Size = size;
}

} // namespace

// ---- Nodes ----

void UniverseMapItemUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("NameLabel", NameLabel, Optional);
    fields("Sprite", Sprite, Optional);
    fields("Toggle", toggle, Optional);
    fields("SectorDisplayIcons", SectorDisplayIcons, Optional);
    fields("SectorPathIconsDisplay", SectorPathIconsDisplay, Optional);
}

void UniverseMapItemUI::SetUniverseMapUI(gatewake::UniverseMapUI* map) {
    universeMapUI = map;
}

void UniverseMapItemUI::Awake() {
    if (toggle)
        toggle->ValueChanged.Subscribe(*this, [this](bool isOn) { OnToggleValueChanged(isOn); });
}

void UniverseMapItemUI::Update() {
    // Refresh leaves this display out, so this is where it gets its sector, from the first frame
    // on.
    if (SectorPathIconsDisplay)
        SectorPathIconsDisplay->SetSector(Sector.Get());
}

void UniverseMapItemUI::Refresh() {
    Reposition();
    if (NameLabel)
        NameLabel->Text = Sector ? Sector->Name : "";
    if (SectorDisplayIcons) {
        // The sector goes in first, since the three images are refreshed for the sector the icons
        // hold.
        SectorDisplayIcons->SetSector(Sector.Get());
        SectorDisplayIcons->RefreshAsteroidImage();
        SectorDisplayIcons->RefreshPropertyImage();
        SectorDisplayIcons->RefreshPlanetImage();
    }
}

void UniverseMapItemUI::Reposition() {
    if (!Sector)
        return;
    GetTransform().SetLocalPosition(CalcLocalPosition());
    // This puts the name back at its default place. The map's layOutNames moves it afterwards, so
    // a later Refresh or Reposition of a single node would undo that layout.
    if (NameLabel && universeMapUI)
        NameLabel->GetTransform().SetLocalPosition(universeMapUI->DefaultLabelOffset);
}

Vec3 UniverseMapItemUI::CalcLocalPosition() const {
    // Both the map and the sector must be set before this gives a real place; without either, the
    // node lands on the holder's origin.
    return universeMapUI && Sector ? universeMapUI->GetSceneLocalPosition(*Sector) : Vec3();
}

void UniverseMapItemUI::OnToggleValueChanged(bool isOn) {
    // Switching off is ignored: SetCurrentItem itself switches the old node off when another is
    // chosen, and taking that as a choice would disturb the change under way.
    if (isOn && universeMapUI && universeMapUI->AllowSceneSelection)
        universeMapUI->SetCurrentItem(this);
}

// ---- The map ----

void UniverseMapUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("ItemHolder", ItemHolder, Optional);
    fields("MapScrollView", MapScrollView, Optional);
    fields("ItemPrefab", ItemPrefab, Optional);
    fields("SceneConnectionPrefab", SceneConnectionPrefab, Optional);
    fields("SceneConnectionStubPrefab", SceneConnectionStubPrefab, Optional);
    fields("SelectedSceneRoot", SelectedSceneRoot, Optional);
    fields("SelectedSectorLabel", SelectedSectorLabel, Optional);
    fields("ViewSectorMapButton", ViewSectorMapButton, Optional);
    fields("AllowSceneSelection", AllowSceneSelection);
    fields("UseSecurityColors", UseSecurityColors);
    fields("DefaultSceneColor", DefaultSceneColor);
    fields("DefaultSceneConnectionColor", DefaultSceneConnectionColor);
    fields("DefaultLabelOffset", DefaultLabelOffset);
    fields("GutterSize", GutterSize);
    fields("ScenePositionScaleFactor", ScenePositionScaleFactor);
    fields("SceneConnectionStubLength", SceneConnectionStubLength);
    fields("SceneConnectionWidthScale", SceneConnectionWidthScale);
    fields("WaypointSceneConnectionWidthScale", WaypointSceneConnectionWidthScale);
    fields("ConnectionRotationZFudge", ConnectionRotationZFudge);
    fields.Operation("ViewSectorMap", [this] { ViewSectorMapButtonClick(); });
    fields.Operation("CenterOnPlayerScene", [this] { CenterOnPlayerScene(); });
}

void UniverseMapUI::awake() {
    EngineScreenUI::awake();
    // No node is chosen yet, so this hides the panel of the selected sector until one is.
    refreshSelectedItem();
    if (ViewSectorMapButton)
        ViewSectorMapButton->Clicked.Subscribe(*this, [this](MouseButton) { ViewSectorMapButtonClick(); });
}

Ref<GamePlayer> UniverseMapUI::GetLocalPlayer() const {
    const Ref<EngineWQD> engine = GetEng();
    return engine ? engine->GetLocalPlayer() : nullptr;
}

void UniverseMapUI::SetCurrentItem(UniverseMapItemUI* item) {
    if (currentItem == item)
        return;
    if (currentItem && currentItem->toggle)
        currentItem->toggle->SetOn(false);
    // The new item is stored before its toggle is switched on. Should the toggle report that
    // change, OnToggleValueChanged calls back into this method with the same item, and the test at
    // the top ends it there.
    currentItem = item;
    if (currentItem && currentItem->toggle)
        currentItem->toggle->SetOn(true);
    refreshSelectedItem();
}

void UniverseMapUI::SetPlayerUniverseMapItem(UniverseMapItemUI* item) {
    if (playerUniverseMapItem == item)
        return;
    // The old node's name gets its normal colour back before the reference moves on, so that one
    // name at most carries the player's colour.
    if (playerUniverseMapItem && playerUniverseMapItem->NameLabel)
        playerUniverseMapItem->NameLabel->color = Theme::Text;
    playerUniverseMapItem = item;
    if (playerUniverseMapItem && playerUniverseMapItem->NameLabel)
        playerUniverseMapItem->NameLabel->color = Theme::Good;
}

void UniverseMapUI::refreshSelectedItem() {
    if (SelectedSceneRoot)
        SelectedSceneRoot->SetActive(static_cast<bool>(currentItem));
    if (currentItem && currentItem->Sector && SelectedSectorLabel)
        SelectedSectorLabel->Text = currentItem->Sector->Name;
}

Vec3 UniverseMapUI::GetLocalPosition(const Vec3& universePosition) const {
    // The map is seen from above: the universe's x and z become the holder's x and y, and height
    // is dropped. With the middle at (10, 0, 20) and a scale of 2, a sector at (13, 5, 16) lands
    // at (6, -8, 0).
    return {(universePosition.x - worldCenterMapPosition.x) * ScenePositionScaleFactor,
            (universePosition.z - worldCenterMapPosition.z) * ScenePositionScaleFactor, 0};
}

Vec3 UniverseMapUI::GetSceneLocalPosition(const gatewake::Sector& sector) const {
    return GetLocalPosition(sector.MapPosition);
}

void UniverseMapUI::CenterOnMapPosition(const Vec3& position) {
    if (!ItemHolder)
        return;
    // The holder is moved, not the view, so the place is negated: a node at (6, -8) comes to the
    // middle when the holder stands at (-6, 8).
    const Vec3 local = -GetLocalPosition(position);
    if (!MapScrollView) {
        ItemHolder->GetTransform().SetLocalPosition(local);
        return;
    }
    // With a scroll view one attempt may come too early, before the view has its size, so the
    // offset is kept and set again over the next frames. A second call simply replaces the first
    // and starts the count afresh.
    pendingCentre = local;
    pendingFrames = PendingCentreFrames;
    applyPendingCentre();
}

void UniverseMapUI::applyPendingCentre() {
    if (!pendingCentre || !MapScrollView || !ItemHolder)
        return;
    MapScrolling::SetCentreOffset(*MapScrollView, ItemHolder->Size, {pendingCentre->x, pendingCentre->y});
    // The call from CenterOnMapPosition counts as the first of these frames. Once the count runs
    // out the offset is dropped, for as long as it is kept it overrides any panning.
    if (--pendingFrames <= 0)
        pendingCentre.reset();
}

void UniverseMapUI::update() {
    EngineScreenUI::update();
    // The size comes before the centring, because the scroll offset is worked out from the
    // holder's size.
    applyItemHolderSize();
    applyPendingCentre();
}

void UniverseMapUI::CenterOnPlayerScene() {
    const Ref<EngineWQD> engine = GetEng();
    if (const Ref<gatewake::Sector> sector = engine ? engine->GetLocalPlayerScene() : nullptr)
        CenterOnMapPosition(sector->MapPosition);
}

bool UniverseMapUI::IsGateConnectionOnPlayerWaypointPath(const PlayerWaypointPath& path, const gatewake::Sector& scene1,
                                                         const gatewake::Sector& scene2) {
    if (!path.HasValidPath())
        return false;
    const std::vector<WorldNavpoint>& route = path.GetWaypoints();
    // A link is on the route when its two sectors follow each other directly, in either direction.
    // For a route A, B, C the links A to B and C to B count, while A to C does not. Writing i + 1
    // < size keeps an empty route from wrapping below zero.
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const Ref<gatewake::Sector> from = route[i].GetTargetScene();
        const Ref<gatewake::Sector> to = route[i + 1].GetTargetScene();
        if ((from == &scene1 && to == &scene2) || (from == &scene2 && to == &scene1))
            return true;
    }
    return false;
}

bool UniverseMapUI::IsGateConnectionOnPlayerWaypointPath(const gatewake::Sector& scene1,
                                                         const gatewake::Sector& scene2) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<PlayerWaypointController> waypoints = engine ? engine->WaypointController : nullptr;
    if (!waypoints)
        return false;
    // The player's custom path and the mission paths count alike for the answer; it is
    // setConnectionColor that tells them apart.
    if (waypoints->CustomPath && IsGateConnectionOnPlayerWaypointPath(*waypoints->CustomPath, scene1, scene2))
        return true;
    return std::ranges::any_of(waypoints->GetMissionPaths(), [&](const Ref<PlayerWaypointPath>& path) {
        return path && IsGateConnectionOnPlayerWaypointPath(*path, scene1, scene2);
    });
}

void UniverseMapUI::ViewSectorMapButtonClick() {
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (!currentItem || !currentItem->Sector || !navigator)
        return;
    ScreenNavigatorExtensions::ShowSectorMapScreen(*navigator, *currentItem->Sector);
}

// ---- Refresh ----

void UniverseMapUI::refresh() {
    EngineScreenUI::refresh();
    if (!GetEng())
        return;
    // The rebuild ends every node: neither reference may outlive it, or the next refresh would touch a gone node.
    SetCurrentItem(nullptr);
    SetPlayerUniverseMapItem(nullptr);
    PopulateSceneItems();
    refreshSelectedItem();
    if (currentItem && std::ranges::find(items, currentItem) == items.end())
        SetCurrentItem(nullptr);
    // The player's node is found before the selection, which prefers it, and the centring comes
    // last, as it needs the middle that PopulateSceneItems worked out.
    determinesCurrentPlayerSceneItem();
    autoSelectItem();
    CenterOnPlayerScene();
}

void UniverseMapUI::determinesCurrentPlayerSceneItem() {
    const Ref<GamePlayer> player = GetLocalPlayer();
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    const Ref<gatewake::Sector> sector = person ? person->GetSector() : nullptr;
    UniverseMapItemUI* found = nullptr;
    // The player's sector has a node only if it is discovered; otherwise `found` stays null and no
    // name is marked.
    if (sector)
        for (const Ref<UniverseMapItemUI>& item : items)
            if (item && item->Sector == sector) {
                found = item.Get();
                break;
            }
    SetPlayerUniverseMapItem(found);
}

void UniverseMapUI::autoSelectItem() {
    // An existing choice is kept. Otherwise the player's node is taken, or the first one if the
    // player's sector is not on the map; an empty map leaves nothing selected.
    if (currentItem || !AllowSceneSelection)
        return;
    if (playerUniverseMapItem)
        SetCurrentItem(playerUniverseMapItem.Get());
    else if (!items.empty())
        SetCurrentItem(items.front().Get());
}

void UniverseMapUI::PopulateSceneItems() {
    // The lists are emptied before the test for the holder and the engine, so that even a refresh
    // that can build nothing leaves no nodes of the last build in them.
    sectorConnections.clear();
    linkLines.clear();
    items.clear();
    if (ItemHolder)
        VarnObjectHelper::DestroyChildren(ItemHolder->GetGameObject(), true);
    if (!ItemHolder || !GetEng())
        return;
    // The order is fixed by what each step reads: places need the middle, the layout of names
    // needs the links' lines and the nodes, and the holder's size needs the nodes' places.
    populateScenesToRender();
    updateWorldCenter();
    createSceneConnections();
    createSceneItems();
    layOutNames();
    updateItemHolderSize();
}

void UniverseMapUI::populateScenesToRender() {
    sectorsToRender.clear();
    const Ref<FactionDiscovery> discovery = discoveryOf(GetLocalPlayer().Get());
    // Without a local player, a faction or its discovery the list stays empty, and the map with
    // it.
    if (!discovery)
        return;
    for (const Ref<gatewake::Sector>& sector : GetEng()->GetSectors())
        if (sector && discovery->IsSectorDiscovered(*sector))
            sectorsToRender.push_back(sector);
}

void UniverseMapUI::updateWorldCenter() {
    // With no sectors the extremes below would keep their starting values and give a senseless
    // middle, so the former one is kept.
    if (sectorsToRender.empty())
        return;
    double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
    double minZ = minX, maxZ = maxX;
    for (const Ref<gatewake::Sector>& sector : sectorsToRender) {
        minX = std::min(minX, sector->MapPosition.x);
        maxX = std::max(maxX, sector->MapPosition.x);
        minZ = std::min(minZ, sector->MapPosition.z);
        maxZ = std::max(maxZ, sector->MapPosition.z);
    }
    // This is the middle of the box around the sectors, not their average: x values of 0, 1 and 10
    // give 5. The outermost nodes thus lie equally far from the holder's origin on both sides,
    // which updateItemHolderSize profits from.
    worldCenterMapPosition = {(minX + maxX) / 2, 0, (minZ + maxZ) / 2};
}

bool UniverseMapUI::showSceneConnectionForGate(const Unit& gate) const {
    const Ref<GamePlayer> player = GetLocalPlayer();
    if (!player)
        return true;
    const Ref<FactionDiscovery> discovery = discoveryOf(player.Get());
    // With a player, it is the gate itself that must be discovered; knowing the sector it stands
    // in is not enough.
    return discovery && discovery->IsUnitDiscovered(gate);
}

void UniverseMapUI::createSceneConnections() {
    const Ref<FactionDiscovery> discovery = discoveryOf(GetLocalPlayer().Get());
    std::set<std::pair<const void*, const void*>> drawn;
    for (const Ref<gatewake::Sector>& from : sectorsToRender) {
        for (const SceneNeighbor& neighbor : from->GetNeighbors()) {
            const Ref<Unit> gate = neighbor.ConnectingGate ? neighbor.ConnectingGate->GetUnit() : nullptr;
            if (!neighbor.sector || !gate || !showSceneConnectionForGate(*gate))
                continue;
            // Neighbours usually name each other, so the pair is noted to draw the link once. It
            // is noted after the gate test on purpose: if the gate on A's side is undiscovered but
            // the one on B's side is known, the link is still drawn when B's turn comes.
            if (!drawn.insert(pairKey(*from, *neighbor.sector)).second)
                continue;
            const gatewake::Sector& to = *neighbor.sector;
            // `from` is discovered by the choice of sectors, so an undiscovered end can only be
            // `to`. The link is then a stub that starts at the known node and points towards the
            // other without reaching it.
            const bool toDiscovered = discovery && discovery->IsSectorDiscovered(to);
            const Ref<GameObject> linkTemplate = toDiscovered ? SceneConnectionPrefab : SceneConnectionStubPrefab;
            if (!linkTemplate)
                continue;
            const Ref<GameObject> link = Instantiate(linkTemplate, Ref<GameObject>(&ItemHolder->GetGameObject()));
            link->SetActive(true);
            const Vec3 start = GetSceneLocalPosition(*from);
            const Vec3 end = GetSceneLocalPosition(to);
            // The angle is taken from the places on the map, not in the universe: from (0, 0) to
            // (10, 10) it is 45 degrees. The fudge is added to the picture's rotation alone; the
            // line kept for the layout uses the plain angle.
            const double angle = std::atan2(end.y - start.y, end.x - start.x);
            link->GetTransform().SetLocalPosition(start);
            link->GetTransform().SetLocalRotation(
                Quat::Euler({0, 0, angle * RadiansToDegrees + ConnectionRotationZFudge}));
            link->GetTransform().SetLocalScale({1, 1, 1});
            link->SetName(Format("{0} to {1}", from->Name, to.Name));

            const bool onPath = IsGateConnectionOnPlayerWaypointPath(*from, to);
            if (const Ref<Graphic> line = link->GetComponentInChildren<Graphic>())
                setConnectionColor(*line, onPath, *from, to);
            // A full link spans the distance between the nodes, such as 50 from (0, 0) to (30,
            // 40); a stub has a fixed length whatever the distance.
            const double length = toDiscovered ? (end - start).Length() : SceneConnectionStubLength;
            setConnectionScale(*link, length, onPath);
            const Vec2 from2{start.x, start.y};
            // The length is rounded just as setConnectionScale rounds it, so that the names avoid
            // the link as it is drawn.
            linkLines.emplace_back(from2, from2 + Vec2(std::cos(angle), std::sin(angle)) * std::round(length));
        }
    }
}

void UniverseMapUI::setConnectionScale(GameObject& link, double length, bool onPath) const {
    const double width = onPath ? WaypointSceneConnectionWidthScale : SceneConnectionWidthScale;
    setSize(link, {std::round(length), std::round(width)});
}

Color UniverseMapUI::getConnectionColor(float securityLevel) const {
    const Ref<EngineWQD> engine = GetEng();
    return engine ? engine->GetFactionHostilityColor(securityLevel) : DefaultSceneConnectionColor;
}

void UniverseMapUI::setConnectionColor(Graphic& line, bool onPath, const gatewake::Sector& from,
                                       const gatewake::Sector& to) {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<PlayerWaypointController> waypoints = engine ? engine->WaypointController : nullptr;
    Color color = DefaultSceneConnectionColor;
    // Only a custom path brings its own colour. A link on a mission path with no custom path set
    // is drawn in the width for a route but takes the security or default colour.
    if (onPath && waypoints && waypoints->CustomPath)
        color = waypoints->CustomPath->WaypointColor;
    else if (UseSecurityColors)
        color = getConnectionColor(std::min(from.SecurityLevel, to.SecurityLevel));
    GraphicExtensions::SetColor(line, color);
}

Color UniverseMapUI::getSceneColor(const gatewake::Sector& sector) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<PlayerWaypointController> waypoints = engine ? engine->WaypointController : nullptr;
    // As with the links, the custom path's colour goes before the security colour, and that before
    // the default.
    if (waypoints && waypoints->CustomPath && SectorExtensions::IsOnPlayerWaypointPath(sector))
        return waypoints->CustomPath->WaypointColor;
    return UseSecurityColors ? getConnectionColor(sector.SecurityLevel) : DefaultSceneColor;
}

void UniverseMapUI::createSceneItems() {
    // The links are already made by now, so a missing prefab leaves a map of links without nodes,
    // and the log tells why.
    if (!ItemPrefab) {
        Log::Error("Cannot create scene items. ItemPrefab not assigned");
        return;
    }
    const Ref<ToggleGroup> group = ItemHolder->GetComponent<ToggleGroup>();
    for (const Ref<gatewake::Sector>& sector : sectorsToRender) {
        const Ref<GameObject> node = Instantiate(ItemPrefab, Ref<GameObject>(&ItemHolder->GetGameObject()));
        node->SetActive(true);
        const Ref<UniverseMapItemUI> item = node->GetComponent<UniverseMapItemUI>();
        if (!item)
            continue;
        // The map and the sector are set before Refresh, which reads both to place the node and
        // fill in its name.
        item->SetUniverseMapUI(this);
        item->Sector = sector;
        item->Refresh();
        node->SetName(sector->Name);
        node->GetTransform().SetLocalScale({1, 1, 1});
        item->Refresh();
        // A group on the holder is optional; without one, SetCurrentItem still switches the former
        // node off.
        if (item->toggle && group)
            item->toggle->SetGroup(group);
        if (item->Sprite)
            GraphicExtensions::SetColor(*item->Sprite, getSceneColor(*sector));
        items.push_back(item);
    }
}

namespace {

/// The box of a node's part, in the holder, when the part is there at all.
std::optional<MapLabelLayout::Box> partBox(const Vec3& node, const Component* part) {
    const Ref<Widget> widget = part ? part->GetComponent<Widget>() : nullptr;
    if (!widget)
        return std::nullopt;
    // A part's place counts from its node, and the node's scale is 1, so the two simply add up: a
    // node at (100, 50) with a part at (0, -20) gives a box around (100, 30).
    const Vec3 at = node + widget->GetTransform().GetLocalPosition();
    return MapLabelLayout::Box{{at.x, at.y}, widget->Size};
}

/// The marks of what a sector holds, when it holds any of them.
std::optional<MapLabelLayout::Box> iconsBox(const Vec3& node, const SectorDisplayIcons* icons) {
    if (!icons)
        return std::nullopt;
    // Icons that are switched off take up no room, so a sector with nothing to mark leaves the
    // space free for names.
    const bool anyShown = std::ranges::any_of(
        std::array{icons->AsteroidIconImage.Get(), icons->PropertyImage.Get(), icons->PlanetImage.Get()},
        [](const Image* icon) { return icon && icon->GetGameObject().IsActiveSelf(); });
    return anyShown ? partBox(node, icons) : std::nullopt;
}

} // namespace

void UniverseMapUI::layOutNames() {
    MapLabelLayout layout;
    // Two passes are needed: the marks of every node and the lines of every link must be in the
    // layout before the first name is placed, or an early name could come to stand on a later
    // node.
    for (const Ref<UniverseMapItemUI>& item : items) {
        const Vec3 node = item->GetTransform().GetLocalPosition();
        // The waypoint marks show seldom and are small: a name beside the node stands clear of them instead.
        for (const std::optional<MapLabelLayout::Box>& box :
             {partBox(node, item->Sprite.Get()), iconsBox(node, item->SectorDisplayIcons.Get())})
            if (box)
                layout.AddMark(*box);
    }
    // The wider of the two widths is taken for every link, whether or not it is on a route, so the
    // names keep clear of either.
    for (const auto& [from, to] : linkLines)
        layout.AddLine(from, to, std::max(SceneConnectionWidthScale, WaypointSceneConnectionWidthScale));

    for (const Ref<UniverseMapItemUI>& item : items) {
        const Ref<Label> name = item->NameLabel;
        const Ref<Widget> widget = name ? name->GetComponent<Widget>() : nullptr;
        if (!widget)
            continue;
        // A name is as wide as its text, up to the width its template gives it, so that it can stand beside the node
        // as well as under it. The text is measured at one pixel a unit; drawn at the display's scale its glyphs may
        // take a little more room, which the slack leaves them.
        const double text = name->MeasurePreferred(-1, 1).x * NameSlack + NamePadding;
        // The template's width is an upper limit, the text's the wish: with a limit of 160, a text
        // that needs 90 gets 90 and one that needs 200 gets 160. The height stays as the template
        // has it.
        const Vec2 size{std::min(widget->Size.x, text), widget->Size.y};
        widget->Size = size;
        const Vec3 node = item->GetTransform().GetLocalPosition();
        const std::optional<MapLabelLayout::Box> dot = partBox(node, item->Sprite.Get());
        const std::optional<MapLabelLayout::Box> icons = iconsBox(node, item->SectorDisplayIcons.Get());
        const std::optional<MapLabelLayout::Box> paths = partBox(node, item->SectorPathIconsDisplay.Get());
        // Distance from the node's middle to the name's middle when they stand side by side. A dot
        // 20 wide, a name 80 wide and a padding of, say, 4 give 10 + 4 + 40 = 54. The right side
        // may need more, to clear the path icons.
        const double left = (dot ? dot->size.x / 2 : 0) + NamePadding + size.x / 2;
        const double right =
            std::max(left, (paths ? paths->centre.x - node.x + paths->size.x / 2 : 0) + NamePadding + size.x / 2);
        // Above the node a name clears the marks of what the sector holds; under it, it may also reach out to one side
        // from the node's middle, off a link that leaves straight down.
        const double above =
            icons ? icons->centre.y - node.y + icons->size.y / 2 + NamePadding + size.y / 2 : -DefaultLabelOffset.y;
        const double below = DefaultLabelOffset.y;
        // Offsets of the name's middle from the node, offered in this order: below, right, left,
        // above, then below again but reaching wholly to the right or to the left of the node's
        // middle.
        const std::array<Vec2, 6> offsets{
            Vec2{DefaultLabelOffset.x, below}, Vec2{right, 0},           Vec2{-left, 0}, Vec2{0, above},
            Vec2{size.x / 2, below},           Vec2{-size.x / 2, below},
        };
        const Vec2 offset = layout.Place({node.x, node.y}, size, offsets);
        // Replaces the default place that Refresh gave the name, which is why the layout runs
        // after the nodes are built.
        name->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    }
}

void UniverseMapUI::updateItemHolderSize() {
    double width = 0;
    double height = 0;
    for (const Ref<UniverseMapItemUI>& item : items) {
        const Vec3 position = item->GetTransform().GetLocalPosition();
        // Nodes are placed around the holder's middle, so the farthest one counts twice: nodes at
        // x = -40 and 40 with a gutter of 10 need 80 + 20 = 100. With no nodes the gutters alone
        // remain.
        width = std::max(width, 2 * std::abs(position.x));
        height = std::max(height, 2 * std::abs(position.y));
    }
    nodesExtent = {width + 2 * GutterSize, height + 2 * GutterSize};
    // Applied at once, so that the centring later in the same refresh already works with the new
    // size.
    applyItemHolderSize();
}

void UniverseMapUI::applyItemHolderSize() {
    if (!ItemHolder)
        return;
    // A map smaller than its view fills the view, so that it can sit in the middle of it. The view's size is known
    // only once it has been laid out, which may come after the map was built, so this follows it every frame.
    const Vec2 view = MapScrollView ? MapScrollView->GetWidget().GetRect().Size() : Vec2();
    // Each axis is settled by itself: nodes that need 300 by 900 in a view of 800 by 600 give a
    // holder of 800 by 900. With no scroll view the view counts as zero and the nodes' extent
    // stands.
    ItemHolder->Size = {std::max(nodesExtent.x, view.x), std::max(nodesExtent.y, view.y)};
}

} // namespace gatewake
