/*
 * Takes messages into a limited queue or a list of delayed ones and moves them on in Update: due
 * messages join the queue, one queued message gets a label, then each shown message is stepped
 * through its fades. A label belongs either to the pool or to one shown message, and goes back to
 * the pool when that message ends. Start fills the pool, so nothing can be shown before it has
 * run.
 */
#include "ui/hud/QuickMsgDisplay.h"

#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "ui/hud/QuickMsgUI.h"

#include <cstdlib>

namespace gatewake {

GATEWAKE_COMPONENT(QuickMsgDisplay);

void QuickMsgDisplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("FadeInTime", FadeInTime);
    fields("FadeOutTime", FadeOutTime);
    fields("MaxQueuedMessages", MaxQueuedMessages);
    fields("MessageItems", MessageItems);
    fields("ShowTime", ShowTime);
    fields.Operation("ClearMessages", [this] { ClearMessages(); });
}

void QuickMsgDisplay::AddMessage(std::string msg) {
    AddMessage(std::move(msg), 0, {});
}

void QuickMsgDisplay::AddMessage(std::string msg, float waitTime) {
    AddMessage(std::move(msg), waitTime, {});
}

void QuickMsgDisplay::AddMessage(std::string msg, float waitTime, DocKMenuRequestData dockMenuRequestData) {
    auto message = std::make_shared<QuickMsg>(QuickMsg{std::move(msg), std::move(dockMenuRequestData)});
    // A delayed message skips the limit below, both now and when it falls due.
    if (waitTime > 0) {
        delayedMsgs.push_back({std::move(message), Time::RealNow() + waitTime});
        return;
    }
    // Messages already on screen do not count. When the queue is full the new message is dropped
    // and the waiting ones stay.
    if (int(messageQueue.size()) >= MaxQueuedMessages) {
        Log::Warning("Ignoring message. Queue full: \"{0}\"", message->Text);
        return;
    }
    messageQueue.push_back(std::move(message));
}

void QuickMsgDisplay::AddChangeInCreditsMessage(int changeInCredits) {
    if (changeInCredits == 0)
        return;
    // Widened before the sign is removed, because the lowest int, -2147483648, has no positive
    // counterpart in an int.
    const std::int64_t amount = std::llabs(std::int64_t(changeInCredits));
    AddMessage(Format("{0} Credit{1} {2}", TextFormattingHelper::FormatCredits(amount, false), amount == 1 ? "" : "s",
                      changeInCredits > 0 ? "Added" : "Removed"));
}

void QuickMsgDisplay::AddInsufficientCreditsMessage() {
    AddMessage("Insufficient Credits");
}

void QuickMsgDisplay::ClearMessages() {
    shownMessages.clear();
    for (const Ref<QuickMsgUI>& item : MessageItems)
        if (item)
            item->GetGameObject().SetActive(false);
    messageQueue.clear();
    // All labels are free again only because shownMessages was emptied above; otherwise a label
    // could be in the pool and in use at once.
    itemPool = MessageItems;
}

void QuickMsgDisplay::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

void QuickMsgDisplay::addMessage(std::shared_ptr<QuickMsg> msg) {
    messageQueue.push_back(std::move(msg));
}

void QuickMsgDisplay::Start() {
    itemPool = MessageItems;
    for (const Ref<QuickMsgUI>& item : MessageItems)
        if (item)
            item->GetGameObject().SetActive(false);
}

void QuickMsgDisplay::Update() {
    // The order lets a message fall due, get its label and receive its first alpha in one frame.
    // Without the step coming last, a reused label would appear for a frame with the alpha its
    // previous message left.
    queueDueMessages();
    showNextMessage();
    stepShownMessages();
}

void QuickMsgDisplay::queueDueMessages() {
    const double now = Time::RealNow();
    // Messages due in the same frame queue in the order they were added, not by due time: one due
    // at 5.02 goes ahead of a later added one due at 5.01.
    std::erase_if(delayedMsgs, [&](DelayedMsg& delayed) {
        if (!(delayed.ShowTime < now))
            return false;
        addMessage(std::move(delayed.Message));
        return true;
    });
}

void QuickMsgDisplay::showNextMessage() {
    if (messageQueue.empty() || shownMessages.size() >= MessageItems.size() || itemPool.empty())
        return;
    const std::shared_ptr<QuickMsg> message = messageQueue.front();
    const Ref<QuickMsgUI> item = itemPool.front();
    itemPool.erase(itemPool.begin());
    messageQueue.erase(messageQueue.begin());
    if (!item)
        return;
    item->GetGameObject().SetActive(true);
    item->Message = message;
    item->Refresh();
    shownMessages.push_back({ShowMessageState::FadeIn, message->Text, Time::RealNow() + FadeInTime, item});
}

void QuickMsgDisplay::stepShownMessages() {
    // The index moves on only past a kept message, since erasing shifts the next one into its
    // place. The label is handed back before the erase, which makes info invalid.
    for (std::size_t i = 0; i < shownMessages.size();) {
        MessageInfo& info = shownMessages[i];
        if (stepMessage(info)) {
            ++i;
            continue;
        }
        if (info.ItemUI) {
            info.ItemUI->GetGameObject().SetActive(false);
            itemPool.push_back(info.ItemUI);
        }
        shownMessages.erase(shownMessages.begin() + std::ptrdiff_t(i));
    }
}

bool QuickMsgDisplay::stepMessage(MessageInfo& info) {
    const double now = Time::RealNow();
    // A fade of no length has no fraction to show: its state is over as soon as it begins.
    switch (info.State) {
    case ShowMessageState::FadeIn:
        if (info.CurExpiryTime < now || FadeInTime <= 0) {
            setAlpha(info, 1);
            info.State = ShowMessageState::Show;
            // Counted from this frame and not from the old expiry, so a late frame does not
            // shorten the next state.
            info.CurExpiryTime = now + ShowTime;
        } else {
            // The start of the fade is its end less its length: with a fade of 0.5 s ending at
            // 10.5, the clock at 10.1 gives (10.1 - 10.0) / 0.5 = 0.2. The fade-out below runs the
            // same sum down from 1.
            setAlpha(info, float((now - (info.CurExpiryTime - FadeInTime)) / FadeInTime));
        }
        return true;
    case ShowMessageState::Show:
        if (info.CurExpiryTime < now) {
            info.State = ShowMessageState::FadeOut;
            info.CurExpiryTime = now + FadeOutTime;
        }
        return true;
    case ShowMessageState::FadeOut:
        if (info.CurExpiryTime < now || FadeOutTime <= 0)
            return false;
        setAlpha(info, float(1 - (now - (info.CurExpiryTime - FadeOutTime)) / FadeOutTime));
        return true;
    case ShowMessageState::None:
        return false;
    }
    return false;
}

void QuickMsgDisplay::setAlpha(MessageInfo& info, float alpha) {
    if (info.ItemUI)
        info.ItemUI->SetAlpha(alpha);
}

} // namespace gatewake
