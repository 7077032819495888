#pragma once

#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/comms/ICommsMessage.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "platform/core/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gatewake {

/// Drives comms stages in the order that the comms screen does, without a screen: leaving a stage hides it and its
/// handler, a new stage is made visible with its handler, shown, and its replies read once.
class TestCommsController : public Object, public ICommsController {
public:
    std::vector<CommsPtr<ICommsStageOption>> Options;
    int Refreshes = 0;

    void ChangeStage(CommsPtr<ICommsStage> newStage) override {
        if (stage) {
            stage->SetVisible(false);
            if (const Ref<ICommsHandler> handler = stage->GetHandler())
                handler->Hide();
        }
        if (newStage && (!stage || newStage->GetHandler() != stage->GetHandler()))
            stagesShown = 0;
        stage = newStage;
        Options.clear();
        if (!stage)
            return;
        ++stagesShown;
        stage->SetVisible(true);
        if (const Ref<ICommsHandler> handler = stage->GetHandler())
            handler->Show();
        stage->Show(*this);
        Options = stage->GetOptions();
    }

    void Dismiss() override { ChangeStage(nullptr); }
    CommsPtr<ICommsStage> GetCommsStage() const override { return stage; }
    CommsPtr<ICommsStageOptionGroup> GetOptionGroupFilter() const override { return filter; }
    void SetOptionGroupFilter(CommsPtr<ICommsStageOptionGroup> value) override { filter = value; }
    Ref<ICommsHandler> GetCommsHandler() const override { return stage ? stage->GetHandler() : nullptr; }
    int GetNumStagesShownFromCommsHandler() const override { return stagesShown; }
    void RefreshStageOptions() override { ++Refreshes; }
    void GoToHandlerDefaultStage() override {
        if (const Ref<ICommsHandler> handler = GetCommsHandler())
            ChangeStage(handler->GetStage());
    }

    /// The player confirms the message without choosing a reply.
    void Confirm() {
        CommsPtr<ICommsStage> shown = stage;
        if (const CommsPtr<ICommsMessage> message = shown->GetMessage())
            message->Confirm();
        shown->Finish(*this);
    }

    /// The player chooses the listed reply with that text; the reply is held while it runs, as the screen holds it.
    void Choose(const std::string& text) {
        for (const CommsPtr<ICommsStageOption>& option : Options)
            if (option->GetOptionText() == text) {
                const CommsPtr<ICommsStageOption> held = option;
                held->Select(*this);
                return;
            }
        ADD_FAILURE() << "no reply " << text;
    }

    std::vector<std::string> OptionTexts() const {
        std::vector<std::string> texts;
        texts.reserve(Options.size());
        for (const CommsPtr<ICommsStageOption>& option : Options)
            texts.push_back(option->GetOptionText());
        return texts;
    }

private:
    CommsPtr<ICommsStage> stage;
    CommsPtr<ICommsStageOptionGroup> filter;
    int stagesShown = 0;
};

} // namespace gatewake
