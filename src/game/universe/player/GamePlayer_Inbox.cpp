#include "game/universe/player/GamePlayer.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/MessageTemplate.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <ranges>
#include <sstream>

namespace gatewake {

namespace {

/// Words of the subject that a notice quotes.
constexpr int QuotedSubjectWords = 3;

} // namespace

void GamePlayer::Update() {
    deliverDelayedMessages();
}

void GamePlayer::AddMessage(const std::shared_ptr<PlayerActiveMessage>& message, bool notifications) {
    if (!message) {
        Log::Error("Null message");
        return;
    }
    const bool added = addMessageInternal(message);
    // A refused message was not received.
    if (!notifications || !added)
        return;
    const Ref<UIController> ui = UIController::GetInstance();
    if (const Ref<HudQuickMsg> quickMsg = ui ? ui->GetQuickMsg() : nullptr)
        quickMsg->AddMessage(AppendMessageSubject(*message, "Message Received"));
    if (engine && engine->MessageReceivedAudioSource)
        engine->MessageReceivedAudioSource->Play();
}

void GamePlayer::AddMessage(MessageTemplate& messageTemplate, bool notifications) {
    auto message = std::make_shared<PlayerActiveMessage>();
    message->messageTemplate = messageTemplate;
    message->AllowDelete = true;
    message->Opened = false;
    AddMessage(message, notifications);
}

void GamePlayer::AddMessage(const std::string& messageText, bool notifications) {
    auto message = std::make_shared<PlayerActiveMessage>();
    message->MessageText = messageText;
    message->AllowDelete = true;
    AddMessage(message, notifications);
}

void GamePlayer::AddMessageDelayed(std::shared_ptr<PlayerActiveMessage> message, float delay) {
    if (!message) {
        Log::Error("Null message");
        return;
    }
    delayedMessages.push_back({std::move(message), scenarioTime() + delay});
}

bool GamePlayer::RestoreMessage(std::shared_ptr<PlayerActiveMessage> message) {
    if (!message || messagesById.Contains(message->UniqueId))
        return false;
    messagesById.Add(message->UniqueId, message);
    messageList.push_back(std::move(message));
    return true;
}

void GamePlayer::RestoreDelayedMessage(std::shared_ptr<PlayerActiveMessage> message, double showTime) {
    if (message)
        delayedMessages.push_back({std::move(message), showTime});
}

bool GamePlayer::addMessageInternal(const std::shared_ptr<PlayerActiveMessage>& message) {
    if (message->UniqueId == 0)
        message->UniqueId = GetUniqueMessageId();
    bool added = false;
    if (messagesById.Contains(message->UniqueId)) {
        Log::Error("Cannot add message. Message with ID \"{0}\" has already been added", message->UniqueId);
    } else {
        if (message->EngineTimeStamp == 0)
            message->EngineTimeStamp = scenarioTime();
        messagesById.Add(message->UniqueId, message);
        messageList.push_back(message);
        MessagedAddRemoved.Raise(*this, *message, true);
        added = true;
    }
    TrimUnimportantMessages();
    return added;
}

void GamePlayer::RemoveMessage(const PlayerActiveMessage* message) {
    if (!message)
        return;
    const std::shared_ptr<PlayerActiveMessage> held = messagesById.GetOr(message->UniqueId);
    if (held.get() != message)
        return;
    messagesById.Remove(message->UniqueId);
    std::erase(messageList, held);
    MessagedAddRemoved.Raise(*this, *held, false);
}

std::shared_ptr<PlayerActiveMessage> GamePlayer::GetMessageById(int id) const {
    return messagesById.GetOr(id);
}

int GamePlayer::GetUniqueMessageId() {
    // The counter stays on the id it returns; the next call passes it once the message is in the inbox.
    while (messagesById.Contains(msgIdCounter))
        ++msgIdCounter;
    return msgIdCounter;
}

std::vector<std::shared_ptr<PlayerActiveMessage>> GamePlayer::GetMessages() const {
    std::vector<std::shared_ptr<PlayerActiveMessage>> messages;
    for (const auto& [id, message] : messagesById)
        messages.push_back(message);
    return messages;
}

int GamePlayer::GetUnreadMessageCount() const {
    return static_cast<int>(std::ranges::count_if(messageList, [](const auto& message) { return !message->Opened; }));
}

bool GamePlayer::HasUnreadMessages() const {
    return GetUnreadMessageCount() > 0;
}

void GamePlayer::TrimUnimportantMessages() {
    const int keep = GameController::GetInstance()->gameSettings->PlayerMessagesMaxUnimportant;
    int deletableSeen = 0;
    std::vector<std::shared_ptr<PlayerActiveMessage>> trimmed;
    for (const auto& message : std::views::reverse(messageList)) {
        if (!message->AllowDelete)
            continue;
        if (deletableSeen < keep)
            ++deletableSeen;
        else
            trimmed.push_back(message);
    }
    for (const auto& message : trimmed) {
        messagesById.Remove(message->UniqueId);
        std::erase(messageList, message);
    }
}

std::string GamePlayer::AppendMessageSubject(const PlayerActiveMessage& message, const std::string& quickMsg) {
    const std::string subject = message.GetSubjectText();
    if (subject.empty())
        return quickMsg;
    // Split at single spaces, so that two spaces in a row make an empty word.
    std::string quoted;
    std::size_t start = 0;
    for (int word = 0; word < QuotedSubjectWords && start <= subject.size(); ++word) {
        const std::size_t end = std::min(subject.find(' ', start), subject.size());
        if (word > 0)
            quoted += ' ';
        quoted += subject.substr(start, end - start);
        start = end + 1;
    }
    return quickMsg + Format(" \"{0}...\"", quoted);
}

double GamePlayer::scenarioTime() const {
    return engine ? engine->ScenarioElapsedTime : 0.0;
}

void GamePlayer::deliverDelayedMessages() {
    if (!engine || delayedMessages.empty())
        return;
    const double now = engine->ScenarioElapsedTime;
    std::vector<std::shared_ptr<PlayerActiveMessage>> due;
    std::erase_if(delayedMessages, [&](const DelayedMessage& delayed) {
        if (delayed.ShowTime >= now)
            return false;
        due.push_back(delayed.Message);
        return true;
    });
    for (const auto& message : due)
        AddMessage(message, true);
}

} // namespace gatewake
