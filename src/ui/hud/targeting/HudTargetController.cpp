/*
 * Places the HUD's brackets: small ones on scanned units, drawn from a reusable pool, and one
 * large one on the current target. The scanner's cache is turned into small brackets at intervals
 * and whenever the target changes, while LateUpdate moves the existing ones in between. The first
 * activeTargetsCount entries of the pool are the ones in use, and whoever rebuilds them must
 * afterwards hide those left over from the older, larger count. The current target is kept out of
 * the pool and has its own path, which also eases the size of its bracket.
 */
#include "ui/hud/targeting/HudTargetController.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetParts.h"
#include "ui/framework/widgets/RectTransformExtensions.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HudAutoScanner.h"
#include "ui/hud/targeting/HudCurrentTargetUI.h"
#include "ui/hud/targeting/HudTargetUI.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(HudTargetController);

namespace {
/// Depth below which a point counts as on the camera's plane, as the camera itself takes it.
constexpr double MinViewDepth = 1e-9;

/// The camera's own projection, but from the poses that this frame is drawn with: between physics steps the renderer
/// draws moving units and the camera part of the way along their last step, and brackets placed from the plain poses
/// would shake against the ships they mark.
Vec3 drawnViewportPoint(const Camera& camera, const Vec3& world) {
    const Pose pose = camera.GetTransform().GetDrawPose();
    // Turns the world point into camera space, where z is the depth along the view.
    const Vec3 view = pose.rotation.Inverse() * (world - pose.position);
    // At a field of view of 60 degrees this is about 1.73, so a point 10 ahead and 1 up lands at
    // 1.73 / 10 / 2 + 0.5, or about 0.587 of the height.
    const double focal = 1 / std::tan(camera.FieldOfView * DegreesToRadians / 2);
    // Keeps the division finite for a point on the camera's plane, without changing the side it
    // lies on.
    const double depth = std::abs(view.z) < MinViewDepth ? std::copysign(MinViewDepth, view.z) : view.z;
    // The raw depth goes out as z, since x and y alone cannot tell a point behind the camera from
    // its mirror image in front.
    return {view.x * focal / camera.GetAspect() / depth / 2 + 0.5, view.y * focal / depth / 2 + 0.5, view.z};
}

Vec3 drawnPosition(const Unit& unit) {
    return unit.GetTransform().GetDrawPose().position;
}

float distanceFromCamera(const Unit& unit) {
    const Ref<ActiveUnit> active = unit.GetActiveUnit();
    // A unit without an in-sector form counts as endlessly far, so it fails each "closer than"
    // test.
    return active ? active->GetLastDistanceFromCamera() : MaxFloat;
}

// Compares first, so that calling this every frame switches the object only on a real change.
void setShown(Component& bracket, bool shown) {
    if (bracket.GetGameObject().IsActiveSelf() != shown)
        bracket.GetGameObject().SetActive(shown);
}
} // namespace

void HudTargetController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CurrentTargetAlpha", CurrentTargetAlpha);
    fields("CurrentTargetUI", CurrentTargetUI);
    fields("MaxTargetBracketsDist", MaxTargetBracketsDist);
    fields("MinTargetBracketsDist", MinTargetBracketsDist);
    fields("SmallBracketsUnimportantDrawDist", SmallBracketsUnimportantDrawDist);
    fields("CargoSmallBracketstDrawDist", CargoSmallBracketstDrawDist);
    fields("TargetBracketSizeLerpRate", TargetBracketSizeLerpRate);
    fields("TargetSpriteMaxAlpha", TargetSpriteMaxAlpha);
    fields("TargetSpriteMinAlpha", TargetSpriteMinAlpha);
    fields("TargetSpriteMinAlphaDist", TargetSpriteMinAlphaDist);
    fields("TargetUITemplate", TargetUITemplate);
    fields("RepopulateSmallWidgetsFrequency", RepopulateSmallWidgetsFrequency);
}

// Gives pixels of the camera's target, or nothing when the point is off screen: the viewport point
// (0.5, 0.25) on a 1920 by 1080 target becomes (960, 270).
std::optional<Vec3> HudTargetController::GetWidgetPos(const Vec3& worldPos) {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera)
        return std::nullopt;
    const Vec3 viewport = drawnViewportPoint(*camera, worldPos);
    if (!HudScreenUI::IsViewportPositionInScreen(viewport))
        return std::nullopt;
    const Vec2 size = camera->GetTargetSize();
    return Vec3(viewport.x * size.x, viewport.y * size.y, 0);
}

bool HudTargetController::ShouldShowForUnit(const Unit* unit) {
    return unit && unit->IsValidAndNotDestroyed() && unit->GetActiveUnit() && !unit->IsDocked();
}

bool HudTargetController::ShowSmallTargetSprite(const Unit& unit) const {
    const float distance = distanceFromCamera(unit);
    switch (unit.GetUnitType()) {
    case UnitType::Projectile: {
        const bool hasPlayer = engine && engine->GetLocalPlayer();
        // The player test comes first because it also guards the engine pointer used on the next
        // line.
        return hasPlayer && distance < SmallBracketsUnimportantDrawDist &&
               unit.IsHostileTo(engine->GetLocalFaction().Get());
    }
    case UnitType::Cargo:
        return distance < CargoSmallBracketstDrawDist;
    case UnitType::JumpGate:
    case UnitType::Ship:
        return true;
    case UnitType::Station: {
        const Ref<UnitClass> unitClass = unit.GetUnitClass();
        // A station without a unit class is treated as an ordinary one and shown at any distance.
        const bool isDefence = unitClass && unitClass->stationPurpose == StationPurpose::Defence;
        return !isDefence || distance < SmallBracketsUnimportantDrawDist;
    }
    default:
        return distance < SmallBracketsUnimportantDrawDist;
    }
}

Ref<HudTargetUI> HudTargetController::AddToPool() {
    if (!TargetUITemplate)
        return nullptr;
    const Ref<GameObject> made = Instantiate(Ref<GameObject>(&TargetUITemplate->GetGameObject()));
    const Ref<HudTargetUI> bracket = made ? made->GetComponent<HudTargetUI>() : nullptr;
    if (!bracket)
        return nullptr;
    made->SetParent(&GetGameObject(), Keep::WorldPose);
    // Scale and position are reset after the change of parent, because keeping the world pose
    // would otherwise leave the copy with an offset and a scale carried over from the template.
    made->GetTransform().SetLocalScale(Vec3(1, 1, 1));
    made->GetTransform().SetLocalPosition(Vec3());
    bracket->TargetController = *this;
    pool.push_back(bracket);
    return bracket;
}

// Hands out the first bracket that is not in use. The count is not raised here; the caller does so
// once the bracket is filled, and until then a second call returns the same one.
Ref<HudTargetUI> HudTargetController::GetOrAddToPool() {
    if (activeTargetsCount < static_cast<int>(pool.size()))
        return pool[activeTargetsCount];
    return AddToPool();
}

void HudTargetController::ClearActiveTargets() {
    // Hiding needs the old count, so it has to come before the reset.
    hidePoolFrom(0, activeTargetsCount);
    activeTargetsCount = 0;
}

void HudTargetController::Awake() {
    hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (!hud)
        hud = HudScreenUI::GetInstance();
    pool.reserve(InitialPoolCapacity);
}

void HudTargetController::Start() {
    engine = EngineWQD::GetInstance();
    // Subscribed here and not left to the timer, so that a change of target swaps the brackets at
    // once.
    if (hud)
        hud->CurrentTargetChanged.Subscribe(
            *this, [this](HudScreen& screen, Ref<Unit> oldTarget) { onCurrentTargetChanged(screen, oldTarget); });
}

void HudTargetController::LateUpdate() {
    if (!engine)
        engine = EngineWQD::GetInstance();
    if (!engine || !engine->GetLocalPlayer() || !hud)
        return;
    const int oldCount = activeTargetsCount;
    if (Time::Now() > nextRepopulateSmallWidgetsTime) {
        repopulateSmallWidgets();
        nextRepopulateSmallWidgetsTime = Time::Now() + RepopulateSmallWidgetsFrequency;
    }
    // If a rebuild went from 8 brackets to 5, this hides entries 5, 6 and 7. Without a rebuild
    // both counts are equal and the range is empty.
    hidePoolFrom(activeTargetsCount, oldCount);
    followSmallWidgets();
    updateCurrentTarget();
}

void HudTargetController::OnDisable() {
    ClearActiveTargets();
}

void HudTargetController::onCurrentTargetChanged(HudScreen& /*screen*/, Ref<Unit> /*oldTarget*/) {
    drawSize = 0;
    // A HUD that is hidden or being torn down (its target cleared as a world ends) draws no brackets, and a bracket
    // made now could not be put below an object that is being destroyed.
    if (IsDoomed() || !IsActiveAndEnabled())
        return;
    const int oldCount = activeTargetsCount;
    // The former target can get a small bracket again and the new one loses its own, without
    // waiting for the next interval.
    repopulateSmallWidgets();
    hidePoolFrom(activeTargetsCount, oldCount);
}

void HudTargetController::repopulateSmallWidgets() {
    // Starts from 0 before the checks, so an early return reports no brackets in use and the
    // caller hides the old ones.
    activeTargetsCount = 0;
    if (!engine || !engine->GetPlayerUnit() || !hud || !hud->AutoScanner)
        return;
    const Ref<Unit> current = hud->GetCurrentTarget();
    for (const Ref<Unit>& unit : hud->AutoScanner->GetScannedUnitCache()) {
        // The cache may hold units that died or docked since the scan, and the current target
        // already has the large bracket.
        if (!unit || unit == current || !ShouldShowForUnit(unit.Get()) || !ShowSmallTargetSprite(*unit))
            continue;
        const std::optional<Vec3> screenPos = GetWidgetPos(drawnPosition(*unit));
        if (!screenPos)
            continue;
        const Ref<HudTargetUI> bracket = GetOrAddToPool();
        if (!bracket)
            return;
        // Placed and given its unit before it is shown, as a reused bracket still has the position
        // and unit of its last use.
        placeAt(*bracket, *screenPos);
        bracket->SetUnit(unit.Get());
        setShown(*bracket, true);
        bracket->RefreshBracketsColor();
        bracket->RefreshIconVisibility();
        ++activeTargetsCount;
    }
}

void HudTargetController::hidePoolFrom(int first, int end) {
    for (int i = std::max(first, 0); i < end && i < static_cast<int>(pool.size()); ++i)
        if (pool[i])
            setShown(*pool[i], false);
}

void HudTargetController::followSmallWidgets() {
    for (int i = 0; i < activeTargetsCount && i < static_cast<int>(pool.size()); ++i) {
        HudTargetUI& bracket = *pool[i];
        const Ref<Unit> unit = bracket.GetUnit();
        // A bracket whose unit has gone stays where it was until the next rebuild.
        if (!ShouldShowForUnit(unit.Get()))
            continue;
        const std::optional<Vec3> screenPos = GetWidgetPos(drawnPosition(*unit));
        // An off-screen bracket is hidden but keeps its place in the pool, so it comes back as
        // soon as its unit is in view.
        setShown(bracket, screenPos.has_value());
        if (!screenPos)
            continue;
        placeAt(bracket, *screenPos);
        bracket.RefreshIconVisibility();
    }
}

void HudTargetController::updateCurrentTarget() {
    if (!CurrentTargetUI)
        return;
    const Ref<Unit> target = hud->GetCurrentTarget();
    // The size is also reset here, so the bracket grows from 0 even for a change that did not come
    // through the event.
    if (target != lastTarget) {
        lastTarget = target;
        drawSize = 0;
    }
    if (!ShouldShowForUnit(target.Get())) {
        setShown(*CurrentTargetUI, false);
        return;
    }
    const std::optional<Vec3> screenPos = GetWidgetPos(drawnPosition(*target));
    if (!screenPos) {
        drawSize = 0;
        setShown(*CurrentTargetUI, false);
        return;
    }
    placeAt(*CurrentTargetUI, *screenPos);
    const float wanted = wantedTargetSize(*target, *screenPos);
    // Covers a share of the remaining gap each frame: at a rate of 5 and a frame of 0.02 seconds,
    // a tenth of it. The cap of 1 keeps a long frame from overshooting the wanted size.
    drawSize += (wanted - drawSize) * std::min(1.0f, TargetBracketSizeLerpRate * Time::RealDelta());
    if (const Ref<Widget> rect = CurrentTargetUI->RectTransform ? CurrentTargetUI->RectTransform
                                                                : PartsOf(CurrentTargetUI->GetGameObject()).widget) {
        RectTransformExtensions::SetWidth(*rect, drawSize);
        RectTransformExtensions::SetHeight(*rect, drawSize);
    }
    // The unit must be set before Refresh, which takes the colour and the marks from it.
    CurrentTargetUI->SetUnit(target.Get());
    CurrentTargetUI->Refresh();
    setShown(*CurrentTargetUI, true);
}

// Measures how large the target looks by projecting its centre and a point one shield ring radius
// to the camera's right. Twice the distance between them is the width: a rim 40 units from the
// centre wants 80, then held between the two limits. Without a camera or a unit class it is the
// minimum.
float HudTargetController::wantedTargetSize(const Unit& target, const Vec3& screenPos) const {
    const Ref<Camera> camera = Camera::GetMain();
    const Ref<UnitClass> unitClass = target.GetUnitClass();
    if (!camera || !unitClass)
        return MinTargetBracketsDist;
    const Vec3 right = camera->GetTransform().GetDrawPose().rotation * Vec3::Right;
    const Vec3 edge = drawnPosition(target) + right * static_cast<double>(unitClass->GetShieldRingRadius());
    const Vec3 edgeViewport = drawnViewportPoint(*camera, edge);
    const Vec2 size = camera->GetTargetSize();
    const Vec2 centre = toLocal(screenPos);
    // Both points are converted before they are compared, so the size comes out in the units of
    // the widget and not in screen pixels.
    const Vec2 rim = toLocal(Vec3(edgeViewport.x * size.x, edgeViewport.y * size.y, 0));
    const float wanted = static_cast<float>((rim - centre).Length() * 2);
    return Clamp(wanted, MinTargetBracketsDist, MaxTargetBracketsDist);
}

void HudTargetController::placeAt(Component& bracket, const Vec3& screenPos) const {
    if (const Ref<Widget> widget = PartsOf(bracket.GetGameObject()).widget)
        widget->SetPosition(toLocal(screenPos));
}

Vec2 HudTargetController::toLocal(const Vec3& screenPos) const {
    // The brackets hang on the middle of the controller's full-screen rectangle, whose own origin is its pivot.
    const Ref<Widget> area = PartsOf(GetGameObject()).widget;
    // Without a rectangle of its own the controller uses the screen position unchanged.
    if (!area)
        return Vec2(screenPos.x, screenPos.y);
    return area->ScreenToLocal(Vec2(screenPos.x, screenPos.y));
}

} // namespace gatewake
