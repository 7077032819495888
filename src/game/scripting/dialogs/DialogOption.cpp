/*
 * Carries out the player's choice of a reply: it checks the price, counts the choice, runs the
 * actions attached in the scene, takes the credits and moves the conversation on. A refused
 * payment returns before any of this, so the current stage stays. Only the choice counter goes
 * into the save record; text, cost and target come from the scene.
 */
#include "game/scripting/dialogs/DialogOption.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/MessageBoxButtons.h"
#include "game/engine/interface/MessageBoxIcon.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/FactionTransactionType.h"
#include "game/scripting/actions/EngineAction.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "game/universe/player/GamePlayer.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DialogOption);

void DialogOption::Describe(Fields& fields) {
    fields("Text", Text);
    fields("CreditsCost", CreditsCost);
    fields("TargetDialogStage", TargetDialogStage, Optional);
    fields("TimesEntered", TimesEntered);
}

void DialogOption::Awake() {
    dialogStage = GetComponentInParent<DialogStage>(Inactive::Include);
}

Ref<DialogStage> DialogOption::GetDialogStage() const {
    // Before `Awake` has run the cache is empty, so the parents are searched on each call.
    // Inactive ones count because the dialog's tree is normally switched off.
    return dialogStage ? dialogStage : GetComponentInParent<DialogStage>(Inactive::Include);
}

Ref<DialogBase> DialogOption::GetDialog() const {
    const Ref<DialogStage> stage = GetDialogStage();
    return stage ? stage->GetDialog() : nullptr;
}

std::string DialogOption::GetOptionText() const {
    if (CreditsCost < 1)
        return Text;
    return Format("{0} [Pay {1} Credits]", Text, TextFormattingHelper::FormatCredits(CreditsCost, false));
}

void DialogOption::Select(ICommsController& commsController) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // Free replies pass even without a player. Having exactly the price is enough: at a cost of
    // 100, 100 credits pass and 99 are refused.
    if (CreditsCost > 0 && (!player || player->GetCredits() < CreditsCost)) {
        if (const Ref<UIController> ui = UIController::GetInstance())
            ui->ShowMessageBox(std::string(InsufficientCreditsText), MessageBoxButtons::Ok, nullptr,
                               MessageBoxIcon::Warning, "");
        return;
    }
    // Counted before the actions run, so an action that reads the counter sees this choice
    // included: 1 if it stood at 0.
    ++TimesEntered;
    executeActions();
    // The check above found a player for a paid reply, and a player is obtained only through the
    // engine, so `engine` is set here.
    if (CreditsCost > 0)
        engine->AddCreditsToPlayerFactionWithMsg(-CreditsCost, FactionTransactionType::Unknown, nullptr, nullptr,
                                                 nullptr);
    // Read after the actions, so a target that one of them has just set is the one followed.
    if (TargetDialogStage)
        commsController.ChangeStage(*TargetDialogStage);
    else
        commsController.ChangeStage(nullptr);
}

void DialogOption::executeActions() {
    // A trigger group runs the actions beside it itself: they are sent nothing of their own, or they would run twice.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Skip)) {
        if (!component)
            continue;
        // An object with a trigger group and two actions gets one `Execute` from here, on the
        // group; without the group, each of the two actions gets its own.
        if (const Ref<TriggerGroup> group = component.As<TriggerGroup>())
            group->Execute();
        else if (const Ref<EngineAction> action = component.As<EngineAction>())
            if (!action->GetGameObject().GetComponent<TriggerGroup>())
                action->Execute();
    }
}

void DialogOption::WriteBinary(BinaryWriter& writer, EngineWQD& engine) {
    (void)engine;
    writer.WriteInt32(TimesEntered);
}

void DialogOption::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    (void)engine;
    TimesEntered = reader.ReadInt32();
}

} // namespace gatewake
