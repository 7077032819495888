#include "game/ai/objectives/AIActiveDockObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

#include <string>
#include <string_view>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveDockObjective);

namespace {

constexpr std::string_view NoFreeBayMessage = "No available bays in hangar";

} // namespace

Ref<DockObjective> AIActiveDockObjective::GetDockObjective() const {
    return GetObjectiveData().As<DockObjective>();
}

bool AIActiveDockObjective::IsValid() const {
    const Ref<Unit>& dock = GetDockObjective()->TargetDock;
    return dock && dock->IsValidAndNotDestroyed() && !dock->IsUnderConstruction();
}

void AIActiveDockObjective::resetTargetPosition() {
    if (GetDockObjective()->TargetDock)
        GetGroup()->SetTargetToDock(this, *GetDockObjective()->TargetDock);
}

void AIActiveDockObjective::update(float /*elapsedTime*/) {
    // The group sets no target at a dock where all its ships already sit, so no arrival would ever come.
    if (GetGroup()->AllUnitsAtDock(*GetDockObjective()->TargetDock))
        OnComplete();
}

void AIActiveDockObjective::onGroupReachedTarget() {
    OnComplete();
}

void AIActiveDockObjective::OnControllerUnableToDockAtNavpoint(AIUnitController& controller, Unit& unit) {
    const bool wasIdle = IsIdle();
    AIActiveObjective::OnControllerUnableToDockAtNavpoint(controller, unit);
    // The pilot keeps trying at every arrival; the player hears of it once, when the waiting begins, as after a dock
    // request of the player's own that finds every bay taken.
    if (wasIdle)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> ship = controller.GetPilottedUnit();
    if (!engine || !ship || ship != engine->GetPlayerUnit())
        return;
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<HudQuickMsg> messages = ui->GetQuickMsg())
            messages->AddMessage(std::string(NoFreeBayMessage));
}

} // namespace gatewake
