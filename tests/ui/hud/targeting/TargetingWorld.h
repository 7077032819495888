/*
 * Readies the HUD for the targeting tests, so that the widgets they reach for are present before a
 * test's body runs. SetUp lets the base build the world, fills the gaps from templates, looks the
 * widgets up and then runs two frames; the lookup has to follow the placing, or it would miss what
 * was just added. From then on place() moves units about the player's ship and scan() asks for a
 * result at once.
 */
#pragma once

// The HUD world with the scanner, the brackets, the target panel and the player's condition in place: those the HUD
// scene carries, or, where it carries none yet, the same templates placed in its view and wired as the scene wires
// them.

#include "ui/hud/HudWorld.h"

#include "game/combat/active/ActiveUnit.h"
#include "platform/scene/Lifetime.h"
#include "ui/hud/condition/UnitConditionControllerUI.h"
#include "ui/hud/condition/UnitInfoUI.h"
#include "ui/hud/targeting/HUDScannerDisplayList.h"
#include "ui/hud/targeting/HUDScannerDisplayListController.h"
#include "ui/hud/targeting/HudAutoScanner.h"
#include "ui/hud/targeting/HudFlickerEffect.h"
#include "ui/hud/targeting/HudScanner.h"
#include "ui/hud/targeting/HudTargetController.h"
#include "ui/hud/targeting/TargetInScreenSelector.h"
#include "ui/hud/targeting/TargetInViewSelector.h"

#include <string_view>

namespace gatewake {

class TargetingWorld : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // A fatal failure in the base's set-up returns from that function alone, so without this
        // check the code below would go on with a world half built.
        if (HasFatalFailure())
            return;
        placeMissingTemplates();
        brackets = find<HudTargetController>();
        flicker = find<HudFlickerEffect>();
        listController = find<HUDScannerDisplayListController>();
        // Failing here keeps the test's body from running, so tests may use these references
        // without checking them.
        ASSERT_TRUE(hud->AutoScanner && brackets && flicker && listController && hud->TargetInfoUI);
        RunFrames(2);
    }

    // Inactive objects are searched as well; otherwise a widget that is merely hidden would count
    // as missing and a second one would be placed.
    template <class T>
    Ref<T> find() const {
        return hud->GetGameObject().GetComponentInChildren<T>(Inactive::Include);
    }

    /// Moves a unit to that offset in the player's ship's own frame (x right, z ahead), for one frame.
    void place(Unit& unit, const Vec3& offset) const {
        // The offset is turned by the ship's rotation before it is added: with the ship at (100,
        // 0, 0) facing along world x, an offset of (0, 0, 50) ends at (150, 0, 0).
        const Transform& ship = player->GetTransform();
        unit.GetTransform().SetPosition(ship.GetPosition() + ship.GetRotation() * offset);
        RunFrames(1);
    }

    /// Scans now rather than at the next interval.
    void scan() const { hud->AutoScanner->PerformTargetScan(*player); }

private:
    void placeMissingTemplates() {
        GameObject& view = viewCanvas();
        // The auto scanner stands for the whole group: when it is missing, all five references
        // come from one placed template, and when it is present the other four are left as the
        // scene wired them.
        if (!hud->AutoScanner) {
            const Ref<GameObject> placed = placeTemplate("Scanner", view);
            hud->Scanner = placed->Find("Scanning")->GetComponent<HudScanner>();
            hud->AutoScanner = placed->Find("Scanning")->GetComponent<HudAutoScanner>();
            hud->TargetInViewSelector = placed->Find("Scanning")->GetComponent<TargetInViewSelector>();
            hud->TargetInScreenSelector = placed->Find("Scanning")->GetComponent<TargetInScreenSelector>();
            hud->ScannerDisplayList = placed->Find("List")->GetComponent<HUDScannerDisplayList>();
        }
        // Nothing is wired on the HUD for the brackets, because SetUp finds their controller by
        // type.
        if (!find<HudTargetController>())
            placeTemplate("Brackets", view);
        if (!hud->TargetInfoUI) {
            const Ref<GameObject> placed = placeTemplate("TargetPanel", view);
            hud->TargetInfoUI = placed->GetComponent<UnitInfoUI>();
            hud->TargetConditionController =
                placed->GetComponentInChildren<UnitConditionControllerUI>(Inactive::Include);
        }
        if (!hud->PlayerConditionController) {
            const Ref<GameObject> placed = placeTemplate("PlayerCondition", view);
            hud->PlayerConditionController =
                placed->GetComponentInChildren<UnitConditionControllerUI>(Inactive::Include);
            // This panel shows the player's own ship, so it is told its unit here; the target's
            // panel above is given none.
            hud->PlayerConditionController->SetLocalUnit(player.Get());
        }
    }

    GameObject& viewCanvas() const {
        // Falls back to the HUD's own object when it has no child of that name, so templates have
        // a parent either way.
        const Ref<GameObject> view = hud->GetGameObject().Find("View");
        return view ? *view : hud->GetGameObject();
    }

    static Ref<GameObject> placeTemplate(std::string_view name, GameObject& parent) {
        const Ref<GameObject> made = Instantiate(LoadYaml(Format("base: Widgets/Hud/{0}", name)), &parent);
        made->SetName(std::string(name));
        return made;
    }

protected:
    Ref<HudTargetController> brackets;
    Ref<HudFlickerEffect> flicker;
    Ref<HUDScannerDisplayListController> listController;
};

} // namespace gatewake
