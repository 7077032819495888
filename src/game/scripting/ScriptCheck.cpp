#include "game/scripting/ScriptCheck.h"

#include "game/ai/groups/AIGroupState.h"
#include "game/engine/core/ContentFault.h"
#include "game/engine/settings/MessageTemplate.h"
#include "game/scripting/actions/player/Action_PlayerMessage.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "game/scripting/triggers/dialog/Trigger_OpenMessage.h"
#include "game/scripting/triggers/groups/Trigger_GroupInState.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"

#include <map>
#include <set>

namespace gatewake {

namespace {

/// The folder of the scenarios' world scenes, which hold the scripts.
constexpr std::string_view WorldScenes = "Scenes/Worlds";

/// One kind of id of a scene: each holder after the first of an id is a fault.
class IdKind {
public:
    explicit IdKind(std::string_view what) : what(what) {}

    void Note(int id, const Component& holder, std::string_view idField, std::vector<std::string>& faults) {
        const auto [first, isNew] = holders.emplace(id, &holder);
        if (!isNew)
            faults.push_back(Format("{0}: {1} id {2} is also the id of {3}", ContentFaultAt(holder, idField), what, id,
                                    first->second->GetObjectName()));
    }

private:
    std::string_view what;
    std::map<int, const Component*> holders;
};

void checkIds(const GameObject& scene, std::vector<std::string>& faults) {
    // A group without an id is not registered, and so clashes with none.
    IdKind groups("trigger group");
    for (const Ref<TriggerGroup>& group : scene.GetComponentsInChildren<TriggerGroup>(Inactive::Include))
        if (group->UniqueId >= 1)
            groups.Note(group->UniqueId, *group, "UniqueId", faults);
    IdKind dialogs("dialog");
    for (const Ref<DialogBase>& dialog : scene.GetComponentsInChildren<DialogBase>(Inactive::Include))
        dialogs.Note(dialog->UniqueId, *dialog, "UniqueId", faults);
    IdKind stages("dialog stage");
    for (const Ref<DialogStage>& stage : scene.GetComponentsInChildren<DialogStage>(Inactive::Include))
        stages.Note(stage->UniqueId, *stage, "UniqueId", faults);
    IdKind templates("message template");
    for (const Ref<MessageTemplate>& message : scene.GetComponentsInChildren<MessageTemplate>(Inactive::Include))
        templates.Note(message->UniqueId, *message, "UniqueId", faults);
}

/// The ids of the messages that the scene's actions send; 0 is the inbox's own, given on arrival.
std::set<int> checkSentMessages(const GameObject& scene, std::vector<std::string>& faults) {
    std::set<int> sent;
    IdKind messages("message");
    for (const Ref<Action_PlayerMessage>& action :
         scene.GetComponentsInChildren<Action_PlayerMessage>(Inactive::Include)) {
        if (!action->Message || action->Message->UniqueId == 0)
            continue;
        messages.Note(action->Message->UniqueId, *action, "Message", faults);
        sent.insert(action->Message->UniqueId);
    }
    return sent;
}

void checkOpenedMessages(const GameObject& scene, const std::set<int>& sent, std::vector<std::string>& faults) {
    for (const Ref<Trigger_OpenMessage>& condition :
         scene.GetComponentsInChildren<Trigger_OpenMessage>(Inactive::Include))
        if (!sent.contains(condition->MessageId))
            faults.push_back(Format("{0}: message {1} is sent by no message action of the scene",
                                    ContentFaultAt(*condition, "MessageId"), condition->MessageId));
}

/// A group flies to a dock in MoveToTarget like to any other target: no group ever enters Docking, so a condition
/// waiting for it never holds.
void checkGroupStates(const GameObject& scene, std::vector<std::string>& faults) {
    for (const Ref<Trigger_GroupInState>& condition :
         scene.GetComponentsInChildren<Trigger_GroupInState>(Inactive::Include))
        if (condition->State == AIGroupState::Docking)
            faults.push_back(
                Format("{0}: no AI group enters the state Docking; a group flies to a dock in MoveToTarget",
                       ContentFaultAt(*condition, "State")));
}

} // namespace

std::vector<std::string> CheckScripts() {
    std::vector<std::string> faults;
    for (const Ref<GameObject>& scene : Resources::LoadAll(WorldScenes)) {
        checkIds(*scene, faults);
        checkOpenedMessages(*scene, checkSentMessages(*scene, faults), faults);
        checkGroupStates(*scene, faults);
    }
    return faults;
}

} // namespace gatewake
