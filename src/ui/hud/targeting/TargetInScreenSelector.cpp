/*
 * Finds the unit whose position on screen lies closest to the pointer. The scanner fills a scratch
 * list borrowed from the HUD screen, limited by the game controller's selectable mask if there is
 * a controller. The main camera then projects each candidate, and those off screen or out of reach
 * are dropped.
 */
#include "ui/hud/targeting/TargetInScreenSelector.h"

#include "game/engine/controller/GameController.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HudScanner.h"

namespace gatewake {

GATEWAKE_COMPONENT(TargetInScreenSelector);

void TargetInScreenSelector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HudScanner", hudScanner);
    fields("SelectedPixelThreshold", SelectedPixelThreshold);
}

Ref<Unit> TargetInScreenSelector::GetTargetAtScreenPos(const Vec3& mousePosition, const Unit* curTarget) const {
    const Ref<Camera> camera = Camera::GetMain();
    if (!hudScanner || !camera)
        return nullptr;
    const Ref<GameController> controller = GameController::GetInstance();
    std::vector<Ref<Unit>>& cache = HudScreenUI::GetNextUnitCache();
    hudScanner->PopulateSceneUnitCache(controller ? controller->SelectableMask : LayerMask::All, cache);

    Ref<Unit> best;
    double bestDistance = MaxFloat;
    for (const Ref<Unit>& unit : cache) {
        if (!unit || unit.Get() == curTarget)
            continue;
        const Vec3 screen = camera->WorldToScreenPoint(unit->GetTransform().GetPosition());
        // The depth part of this test matters: a point behind the camera can still project to x
        // and y values inside the screen.
        if (!IsPositionInScreen(screen))
            continue;
        const double pixels = Vec2(screen.x - mousePosition.x, screen.y - mousePosition.y).Length();
        // A unit 30 pixels across and 40 up from the pointer is 50 away, within the default reach
        // of 90. Both comparisons are strict, so a unit at exactly the threshold is out and the
        // first of two equally near units wins.
        if (pixels < bestDistance && pixels < SelectedPixelThreshold) {
            best = unit;
            bestDistance = pixels;
        }
    }
    return best;
}

bool TargetInScreenSelector::IsPositionInScreen(const Vec3& screenPos) {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera)
        return false;
    const Vec2 size = camera->GetTargetSize();
    // The far edges are excluded: at a width of 1920, x may run from 0 to just below 1920.
    return screenPos.x >= 0 && screenPos.x < size.x && screenPos.y >= 0 && screenPos.y < size.y && screenPos.z > 0;
}

} // namespace gatewake
