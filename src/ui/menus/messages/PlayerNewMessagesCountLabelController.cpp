/*
 * Polls the local player's unread count on each frame and touches the label only when the number
 * differs from the one last drawn. A missing engine or player counts as zero, which hides the
 * label.
 */
#include "ui/menus/messages/PlayerNewMessagesCountLabelController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(PlayerNewMessagesCountLabelController);

namespace {

int unreadMessageCount() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player ? player->GetUnreadMessageCount() : 0;
}

} // namespace

void PlayerNewMessagesCountLabelController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Label", label);
    fields("IncludeParenthesis", IncludeParenthesis);
}

// Three unread messages give "(3)" with parentheses and "3" without.
std::string PlayerNewMessagesCountLabelController::GetText(int count) const {
    return IncludeParenthesis ? Format("({0})", count) : Format("{0}", count);
}

void PlayerNewMessagesCountLabelController::Awake() {
    refreshCount();
}

void PlayerNewMessagesCountLabelController::Update() {
    refreshCount();
}

void PlayerNewMessagesCountLabelController::OnDisable() {
    // Drawn again from scratch when enabled again.
    lastUnreadMessageCount = -1;
    if (label)
        label->GetGameObject().SetActive(false);
}

void PlayerNewMessagesCountLabelController::refreshCount() {
    const int count = unreadMessageCount();
    // The starting value of -1 differs from a count of 0, so the first pass hides the label even
    // with nothing unread. Without a label the count is not remembered either, so one assigned
    // later is still drawn.
    if (count == lastUnreadMessageCount || !label)
        return;
    label->GetGameObject().SetActive(count > 0);
    label->Text = GetText(count);
    lastUnreadMessageCount = count;
}

} // namespace gatewake
