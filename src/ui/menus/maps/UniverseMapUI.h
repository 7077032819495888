#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "ui/framework/EngineScreenUI.h"

#include <optional>
#include <utility>
#include <vector>

namespace gatewake {

class Button;
class GamePlayer;
class GameObject;
class Graphic;
class Label;
class PlayerWaypointPath;
class ScrollView;
class Sector;
class SectorDisplayIcons;
class SectorPathIconsDisplay;
class Toggle;
class UniverseMapUI;
class Unit;
class Widget;

/// One sector on the universe map: its dot, its name, and the icons of what it holds.
class UniverseMapItemUI : public Component {
public:
    Ref<gatewake::Sector> Sector;
    Ref<Label> NameLabel;
    /// Coloured by the map.
    Ref<Graphic> Sprite;
    Ref<Toggle> toggle;
    Ref<gatewake::SectorDisplayIcons> SectorDisplayIcons;
    Ref<gatewake::SectorPathIconsDisplay> SectorPathIconsDisplay;

    void Describe(Fields& fields) override;

    Ref<gatewake::UniverseMapUI> GetUniverseMapUI() const { return universeMapUI; }
    void SetUniverseMapUI(gatewake::UniverseMapUI* map);

    void Refresh();
    void Reposition();
    Vec3 CalcLocalPosition() const;
    void OnToggleValueChanged(bool isOn);

private:
    void Awake() override;
    void Update() override;

    Ref<gatewake::UniverseMapUI> universeMapUI;
};

/// The discovered sectors and the gate links the player's faction knows, coloured by security or by the player's
/// route, with the player's sector named in green. A selected sector opens in the sector map.
class UniverseMapUI : public EngineScreenUI<> {
public:
    Ref<Widget> ItemHolder;
    Ref<ScrollView> MapScrollView;
    Ref<GameObject> ItemPrefab;
    /// A link between two discovered sectors, with its pivot at its start.
    Ref<GameObject> SceneConnectionPrefab;
    /// A link toward a sector not yet discovered.
    Ref<GameObject> SceneConnectionStubPrefab;
    Ref<GameObject> SelectedSceneRoot;
    Ref<Label> SelectedSectorLabel;
    Ref<Button> ViewSectorMapButton;
    bool AllowSceneSelection = false;
    bool UseSecurityColors = true;
    Color DefaultSceneColor = Color::White;
    Color DefaultSceneConnectionColor = Color::White;
    Vec3 DefaultLabelOffset{0, -50, 0};
    float GutterSize = 20;
    float ScenePositionScaleFactor = 1;
    float SceneConnectionStubLength = 80;
    float SceneConnectionWidthScale = 20;
    float WaypointSceneConnectionWidthScale = 20;
    /// Degrees added to every link's angle.
    float ConnectionRotationZFudge = 0;

    static constexpr float RadiansToDegrees = 57.29578f;

    void Describe(Fields& fields) override;

    Ref<UniverseMapItemUI> GetCurrentItem() const { return currentItem; }
    void SetCurrentItem(UniverseMapItemUI* item);
    Ref<UniverseMapItemUI> GetPlayerUniverseMapItem() const { return playerUniverseMapItem; }
    void SetPlayerUniverseMapItem(UniverseMapItemUI* item);
    Ref<GamePlayer> GetLocalPlayer() const;
    /// The nodes, in creation order.
    const std::vector<Ref<UniverseMapItemUI>>& GetItems() const { return items; }
    const std::vector<Ref<gatewake::Sector>>& GetSectorsToRender() const { return sectorsToRender; }
    Vec3 GetWorldCenterMapPosition() const { return worldCenterMapPosition; }

    Vec3 GetLocalPosition(const Vec3& universePosition) const;
    Vec3 GetSceneLocalPosition(const gatewake::Sector& sector) const;
    void CenterOnMapPosition(const Vec3& position);
    void CenterOnPlayerScene();
    /// Two consecutive navpoints of the path's route lie in the two sectors, either way round.
    static bool IsGateConnectionOnPlayerWaypointPath(const PlayerWaypointPath& path, const gatewake::Sector& scene1,
                                                     const gatewake::Sector& scene2);
    /// The custom path or any mission path of the player.
    bool IsGateConnectionOnPlayerWaypointPath(const gatewake::Sector& scene1, const gatewake::Sector& scene2) const;
    void ViewSectorMapButtonClick();

    void PopulateSceneItems();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    /// Frames for which a centring is given again while the view's range catches up with a rebuilt map.
    static constexpr int PendingCentreFrames = 3;
    /// The room a sector's name keeps round its text and from the node's picture.
    static constexpr double NamePadding = 4;
    static constexpr double NameSlack = 1.1;

    void applyPendingCentre();

    void refreshSelectedItem();
    void determinesCurrentPlayerSceneItem();
    void autoSelectItem();
    void populateScenesToRender();
    void updateWorldCenter();
    void createSceneConnections();
    void createSceneItems();
    /// Moves each sector's name to the place beside its node where it lies across the fewest links, nodes and names.
    void layOutNames();
    void updateItemHolderSize();
    void applyItemHolderSize();
    bool showSceneConnectionForGate(const Unit& gate) const;
    void setConnectionColor(Graphic& line, bool onPath, const gatewake::Sector& from, const gatewake::Sector& to);
    /// Stretches a link to its length and to the width of a link on the waypoint's path or of any other.
    void setConnectionScale(GameObject& link, double length, bool onPath) const;
    Color getConnectionColor(float securityLevel) const;
    Color getSceneColor(const gatewake::Sector& sector) const;

    std::vector<Ref<UniverseMapItemUI>> items;
    std::vector<Ref<gatewake::Sector>> sectorsToRender;
    Vec3 worldCenterMapPosition;
    Ref<UniverseMapItemUI> currentItem;
    Ref<UniverseMapItemUI> playerUniverseMapItem;
    /// Emptied with the map; the links live only as children of the holder.
    std::vector<Ref<GameObject>> sectorConnections;
    /// Where each link runs in the holder, start and end, for the names to keep clear of.
    std::vector<std::pair<Vec2, Vec2>> linkLines;
    /// The holder's size that the nodes and the gutter ask for; the view may make it larger.
    Vec2 nodesExtent;
    std::optional<Vec3> pendingCentre;
    int pendingFrames = 0;
};

} // namespace gatewake
