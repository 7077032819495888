#include "game/ai/objectives/AIActiveDockObjective.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"

#include <string>
#include <string_view>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveDockObjective);

namespace {

constexpr std::string_view NoFreeBayMessage = "No available bays in hangar";
// "{0}" is the dock's name.
constexpr std::string_view NoBayCameFreeMessage = "Docking cancelled: no bay came free at {0}";
constexpr std::string_view NoBayFitsMessage = "Docking cancelled: no bay at {0} takes this ship";
constexpr std::string_view NoRouteMessage = "Docking cancelled: no route to {0}";

/// Shows the message when the ship is the one the player flies.
void tellPlayerOf(const Unit* ship, const std::string& message) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !ship || ship != engine->GetPlayerUnit())
        return;
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<HudQuickMsg> messages = ui->GetQuickMsg())
            messages->AddMessage(message);
}

/// Each objective's data read as its own kind, cast once for each: the group asks after it every frame.
KeptCasts<DockObjective> dockObjectives;

const StaticReset dockObjectivesReset{[] { dockObjectives.Clear(); }};

} // namespace

Ref<DockObjective> AIActiveDockObjective::GetDockObjective() const {
    return dockObjectives.Of(GetObjectiveData());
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
    if (GetGroup()->AllUnitsAtDock(*GetDockObjective()->TargetDock)) {
        OnComplete();
        return;
    }
    // Ships that sit in a station's bays may stay there for good: waiting for one of them would hold the order, and
    // the player's ship, at the station for ever.
    if (endsByItself() && IsIdle() && GetTimeIdle() > MaxBayWaitSeconds)
        callOff(NoBayCameFreeMessage);
}

void AIActiveDockObjective::onGroupReachedTarget() {
    OnComplete();
}

void AIActiveDockObjective::OnControllerUnableToDockAtNavpoint(AIUnitController& controller, Unit& unit) {
    const Ref<UnitComponentHolder> ship = controller.GetPilottedUnitComponents();
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(&unit);
    if (endsByItself() && ship && (!hangar || !hangar->CanUnitFitInHangarIgnoreOccupancy(*ship))) {
        callOff(NoBayFitsMessage);
        return;
    }
    const bool wasIdle = IsIdle();
    // Asked once, as the waiting begins: one ship leaving is room enough.
    if (!wasIdle && endsByItself() && ship && hangar)
        makeRoom(*hangar, *ship);
    AIActiveObjective::OnControllerUnableToDockAtNavpoint(controller, unit);
    // The pilot keeps trying at every arrival; the player hears of it once, when the waiting begins, as after a dock
    // request of the player's own that finds every bay taken.
    if (!wasIdle)
        tellPlayerOf(controller.GetPilottedUnit().Get(), std::string(NoFreeBayMessage));
}

void AIActiveDockObjective::OnGroupFailedToFindPathToTarget() {
    if (endsByItself())
        callOff(NoRouteMessage);
}

void AIActiveDockObjective::makeRoom(const UnitHangar& hangar, const UnitComponentHolder& ship) const {
    if (!engine)
        return;
    for (const Ref<UnitComponentHolder>& occupant : hangar.GetDockedUnits()) {
        const Ref<UnitHangarBay> bay = occupant ? occupant->GetDockedInHangarBay() : nullptr;
        if (!bay || !bay->CanUnitFit(ship))
            continue;
        const Ref<Unit> occupantUnit = occupant->GetUnit();
        const Ref<AIUnitController> pilot = occupantUnit ? OrdersHelper::FindController(*occupantUnit) : nullptr;
        const Ref<AIGroup> group = pilot ? pilot->GetAIGroup() : nullptr;
        const Ref<AIActiveObjective> waiting = group && group != GetGroup() ? group->GetActiveObjective() : nullptr;
        const Ref<AIObjective> definition = waiting ? waiting->GetObjectiveData() : nullptr;
        if (!waiting || !waiting->IsIdle() || !definition || !definition->AllowTimeout)
            continue;
        // Its time-out comes now rather than minutes on: the faction sends the group elsewhere, as on any time-out.
        waiting->SetTimeoutTime(engine->ScenarioElapsedTime);
        return;
    }
}

bool AIActiveDockObjective::endsByItself() const {
    const Ref<AIObjective> definition = GetObjectiveData();
    return definition && !definition->AllowTimeout;
}

void AIActiveDockObjective::callOff(std::string_view why) {
    const Ref<Unit> dock = GetDockObjective()->TargetDock;
    const Ref<AIGroup> group = GetGroup();
    const Ref<Unit> leader = group ? group->GetLeaderUnit() : nullptr;
    tellPlayerOf(leader.Get(), Format(why, dock ? UnitExtensions::GetFriendlyName(*dock, false) : std::string()));
    OnInvalid();
}

} // namespace gatewake
