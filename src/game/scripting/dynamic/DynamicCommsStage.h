#pragma once

#include "game/scripting/comms/ICommsMessage.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "platform/core/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace gatewake {

class DynamicCommsHandler;

/// The text of a dynamic stage, written when the stage is shown.
class DynamicCommsMessage : public Object, public ICommsMessage {
public:
    DynamicCommsMessage() = default;
    explicit DynamicCommsMessage(std::string messageText) : MessageText(std::move(messageText)) {}

    std::string MessageText;

    std::string GetMessageText() const override { return MessageText; }
    void Confirm() override {}
};

/// The base of every reply that the dynamic comms build. They never count selections, so the comms screen always shows
/// them as unread.
class DynamicCommsStageOption : public Object, public ICommsStageOption {
public:
    DynamicCommsStageOption() = default;
    explicit DynamicCommsStageOption(std::string optionText) : OptionText(std::move(optionText)) {}

    std::string OptionText;
    int NumberTimesSelected = 0;
    /// None lists the reply at the top level.
    CommsPtr<ICommsStageOptionGroup> OptionGroup;

    std::string GetOptionText() const override { return OptionText; }
    int GetNumberTimesSelected() const override { return NumberTimesSelected; }
    void SetNumberTimesSelected(int value) override { NumberTimesSelected = value; }
    void Select(ICommsController& commsController) override;
    CommsPtr<ICommsStageOptionGroup> GetOptionGroup() const override { return OptionGroup; }
    void SetOptionGroup(CommsPtr<ICommsStageOptionGroup> value) override { OptionGroup = std::move(value); }
};

/// The base of every stage that the dynamic comms build: each rebuilds its message and replies when it is shown.
class DynamicCommsStage : public Object, public ICommsStage {
public:
    /// The message that the last `Show` wrote.
    CommsPtr<ICommsMessage> Message;

    Ref<DynamicCommsHandler> GetDynamicCommsHandler() const { return commsHandler; }
    void SetDynamicCommsHandler(Ref<DynamicCommsHandler> handler) { commsHandler = handler; }

    CommsPtr<ICommsMessage> GetMessage() const override { return Message; }
    Ref<ICommsHandler> GetHandler() const override;
    void SetVisible(bool) override {}
    /// Closes the comms screen.
    void Finish(ICommsController& commsController) override;
    /// A copy of the replies of the dynamic stage shown last, taken now.
    std::vector<CommsPtr<ICommsStageOption>> GetOptions() override { return stageOptionCache; }
    void Show(ICommsController&) override {}

    /// Forgets the replies of the stage shown last; between games too.
    static void ClearOptionCache() { stageOptionCache.clear(); }

protected:
    /// "Nevermind", back to the conversation's first stage.
    static void AddNevermindOption();

    /// The replies of the dynamic stage shown last, shared by every dynamic stage: the comms screen copies them right
    /// after `Show`, so a stage's replies stay valid while the next stage rebuilds the list.
    static inline std::vector<CommsPtr<ICommsStageOption>> stageOptionCache;

private:
    Ref<DynamicCommsHandler> commsHandler;
};

} // namespace gatewake
