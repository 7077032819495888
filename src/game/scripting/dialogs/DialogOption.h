#pragma once

#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <utility>

namespace gatewake {

class BinaryReader;
class BinaryWriter;
class DialogBase;
class DialogStage;
class EngineWQD;

/// A reply of an authored dialog stage. It may cost credits, and choosing it runs the engine actions and trigger
/// groups of its object and active descendants before the conversation moves to `TargetDialogStage`.
class DialogOption : public Component, public ICommsStageOption {
public:
    /// The message box of an option that the player cannot pay for.
    static constexpr std::string_view InsufficientCreditsText = "Insufficient credits";

    std::string Text;
    /// 0 or less costs nothing.
    int CreditsCost = 0;
    /// Shown after the option is chosen; none ends the conversation.
    Ref<DialogStage> TargetDialogStage;
    /// How often the option has been chosen; saved.
    int TimesEntered = 0;
    /// Authored options have none and are listed at the top level.
    CommsPtr<ICommsStageOptionGroup> OptionGroup;

    void Describe(Fields& fields) override;

    /// The nearest stage on this object or above it, as at creation.
    Ref<DialogStage> GetDialogStage() const;
    /// That stage's dialog.
    Ref<DialogBase> GetDialog() const;

    /// `Text`, followed by " [Pay {cost} Credits]" when the option costs.
    std::string GetOptionText() const override;
    int GetNumberTimesSelected() const override { return TimesEntered; }
    void SetNumberTimesSelected(int value) override { TimesEntered = value; }
    /// Refused with a message box when the player cannot pay; otherwise counts, runs the actions once each, takes
    /// the cost and changes to `TargetDialogStage`.
    void Select(ICommsController& commsController) override;
    CommsPtr<ICommsStageOptionGroup> GetOptionGroup() const override { return OptionGroup; }
    void SetOptionGroup(CommsPtr<ICommsStageOptionGroup> value) override { OptionGroup = std::move(value); }

    virtual void WriteBinary(BinaryWriter& writer, EngineWQD& engine);
    virtual void ReadBinary(BinaryReader& reader, EngineWQD& engine);

private:
    void Awake() override;
    /// Every action on the object and its active descendants, once each: a trigger group runs those beside it.
    void executeActions();

    Ref<DialogStage> dialogStage;
};

} // namespace gatewake
