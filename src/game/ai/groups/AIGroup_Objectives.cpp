/*
 * Feeds the group its objectives from a queue of definitions: the front one is taken off, turned
 * into an active objective and made the current one. SetActiveObjective does each swap: it clears
 * state and target, finalizes the old objective and binds the new one to the group and the engine,
 * which has to happen before AssignNextObjective calls Init. Queued definitions become children of
 * the group's game object, and DestroyObjectives finds them there and not through the queue.
 */
#include "game/ai/groups/AIGroup.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

void AIGroup::EnqueueObjective(AIObjective& objective) {
    InsertObjectiveInQueue(objective, static_cast<int>(ObjectiveQueue.size()));
}

void AIGroup::InsertObjectiveInQueue(AIObjective& objective, int index) {
    const bool queued =
        std::ranges::any_of(ObjectiveQueue, [&](const Ref<AIObjective>& entry) { return entry == &objective; });
    if (queued) {
        Log::Error("Objective is already queued");
        return;
    }
    // An index out of range is moved to the nearest end: in a queue of three, 7 appends at 3 and
    // -1 inserts at 0.
    const int at = std::clamp(index, 0, static_cast<int>(ObjectiveQueue.size()));
    ObjectiveQueue.insert(ObjectiveQueue.begin() + at, Ref<AIObjective>(objective));
    objective.GetGameObject().SetParent(Ref<GameObject>(GetGameObject()));
    objective.GetTransform().SetPosition(GetTransform().GetPosition());
}

Ref<AIActiveObjective> AIGroup::TakeNextObjective() {
    while (!ObjectiveQueue.empty()) {
        const Ref<AIObjective> head = ObjectiveQueue.front();
        // The front leaves the queue even if its reference is empty, so a dead entry doesn't block
        // those behind it.
        ObjectiveQueue.erase(ObjectiveQueue.begin());
        if (head)
            return head->CreateActiveObject();
    }
    return nullptr;
}

void AIGroup::AssignNextObjective() {
    const Ref<AIActiveObjective> next = TakeNextObjective();
    if (!next)
        return;
    SetActiveObjective(next.Get());
    next->Init();
}

void AIGroup::AssignNextObjectiveIfNull() {
    if (!activeObjective)
        AssignNextObjective();
}

void AIGroup::SetActiveObjective(AIActiveObjective* value) {
    if (activeObjective == value)
        return;
    logVerbose(Format("{0}: Changing objective from {1} to {2}", *this, LogWrapper::NameOrNull(activeObjective.Get()),
                      LogWrapper::NameOrNull(value)));
    ClearStateAndTarget();
    // Keeps the old objective alive while it is finalized. The member is replaced first, so code
    // that asks the group during that call already sees the new one.
    const Ref<AIActiveObjective> oldObjective = activeObjective;
    activeObjective = Ref<AIActiveObjective>(value);
    if (oldObjective)
        oldObjective->FinalizeObjective();
    if (!activeObjective) {
        // The event waits for an empty queue; with entries left, the group is merely between two
        // objectives.
        if (!HasAnyObjectives())
            AllObjectivesRemoved.Raise(*this);
        return;
    }
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (holder && holder->GetUnit())
            holder->SetPilot(member->GetPerson().Get());
    }
    SetInCombat(false);
    // Matters for an objective that was set directly and not taken from the queue: its definition
    // would otherwise still wait there and be run a second time.
    if (const Ref<AIObjective> definition = activeObjective->GetObjectiveData())
        std::erase_if(ObjectiveQueue, [&](const Ref<AIObjective>& entry) { return entry == definition; });
    activeObjective->engine = engine;
    activeObjective->SetGroup(this);
    if (engine)
        activeObjective->SetStartTime(engine->ScenarioElapsedTime);
}

void AIGroup::DestroyObjectives(bool immediate) {
    for (const Ref<AIObjective>& objective : GetGameObject().GetComponentsInChildren<AIObjective>(Inactive::Include)) {
        if (!objective)
            continue;
        // An objective kept on the group's own object goes alone, not with the group.
        if (&objective->GetGameObject() == &GetGameObject()) {
            if (immediate)
                DestroyImmediate(Ref<Component>(objective));
            else
                Destroy(Ref<Component>(objective));
            continue;
        }
        Ref<GameObject> object(objective->GetGameObject());
        if (immediate)
            DestroyImmediate(object);
        else
            Destroy(object);
    }
    SetActiveObjective(nullptr);
}

void AIGroup::RemoveAllObjectives() {
    DestroyObjectives(false);
    ObjectiveQueue.clear();
}

Ref<AIObjective> AIGroup::GetCurrentOrNextObjective() const {
    // While an objective is active its definition is the answer, even if others are waiting.
    if (activeObjective)
        return activeObjective->GetObjectiveData();
    return ObjectiveQueue.empty() ? nullptr : ObjectiveQueue.front();
}

bool AIGroup::HasAnyObjectives() const {
    return activeObjective || !ObjectiveQueue.empty();
}

bool AIGroup::IdleAndNoObjectives() const {
    return IsIdle() && !HasAnyObjectives();
}

} // namespace gatewake
