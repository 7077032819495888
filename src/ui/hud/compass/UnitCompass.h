#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/KeptFinds.h"
#include "ui/hud/compass/UnitCompassPoint.h"

#include <optional>
#include <vector>

namespace gatewake {

class Canvas;
class EngineWQD;
class GameObject;
class PlayerWaypointPath;
class SpeechModel;
class Unit;
class UnitCompassItem;

/// The flat ring of arrows round the player's unit, in the scene: each points at something that matters now (the
/// first waypoints, gates just discovered, the player's own ships and stations, and scanned units that are the
/// target, armed hostiles or speaking). The points are worked out afresh every frame.
class UnitCompass : public Component {
public:
    /// Seconds of game time for which a newly discovered jump gate gets an arrow.
    static constexpr double NewGateCompassSeconds = 10;

    /// The plane that carries the arrows.
    Ref<Canvas> canvas;
    /// Template of an arrow.
    Ref<UnitCompassItem> CompassItemTemplate;
    /// Hostile units that qualify get an arrow even on screen.
    bool AlwaysShowHostiles = true;
    /// Scale applied to every arrow.
    Vec3 CompassPointScale{1, 1, 1};
    /// How much the arrows grow with the unit's size.
    float CompassPointScalingMultiplier = 0.5f;
    /// Extra scale of the current target's and the waypoints' arrows.
    Vec3 CurrentTargetScaleMultiplier{2, 2, 2};
    /// Unit radius at which the size term equals `CompassPointScalingMultiplier`.
    float DefaultUnitRadius = 7.3f;
    /// Where the canvas sits, in the unit's own coordinates.
    Vec3 OffsetFromUnit;
    /// The unit that carries the ring; the HUD sets it.
    Ref<Unit> TargetUnit;
    /// Ring radius as a multiple of the unit's display radius.
    float UnitShieldRingRadiusMultiplier = 1.5f;

    void Describe(Fields& fields) override;

    /// The points of this frame.
    const std::vector<UnitCompassPoint>& GetCompassPoints() const { return compassPoints; }
    /// Every arrow made so far, in use or not.
    const std::vector<Ref<UnitCompassItem>>& GetActiveImages() const { return activeImages; }
    /// Works out the points and lays out the arrows; the frame hook calls it.
    void Refresh();

private:
    void Start() override;
    void LateUpdate() override;

    /// Adds the first navpoint of the path, and gives its target object, which gets no second arrow.
    void addPointForWaypoint(const Vec3& scale, PlayerWaypointPath* path, bool isMissionPath,
                             Ref<GameObject>& sceneObject);
    void addJumpGates();
    void addPlayerOwnedShipsAndStations();
    void addCompassPointIfOwned(Unit* unit);
    void addScannedTargets();
    bool shouldShowCompassPointForUnit(const Unit& unit) const;
    void showCompassPointForUnit(const Unit& unit, bool isGate);
    bool unitIsSpeaking(const Unit& unit) const;
    bool isExcluded(const Unit& unit) const;
    bool isInScreen(const Vec3& worldPosition) const;
    void refreshImages();
    void hideFrom(std::size_t first);

    Ref<EngineWQD> engine;
    /// The HUD's, as this frame's points are worked out.
    Ref<Unit> currentTarget;
    Ref<SpeechModel> speechModel;
    std::vector<UnitCompassPoint> compassPoints;
    std::vector<Ref<UnitCompassItem>> activeImages;
    Vec3 defaultScale{1, 1, 1};
    Vec3 currentTargetScale{1, 1, 1};
    Ref<GameObject> excludedCustomObject;
    Ref<GameObject> excludedMissionObject;
    /// For each path, its first navpoint's target as a unit, cast once for each target it is given.
    RecordsByObject<KeptCast<Unit>> waypointUnits;
};

} // namespace gatewake
