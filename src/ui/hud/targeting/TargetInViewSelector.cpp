/*
 * Makes the best-scoring unit around the player the HUD's target. `SelectTargetInView` requires a
 * HUD with a player unit, then has `GetTargetInView` collect candidates through the scanner and
 * rate them with the scorer, using this class's fixed weights instead of those in the game
 * settings.
 */
#include "ui/hud/targeting/TargetInViewSelector.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HudScanner.h"
#include "ui/hud/targeting/HudUnitTargetScorer.h"

namespace gatewake {

GATEWAKE_COMPONENT(TargetInViewSelector);

void TargetInViewSelector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TargetScorer", TargetScorer);
    fields("HudScreen", hudScreen, Optional);
    fields("Scanner", Scanner);
}

// The current target is not left out, so calling this again in an unchanged scene can return the
// same unit.
Ref<Unit> TargetInViewSelector::GetTargetInView() const {
    if (!Scanner || !TargetScorer)
        return nullptr;
    const Ref<GameController> controller = GameController::GetInstance();
    std::vector<Ref<Unit>>& cache = HudScreenUI::GetNextUnitCache();
    Scanner->PopulateSceneUnitCache(controller ? controller->SelectableMask : LayerMask::All, cache);

    Ref<Unit> best;
    float bestScore = 0;
    for (const Ref<Unit>& unit : cache) {
        const Ref<ActiveUnit> active = unit ? unit->GetActiveUnit() : nullptr;
        if (!active)
            continue;
        // With these weights a unit dead ahead at the distance limit scores 10, while one right at
        // the camera but 90 degrees off scores 0.2 + 5 = 5.2.
        const float score = TargetScorer->GetSelectTargetScore(*active, InViewDistanceScore, InViewBearingScore);
        // The `!best` test admits the first candidate even when it scores 0; later ones must score
        // strictly more, so a tie keeps the earlier unit.
        if (!best || score > bestScore) {
            best = unit;
            bestScore = score;
        }
    }
    return best;
}

void TargetInViewSelector::Awake() {
    if (!hudScreen)
        hudScreen = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
}

void TargetInViewSelector::SelectTargetInView() {
    if (!hudScreen || !hudScreen->GetPlayerUnit())
        return;
    if (const Ref<Unit> target = GetTargetInView())
        hudScreen->SetCurrentTarget(target.Get());
}

} // namespace gatewake
