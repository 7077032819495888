/*
 * Rebuilds a list of points each frame and lays one arrow on the ring for each. Waypoints are
 * gathered first, because they record the objects that the later passes over gates, owned units
 * and scanned units must leave out. The layout then walks the list by index, reusing the arrows
 * made in earlier frames and hiding those left over. The current target, the speech model, the two
 * scales and the excluded objects are shared by the passes and hold for one frame, so they are set
 * before any point is added.
 */
#include "ui/hud/compass/UnitCompass.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/SceneObject.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetParts.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/compass/UnitCompassItem.h"
#include "ui/hud/targeting/HudAutoScanner.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitCompass);

namespace {

/// The radius that a class without display data is drawn at.
constexpr float FallbackUnitRadius = 10;

// Also sizes the ring, so a unit whose class lacks display data gets both its arrow scale and its
// ring radius from the fallback.
float displayRadius(const Unit& unit) {
    const UnitClass* unitClass = unit.GetUnitClass().Get();
    const UnitClassDisplayData* display = unitClass ? unitClass->DisplayData.Get() : nullptr;
    return display ? display->Radius : FallbackUnitRadius;
}

Vec3 scaleBy(const Vec3& a, const Vec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

} // namespace

void UnitCompass::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Canvas", canvas);
    fields("CompassItemTemplate", CompassItemTemplate);
    fields("AlwaysShowHostiles", AlwaysShowHostiles);
    fields("CompassPointScale", CompassPointScale);
    fields("CompassPointScalingMultiplier", CompassPointScalingMultiplier);
    fields("CurrentTargetScaleMultiplier", CurrentTargetScaleMultiplier);
    fields("DefaultUnitRadius", DefaultUnitRadius);
    fields("OffsetFromUnit", OffsetFromUnit);
    fields("UnitShieldRingRadiusMultiplier", UnitShieldRingRadiusMultiplier);
}

void UnitCompass::Start() {
    engine = EngineWQD::GetInstance();
}

void UnitCompass::LateUpdate() {
    Refresh();
}

void UnitCompass::Refresh() {
    // Without a main camera the points and arrows stay as the last frame left them.
    if (!GameController::FindMainCamera())
        return;
    if (!engine)
        engine = EngineWQD::GetInstance();
    // The HUD is an interface, which each reference to it looks up by type, so what the points need of it is read
    // once a frame.
    const HudScreen* hud = engine ? engine->GetHud().Get() : nullptr;
    currentTarget = hud ? hud->GetCurrentTarget() : nullptr;
    speechModel = hud ? hud->GetSpeechModel() : nullptr;
    // Cleared before the check below, so that a frame without a unit reports no points instead of
    // the last frame's.
    compassPoints.clear();
    excludedCustomObject = nullptr;
    excludedMissionObject = nullptr;
    const Unit* unit = TargetUnit.Get();
    // The passes below use `TargetUnit` and `engine` without checking them. This return vouches
    // for both, since a HUD can only have come from an engine.
    if (!unit || !unit->GetSector() || !hud) {
        hideFrom(0);
        return;
    }
    // Where the ship is drawn, part of the way through the last physics step, so the ring does not shake about it.
    if (canvas)
        canvas->GetTransform().SetPosition(unit->GetTransform().GetDrawPose().TransformPoint(OffsetFromUnit));
    // A unit of radius 14.6 with the default settings gives 1 + 0.5 * 14.6 / 7.3 = 2, so plain
    // arrows are scaled by 2 and those of the target and the waypoints by 4.
    const float sizeTerm = 1 + CompassPointScalingMultiplier * displayRadius(*unit) / DefaultUnitRadius;
    defaultScale = {sizeTerm, sizeTerm, sizeTerm};
    currentTargetScale = scaleBy(defaultScale, CurrentTargetScaleMultiplier);

    if (const PlayerWaypointController* waypoints = engine->WaypointController.Get()) {
        addPointForWaypoint(currentTargetScale, waypoints->CustomPath.Get(), false, excludedCustomObject);
        // Only the last mission path's object is kept out of the unit lists, as each path overwrites it.
        for (const Ref<PlayerWaypointPath>& path : waypoints->GetMissionPaths())
            addPointForWaypoint(currentTargetScale, path.Get(), true, excludedMissionObject);
    }
    addJumpGates();
    addPlayerOwnedShipsAndStations();
    addScannedTargets();
    refreshImages();
}

void UnitCompass::addPointForWaypoint(const Vec3& scale, PlayerWaypointPath* path, bool isMissionPath,
                                      Ref<GameObject>& sceneObject) {
    // Reset first, so that a path without a navpoint leaves no exclusion behind.
    sceneObject = nullptr;
    const std::optional<WorldNavpoint> navpoint = path ? path->GetFirstWaypoint() : std::nullopt;
    if (!navpoint)
        return;
    const SceneObject* target = navpoint->TargetSceneObject.Get();
    // Recorded before the sector check, so the object is kept out of the unit passes even when the
    // waypoint itself gets no arrow.
    sceneObject = target ? &target->GetGameObject() : nullptr;
    if (navpoint->GetTargetScene() != TargetUnit->GetSector())
        return;
    // The cast is kept by path and target, so a path that keeps its target does not repeat it each
    // frame.
    const Ref<Unit> targetUnit = waypointUnits.Of(*path).Of(navpoint->TargetSceneObject);
    // A waypoint on a unit takes the colour of that unit's standing towards the carrier; one on
    // empty space or on another kind of object takes a fixed colour.
    const Color color =
        targetUnit ? engine->GetFactionHostilityColor(targetUnit->GetFaction().Get(), TargetUnit->GetFaction().Get())
                   : engine->GetFactionHostilityColor(0.5f);
    UnitCompassPoint point;
    point.WorldPosition = navpoint->GetTargetPosition();
    point.Color = color;
    point.Scale = scale;
    point.RelatedPath = path;
    point.IsMissionWaypoint = isMissionPath;
    point.IsCustomWaypoint = !isMissionPath;
    compassPoints.push_back(point);
}

void UnitCompass::addJumpGates() {
    const Ref<Faction> faction = engine->GetLocalFaction();
    const Ref<Sector> sector = engine->GetActiveSector();
    const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : nullptr;
    const std::vector<Ref<Unit>>* gates = sector ? sector->GetUnitsByType(UnitType::JumpGate) : nullptr;
    if (!discovery || !gates)
        return;
    // A gate just found points the way for a moment; older finds are on the map.
    const double now = Time::Now();
    for (const Ref<Unit>& gate : *gates) {
        // The current target is left to the scanned units, where it is drawn at the larger scale.
        if (!gate || !gate->IsValidAndNotDestroyed() || isExcluded(*gate) || gate == currentTarget)
            continue;
        const std::optional<float> found = discovery->GetTimeOfDiscovery(*gate);
        // A gate found at 100 seconds has its arrow at 109.9 and loses it at 110. A gate with no
        // time of discovery gets none.
        if (found && now - static_cast<double>(*found) < NewGateCompassSeconds)
            showCompassPointForUnit(*gate, true);
    }
}

void UnitCompass::addPlayerOwnedShipsAndStations() {
    const Ref<Faction> faction = engine->GetLocalFaction();
    if (!faction)
        return;
    for (const UnitType type : {UnitType::Ship, UnitType::Station}) {
        const std::vector<Ref<Unit>>* units = faction->GetUnitsByType(type);
        if (!units)
            continue;
        for (const Ref<Unit>& unit : *units)
            addCompassPointIfOwned(unit.Get());
    }
}

void UnitCompass::addCompassPointIfOwned(Unit* unit) {
    if (!unit || !unit->IsValidAndNotDestroyed() || unit->GetSector() != engine->GetActiveSector())
        return;
    // The ship being flown is the centre of the ring, and a docked ship gets no arrow of its own.
    // As with gates, the current target is left to the scanned units.
    if (unit->IsPlayerCurrentUnit() || isExcluded(*unit) || unit->IsDocked() || unit == currentTarget)
        return;
    showCompassPointForUnit(*unit, false);
}

void UnitCompass::addScannedTargets() {
    const HudScreenUI* screen = HudScreenUI::GetInstance().Get();
    const HudAutoScanner* scanner = screen ? screen->AutoScanner.Get() : nullptr;
    if (!scanner)
        return;
    for (const Ref<Unit>& unit : scanner->GetScannedUnitCache())
        if (unit && !isExcluded(*unit) && shouldShowCompassPointForUnit(*unit))
            showCompassPointForUnit(*unit, false);
}

// Decides in two stages: whether the unit matters at all, and then whether it needs an arrow while
// it can be seen. A unit without a faction never counts as hostile here, so it qualifies only as
// the target or by speaking.
bool UnitCompass::shouldShowCompassPointForUnit(const Unit& unit) const {
    const Unit& carrier = *TargetUnit;
    if (&unit == &carrier || !unit.IsTargettable(carrier.GetFaction().Get()) || unit.GetSector() != carrier.GetSector())
        return false;
    const bool hostile = unit.GetFaction() && unit.IsHostileTo(&carrier);
    const UnitClass* unitClass = unit.GetUnitClass().Get();
    const bool isTarget = currentTarget == &unit;
    const bool armedHostile = unitClass && unitClass->IsArmed && hostile;
    if (!isTarget && !armedHostile && !unitIsSpeaking(unit))
        return false;
    // Applies to any hostile that got this far, so an unarmed hostile that is the target keeps its
    // arrow on screen too. All others have one only while out of view.
    if (hostile && AlwaysShowHostiles)
        return true;
    return !isInScreen(unit.GetTransform().GetPosition());
}

void UnitCompass::showCompassPointForUnit(const Unit& unit, bool isGate) {
    UnitCompassPoint point;
    point.WorldPosition = unit.GetTransform().GetPosition();
    point.Color = engine->GetFactionHostilityColor(unit.GetFaction().Get(), TargetUnit->GetFaction().Get());
    point.Scale = currentTarget == &unit ? currentTargetScale : defaultScale;
    // The class is what marks a point as a gate for the layout: it brings up the class picture and
    // rules out the speech mark.
    if (isGate)
        point.UnitClass = unit.GetUnitClass();
    else
        point.IsSpeaking = unitIsSpeaking(unit);
    compassPoints.push_back(point);
}

bool UnitCompass::unitIsSpeaking(const Unit& unit) const {
    const UnitComponentHolder* components = unit.GetComponents().Get();
    const Ref<Person> pilot = components ? components->GetPilot() : nullptr;
    const SpeechModel* speech = speechModel.Get();
    // Without this check a unit with no pilot would match a request with no source, as both would
    // be null.
    if (!pilot || !speech)
        return false;
    const Ref<SpeechRequest> shown = speech->GetActiveRequest();
    return shown && shown->Source == pilot;
}

// Compares scene objects, not units, because a waypoint's target need not be a unit. An empty
// exclusion matches nothing.
bool UnitCompass::isExcluded(const Unit& unit) const {
    const GameObject* object = &unit.GetGameObject();
    return object == excludedCustomObject.Get() || object == excludedMissionObject.Get();
}

bool UnitCompass::isInScreen(const Vec3& worldPosition) const {
    const Ref<Camera> camera = GameController::FindMainCamera();
    if (!camera)
        return false;
    const Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    const Vec2 size = camera->GetTargetSize();
    // The depth test matters because a point behind the camera can still project to coordinates
    // inside the picture. A point exactly on the border counts as off screen.
    return screen.x > 0 && screen.x < size.x && screen.y > 0 && screen.y < size.y && screen.z > 0;
}

void UnitCompass::refreshImages() {
    if (!canvas || !CompassItemTemplate) {
        hideFrom(0);
        return;
    }
    // The radius is in world units and is turned into canvas pixels for the widgets: a display
    // radius of 20 gives 30, which at 0.1 world units per pixel is 300 pixels.
    const float ringRadius = displayRadius(*TargetUnit) * UnitShieldRingRadiusMultiplier;
    // A canvas scale of zero would divide by zero, so one pixel per world unit stands in for it.
    const double pixelsPerWorldUnit = canvas->WorldUnitsPerPixel > 0 ? 1 / canvas->WorldUnitsPerPixel : 1;
    const Vec3 centre = canvas->GetTransform().GetPosition();
    const Ref<EngineResources> resources = engine->GetEngineResources();
    for (std::size_t i = 0; i < compassPoints.size(); ++i) {
        const UnitCompassPoint& point = compassPoints[i];
        // Arrows are made only when the points outnumber them: five points with three arrows make
        // two more, and later frames reuse all five.
        if (i >= activeImages.size()) {
            const Ref<UnitCompassItem> made = Instantiate(CompassItemTemplate, &canvas->GetGameObject());
            // The marks are pictures painted at first use.
            for (const Ref<Image>& image : {made->ArrowImage, made->SpeechImage, made->WaypointTypeImage})
                if (image && image->texture)
                    IconPicture::Prepare(*image->texture);
            // Set once, when the arrow is made, because this colour does not depend on the point.
            if (made->SpeechImage)
                made->SpeechImage->color = engine->GetGameSettings().TargetSpeakingActiveColor;
            activeImages.push_back(made);
        }
        UnitCompassItem& item = *activeImages[i];
        // From here on every mark is set or hidden again, since the same arrow may have stood for
        // a different kind of point in the last frame.
        if (item.ArrowImage)
            item.ArrowImage->color = point.Color;
        item.GetTransform().SetLocalScale(scaleBy(point.Scale, CompassPointScale));

        // The ring lies flat in the canvas, whose x is the world's x and whose y the world's z.
        Vec3 direction = point.WorldPosition - centre;
        // Dropping the height keeps the arrow on the ring however far above or below the point
        // lies. An offset of (30, 5, 40) becomes (30, 0, 40) and then (0.6, 0, 0.8), which on a
        // ring of 300 pixels puts the arrow at (180, 240).
        direction.y = 0;
        direction = direction.Normalized();
        const float bearing = Unit::GetYBearing(direction);
        if (const Ref<Widget> widget = PartsOf(item.GetGameObject()).widget)
            widget->SetPosition(Vec2(direction.x, direction.z) * (ringRadius * pixelsPerWorldUnit));
        item.GetTransform().SetLocalRotation(Quat::Euler(0, 0, -bearing));
        item.GetGameObject().SetActive(true);

        if (item.WaypointTypeImage) {
            item.WaypointTypeImage->GetGameObject().SetActive(point.IsWaypoint());
            if (point.IsWaypoint() && point.RelatedPath)
                item.WaypointTypeImage->color = point.RelatedPath->WaypointColor;
        }
        if (item.UnitTypeImage) {
            item.UnitTypeImage->GetGameObject().SetActive(static_cast<bool>(point.UnitClass));
            if (point.UnitClass && resources)
                item.UnitTypeImage->texture = resources->GetUnitClassThumbnailSpriteOrDefault(point.UnitClass.Get());
        }
        if (item.SpeechImage)
            item.SpeechImage->GetGameObject().SetActive(point.IsSpeaking && !point.UnitClass && !point.IsWaypoint());
    }
    // With five arrows and three points, those at index 3 and 4 are hidden but kept for a later
    // frame.
    hideFrom(compassPoints.size());
}

void UnitCompass::hideFrom(std::size_t first) {
    for (std::size_t i = first; i < activeImages.size(); ++i)
        if (activeImages[i])
            activeImages[i]->GetGameObject().SetActive(false);
}

} // namespace gatewake
