/*
 * Runs a conversation one stage at a time: ChangeStage swaps the stage through SetCommsStage, then
 * InitialiseCommsStage brings the screen up and reads the stage's options, while a null stage
 * leaves the screen. Each frame, update sizes the panel and steps the camera until it is in place,
 * then fills in the message and options. hasAttemptedToShowStageOptions tells whether the replies
 * are revealed or wait for a confirmation, and hasMovedCameraIntoPosition ends the glide. Calls
 * into stages and options can change the stage in turn, so several methods hold their own
 * reference across them.
 */
#include "ui/comms/DialogControllerUI.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/effects/MainCamera.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/scripting/comms/CommsStageOptionTargetGroup.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/comms/ICommsMessage.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "game/scripting/dynamic/DynamicCommsParties.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/PersonExtensions.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Widget.h"
#include "ui/comms/DialogItemList.h"
#include "ui/framework/widgets/ClickBinding.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(DialogControllerUI);

namespace {

/// The speaker's pilot, or none for a stage without a handler.
Ref<Person> ownerPilotOf(const ICommsHandler* handler) {
    return handler ? handler->GetOwnerPilot() : nullptr;
}

// Null both for no stage and for a stage without a handler, so SetCommsStage sees no change of
// handler between those two.
Ref<ICommsHandler> handlerOf(const CommsPtr<ICommsStage>& stage) {
    return stage ? stage->GetHandler() : nullptr;
}

} // namespace

void DialogControllerUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("FromIconImage", FromIconImage, Optional);
    fields("FromMessageLabel", FromMessageLabel, Optional);
    fields("CurrentMessageLabel", CurrentMessageLabel, Optional);
    fields("MessagesRoot", MessagesRoot, Optional);
    fields("DialogOptionsRoot", DialogOptionsRoot, Optional);
    fields("DialogItemList", DialogItemList, Optional);
    fields("ConfirmButton", ConfirmButton, Optional);
    fields("ConfirmButtonRoot", ConfirmButtonRoot, Optional);
    fields("SpeakerColumn", SpeakerColumn, Optional);
    fields("MaxRepliesHeight", MaxRepliesHeight, NotNegative);
    fields("PositionCameraNearCommsHandler", PositionCameraNearCommsHandler);
    fields("MaxDistanceForCameraMove", MaxDistanceForCameraMove);
    fields("AutoShowStageOptions", AutoShowStageOptions);
    fields("CameraMoveLerpRate", CameraMoveLerpRate);
    fields("CameraRotateLerpRate", CameraRotateLerpRate);
    fields("CameraSnapThreshold", CameraSnapThreshold);
    fields.Operation("ConfirmCommsStage", [this] { ConfirmCommsStage(); });
}

void DialogControllerUI::start() {
    EngineScreenUI::start();
    // A row toggled on counts as choosing its reply.
    if (DialogItemList)
        DialogItemList->ToggleValueOn.Subscribe(
            *this, [this](ItemListUI<CommsPtr<ICommsStageOption>>&, ItemListItemU<CommsPtr<ICommsStageOption>>& row) {
                onOptionRowActivated(row.Item);
            });
    BindLeftClick(*this, ConfirmButton, &DialogControllerUI::ConfirmCommsStage);
}

// ---- Hailing ----

bool DialogControllerUI::IsStageShowing(const EngineWQD* engine) {
    return engine && engine->dialogController && engine->dialogController->GetCommsStage();
}

void DialogControllerUI::StartConversation(EngineWQD* engine, ICommsHandler& handler) {
    if (!engine || !engine->dialogController)
        return;
    // A handler without a stage leaves the screen as it is; passing its null on would dismiss the
    // conversation that is showing.
    if (CommsPtr<ICommsStage> stage = handler.GetStage())
        engine->dialogController->ChangeStage(std::move(stage));
}

// ---- The comms controller ----

void DialogControllerUI::ChangeStage(CommsPtr<ICommsStage> newStage) {
    ChangeStage(std::move(newStage), true);
}

void DialogControllerUI::Dismiss() {
    // A null stage is the dismissal: the current stage and its handler are hidden, the screen is
    // left if it is current, and the game is unpaused.
    ChangeStage(nullptr, true);
}

void DialogControllerUI::ChangeStage(CommsPtr<ICommsStage> newStage, bool pausedGame) {
    // Held to the end: showing the stage may already replace it by another.
    const CommsPtr<ICommsStage> stage = newStage;
    // Must come before InitialiseCommsStage, which works on the stored stage and not on its
    // argument. The argument is moved from here, so the code below tests the held copy.
    SetCommsStage(std::move(newStage));
    const Ref<EngineWQD> engine = GetEng();
    if (stage) {
        InitialiseCommsStage(stage);
    } else if (IsCurrentScreen()) {
        // Only a current screen navigates back. One that lies beneath another is left later, by
        // leaveWithoutStage, when it becomes current again.
        ScreenBase::NavigateBack();
        if (engine)
            engine->SetUIFromPlayerStatus();
    }
    // With pausedGame false the pause state is not touched here, neither on showing a stage nor on
    // dismissing one.
    if (pausedGame && engine)
        engine->SetPaused(stage != nullptr);
}

// Null stands for the top level. SetCommsStage clears the filter, so a different stage starts
// there.
void DialogControllerUI::SetOptionGroupFilter(CommsPtr<ICommsStageOptionGroup> value) {
    optionGroupFilter = std::move(value);
}

Ref<ICommsHandler> DialogControllerUI::GetCommsHandler() const {
    return handlerOf(commsStage);
}

// Counts the current stage too, and a return to an earlier one again: stages A, B, A of one
// handler give 3. Setting the stage that is already current adds nothing.
int DialogControllerUI::GetNumStagesShownFromCommsHandler() const {
    return static_cast<int>(stageHistoryFromCommsHandler.size());
}

void DialogControllerUI::GoToHandlerDefaultStage() {
    const Ref<ICommsHandler> handler = GetCommsHandler();
    if (!handler) {
        Log::Error("CommsController: Cannot goto initial stage. No CommsHandler");
        return;
    }
    // If this is the stage already showing, SetCommsStage returns early and the stage is
    // initialised again; if the handler gives none, the conversation is dismissed.
    ChangeStage(handler->GetStage(), true);
}

// With options A (no group), B and C (group G) and D (no group), the top level gives A, D and one
// entry for G; with the filter set to G the result is Nevermind, B, C.
std::vector<CommsPtr<ICommsStageOption>> DialogControllerUI::GetOptionsToDisplay() const {
    std::vector<CommsPtr<ICommsStageOption>> shown;
    if (!stageOptions)
        return shown;
    if (optionGroupFilter) {
        auto nevermind = std::make_shared<CommsStageOptionTargetGroup>();
        nevermind->OptionText = NevermindText;
        shown.emplace_back(std::move(nevermind));
    }
    std::vector<CommsPtr<ICommsStageOptionGroup>> groups;
    for (const CommsPtr<ICommsStageOption>& option : *stageOptions) {
        if (!option)
            continue;
        const CommsPtr<ICommsStageOptionGroup> group = option->GetOptionGroup();
        // One test serves both levels: at the top the filter is null and matches the options
        // without a group.
        if (group == optionGroupFilter)
            shown.push_back(option);
        // Groups are told apart by pointer and keep the order in which their first option appears.
        if (group && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    if (optionGroupFilter)
        return shown;
    for (const CommsPtr<ICommsStageOptionGroup>& group : groups) {
        // Group entries are made anew on each call, so an entry from an earlier refresh is a
        // different object from the one now listed.
        auto entry = std::make_shared<CommsStageOptionTargetGroup>();
        entry->OptionText = group->GetDisplayText();
        entry->TargetOptionGroup = group;
        shown.emplace_back(std::move(entry));
    }
    return shown;
}

void DialogControllerUI::RefreshStageOptions() {
    if (DialogItemList) {
        const std::vector<CommsPtr<ICommsStageOption>> shown = GetOptionsToDisplay();
        DialogItemList->SetItems(shown);
    }
    // Runs without a list as well, since the button depends on the stage's options and not on the
    // rows.
    refreshConfirmButton();
}

// ---- Steps of showing a stage ----

void DialogControllerUI::SetCommsStage(CommsPtr<ICommsStage> value) {
    // Setting the current stage again keeps its options, filter and history.
    if (value == commsStage)
        return;
    // Whatever belongs to the stage before is dropped ahead of the calls into stages and handlers
    // below, which could otherwise read it back through this controller.
    stageOptions.reset();
    hasAttemptedToShowStageOptions = false;
    optionGroupFilter = nullptr;
    hasMovedCameraIntoPosition = false;
    const CommsPtr<ICommsStage> previous = std::exchange(commsStage, std::move(value));
    // Reads commsStage, so it has to follow the exchange. With a null stage it returns at once and
    // the last speaker's name and picture stay in the widgets.
    refreshSpeaker();

    const Ref<ICommsHandler> previousHandler = handlerOf(previous);
    if (previous) {
        // The old stage and handler are hidden before the new ones show. When both stages share a
        // handler, it gets Hide and then Show.
        previous->SetVisible(false);
        if (previousHandler)
            previousHandler->Hide();
    }
    const Ref<ICommsHandler> newHandler = handlerOf(commsStage);
    // Cleared before the new stage is added, so that the history of a new handler begins with that
    // stage.
    if (previousHandler != newHandler)
        stageHistoryFromCommsHandler.clear();
    if (!commsStage)
        return;
    stageHistoryFromCommsHandler.push_back(commsStage);
    // Only logged: the stage is still shown, with the unknown speaker text.
    if (!newHandler)
        Log::Error("DialogController given stage without Handler");
    // The stage is kept while it shows itself, which may already move the conversation on.
    const CommsPtr<ICommsStage> shown = commsStage;
    shown->SetVisible(true);
    if (newHandler)
        newHandler->Show();
}

void DialogControllerUI::InitialiseCommsStage(const CommsPtr<ICommsStage>& /*stage*/) {
    const CommsPtr<ICommsStage> stageBefore = commsStage;
    const Ref<UIController> ui = UIController::GetInstance();
    if (const Ref<ScreenNavigator> navigator = ui ? ui->GetScreenNavigator() : nullptr)
        navigator->NavigateToScreen(*this, true);
    // The screen has been navigated to by now, so when there is no stage it is update that leaves
    // it again.
    if (!commsStage) {
        Log::Error("Cannot StartDialog. Null dialog ref");
        return;
    }
    if (const Ref<EngineWQD> engine = GetEng()) {
        engine->TrySetCameraSpectatorEnabled(false);
        engine->TrySetUnitSpectatorEnabled(false);
    }
    const CommsPtr<ICommsStage> stage = commsStage;
    stage->Show(*this);
    // Showing may have moved on to another stage, which has read its own options already.
    if (stage == commsStage)
        stageOptions = stage->GetOptions();
    // Raised for the stage that was shown, even if showing it has already put another in its
    // place.
    CommsStageShown.Raise(*this, stage);
    // Needed when the current stage is initialised again, because SetCommsStage then returns
    // before its own reset.
    hasAttemptedToShowStageOptions = false;
    GetGameObject().SetActive(true);
    // Starts the clock of the glide; otherwise the first step would cover all the time since the
    // last camera step and jump.
    lastRealTime = Time::RealNow();
    // Compares the stage held before Show with the one held after it. Only a move to a stage of
    // another handler hides the message panel until the camera is in place; two stages without
    // handlers count as the same.
    if (stageBefore && commsStage && handlerOf(stageBefore) == handlerOf(commsStage)) {
        ShowStageMessagesAndOptions();
        return;
    }
    hasMovedCameraIntoPosition = false;
    if (MessagesRoot)
        MessagesRoot->SetActive(false);
}

void DialogControllerUI::ShowStageMessagesAndOptions() {
    if (!commsStage)
        return;
    const CommsPtr<ICommsMessage> message = commsStage->GetMessage();
    // Without a message the label keeps its last text.
    if (message && CurrentMessageLabel)
        CurrentMessageLabel->Text = message->GetMessageText();
    // A stage without a message has nothing to read first, so its options are revealed whatever
    // the setting says.
    if (!message || AutoShowStageOptions) {
        hasAttemptedToShowStageOptions = true;
        RefreshStageOptions();
    }
    // Covers the case where the options still wait: RefreshStageOptions has not run then, and the
    // button must be up to reveal them.
    refreshConfirmButton();
}

void DialogControllerUI::ConfirmCommsStage() {
    if (!commsStage)
        return;
    const bool hasOptions = stageOptions && !stageOptions->empty();
    // With AutoShowStageOptions off and three replies, the first call only lists them and hides
    // the button; the stage is not finished. A stage without options skips this and is confirmed
    // and finished at once.
    if (!hasAttemptedToShowStageOptions && hasOptions) {
        hasAttemptedToShowStageOptions = true;
        RefreshStageOptions();
        return;
    }
    // Held until the stage's work is done: finishing it may replace it, and with a made-up stage end its life.
    const CommsPtr<ICommsStage> stage = commsStage;
    // The message is confirmed before the stage finishes. A missing message is logged and does not
    // keep the stage from finishing.
    if (const CommsPtr<ICommsMessage> message = stage->GetMessage())
        message->Confirm();
    else
        Log::Error(Format("CommsStage: \"{0}\" is missing a message", stage.GetRef()));
    stage->Finish(*this);
    // Passes the stage that finished, which need not be the current one any more.
    CommsStageFinished.Raise(*this, stage);
}

std::string DialogControllerUI::GetSpeakerText(const ICommsHandler* handler) {
    const Ref<Person> pilot = ownerPilotOf(handler);
    if (!pilot)
        return std::string(UnknownSpeakerText);
    const Ref<Faction> faction = pilot->GetFaction();
    // Pilot P of faction F reads "P (leader of F)" or "P (F)"; without a faction, or with one that
    // speaks for a single ship, just "P".
    if (!faction || DynamicCommsParties::SpeaksForOneShip(*faction))
        return pilot->Name;
    if (faction->GetLeaderPerson() == pilot)
        return Format("{0} (leader of {1})", pilot->Name, faction->GetLongNameElseShort());
    return Format("{0} ({1})", pilot->Name, faction->GetLongNameElseShort());
}

void DialogControllerUI::refreshSpeaker() {
    if (!commsStage)
        return;
    const Ref<ICommsHandler> handler = GetCommsHandler();
    const Ref<EngineWQD> engine = GetEng();
    if (FromMessageLabel) {
        FromMessageLabel->Text = GetSpeakerText(handler.Get());
        if (engine) {
            const Ref<Faction> speaker = handler ? handler->GetOwnerFaction() : nullptr;
            const Ref<Faction> local = engine->GetLocalFaction();
            FromMessageLabel->color = engine->GetFactionHostilityColor(speaker.Get(), local.Get());
        }
    }
    const Ref<Person> pilot = ownerPilotOf(handler.Get());
    const Ref<Unit> unit = pilot ? pilot->GetCurrentUnit() : nullptr;
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    // If the pilot has no current unit, the picture shown before stays.
    if (FromIconImage && unit && resources)
        FromIconImage->texture = resources->GetUnitClassRenderSpriteOrDefault(unit->GetUnitClass().Get());
}

// Decides both the replies' panel and the confirm button, so that one shows while the other is
// hidden. A stage with no options never counts as listed, which keeps the button up to finish it.
bool DialogControllerUI::areOptionsListed() const {
    return hasAttemptedToShowStageOptions && stageOptions && !stageOptions->empty();
}

void DialogControllerUI::refreshConfirmButton() {
    if (ConfirmButtonRoot)
        ConfirmButtonRoot->SetActive(!areOptionsListed());
}

void DialogControllerUI::onOptionRowActivated(const CommsPtr<ICommsStageOption>& row) {
    // The reply and its stage are held until it returns: choosing it may change the stage and its rows.
    const CommsPtr<ICommsStageOption> option = row; // NOLINT(performance-unnecessary-copy-initialization)
    const CommsPtr<ICommsStage> stage = commsStage;
    // SetCommsStage does not empty the list, so a row can still be pressed after its stage has
    // gone; that press does nothing.
    if (option && stage)
        option->Select(*this);
}

// ---- Each frame ----

void DialogControllerUI::update() {
    if (!commsStage) {
        leaveWithoutStage();
        return;
    }
    // A stage without replies leaves their panel's room to its message.
    if (DialogOptionsRoot)
        DialogOptionsRoot->SetActive(areOptionsListed());
    // Has to follow the switch above, because the replies add to the height only while their panel
    // is active.
    fitPanelToStage();
    // Without a camera target the step reports success at once, so the message appears in the
    // first frame.
    if (!hasMovedCameraIntoPosition && stepCameraTowardSpeaker())
        onCameraInPlace();
}

void DialogControllerUI::fitPanelToStage() {
    const Ref<Widget> panel = MessagesRoot ? MessagesRoot->GetComponent<Widget>() : nullptr;
    const Ref<Canvas> canvas = panel ? panel->GetCanvas() : nullptr;
    if (!panel || !canvas || !SpeakerColumn)
        return;
    const Ref<Layout> column = SpeakerColumn->GetComponent<Layout>();
    if (!column)
        return;
    // Measured at the widths of the last layout, by the column's own layout: the width that the panel's row would
    // like to give it is far narrower than the one it has.
    const double pixelsPerUnit = canvas->GetScale();
    double height = column->MeasurePreferred(SpeakerColumn->GetRect().width, pixelsPerUnit).y;
    const Ref<GameObject> rows = DialogItemList ? DialogItemList->ItemContainer : nullptr;
    const Ref<Widget> rowsWidget = rows ? rows->GetComponent<Widget>() : nullptr;
    if (DialogOptionsRoot && DialogOptionsRoot->IsActiveSelf() && rowsWidget) {
        const double listed = rowsWidget->GetPreferredSize(rowsWidget->GetRect().width, pixelsPerUnit).y;
        // With a column of 180 and rows of 300, the cap of 224 wins and the height is 224; with a
        // column of 260 it is 260. The two stand side by side, so the taller one counts and they
        // are not added.
        height = std::max(height, std::min(listed, static_cast<double>(MaxRepliesHeight)));
    }
    // The padding surrounds both, so it is added after the taller one is chosen.
    if (const Ref<Layout> layout = panel->GetComponent<Layout>())
        height += layout->Padding.Vertical();
    panel->Size.y = height;
}

void DialogControllerUI::leaveWithoutStage() {
    // A conversation dismissed under a picker leaves this screen empty once the picker goes back to it; the back
    // key does not leave it, so it gives the player back the HUD or the dock itself.
    if (!IsCurrentScreen() || GetFadingState() == ScreenFadeState::FadeOut)
        return;
    ScreenBase::NavigateBack();
    if (const Ref<EngineWQD> engine = GetEng())
        engine->SetUIFromPlayerStatus();
}

bool DialogControllerUI::stepCameraTowardSpeaker() {
    const Ref<Person> pilot = ownerPilotOf(GetCommsHandler().Get());
    const Ref<Unit> speakerUnit = pilot ? PersonExtensions::GetRootUnit(*pilot) : nullptr;
    // Worked out again at each step, so the glide follows a ship that moves.
    const std::optional<CameraTarget> target =
        PositionCameraNearCommsHandler ? getCameraTarget(speakerUnit.Get()) : std::nullopt;
    const Ref<EngineWQD> engine = GetEng();
    const Ref<MainCamera> camera = engine ? engine->GetMainCamera() : nullptr;
    // Nothing to glide to counts as being in place, so that the message is not held back.
    if (!target || !camera)
        return true;
    // Real time, since the game is normally paused while a stage shows.
    const double now = Time::RealNow();
    const double elapsed = now - lastRealTime;
    lastRealTime = now;
    Transform& placement = camera->GetTransform();
    // Each step covers a share of what is left: at 60 frames a second and a rate of 10 that is
    // about a sixth, so 600 units become 500. The rotation, at 30, covers about half.
    placement.SetPosition(Lerp(placement.GetPosition(), target->Position, elapsed * CameraMoveLerpRate));
    placement.SetRotation(Lerp(placement.GetRotation(), target->Rotation, elapsed * CameraRotateLerpRate));
    if (const Ref<Sector> sector = engine->GetActiveSector())
        sector->UpdateAllUnitsVisibility();
    // Position alone decides the arrival. The rotation is then set exactly, while the position
    // keeps its small remainder.
    if (Distance(placement.GetPosition(), target->Position) >= CameraSnapThreshold)
        return false;
    placement.SetRotation(target->Rotation);
    return true;
}

std::optional<DialogControllerUI::CameraTarget> DialogControllerUI::getCameraTarget(Unit* unit) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!unit || !engine)
        return std::nullopt;
    const Ref<Unit> root = unit->GetRootUnit();
    const Ref<Unit> playerRoot = engine->GetPlayerRootUnit();
    // The camera does not move for the player's own ship. A unit without a root is compared as its
    // own root.
    if (playerRoot && (root ? root : Ref<Unit>(unit)) == playerRoot)
        return std::nullopt;
    const Ref<ActiveUnit> form = unit->GetActiveUnit();
    const Ref<MainCamera> camera = engine->GetMainCamera();
    if (!form || !camera)
        return std::nullopt;
    const Transform& unitPlacement = form->GetTransform();
    const Vec3 unitPosition = unitPlacement.GetPosition();
    // Measured from where the camera is now; a ship at exactly the limit is already too far.
    if (Distance(unitPosition, camera->GetTransform().GetPosition()) >= MaxDistanceForCameraMove)
        return std::nullopt;
    // A positioner on the ship takes precedence over the computed place and supplies the rotation
    // too.
    if (const Ref<GameObject> positioner = form->CommsDialogPositioner) {
        const Transform& placement = positioner->GetTransform();
        return CameraTarget{placement.GetPosition(), placement.GetRotation()};
    }
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    const double radius = unitClass && unitClass->DisplayData ? unitClass->DisplayData->Radius : 0;
    // A point on the ship's local diagonal at 1.2 times its radius: a radius of 50 gives 60 units,
    // about 34.6 along each axis, before the ship's own transform. The camera there looks back at
    // the ship's position.
    const Vec3 position = unitPlacement.TransformPoint(Vec3(1, 1, 1).Normalized() * radius * 1.2);
    return CameraTarget{position, Quat::LookRotation(unitPosition - position, Vec3::Up)};
}

void DialogControllerUI::onCameraInPlace() {
    if (MessagesRoot)
        MessagesRoot->SetActive(true);
    // Ends the glide for this stage; it starts again when the flag is cleared for another one.
    hasMovedCameraIntoPosition = true;
    ShowStageMessagesAndOptions();
}

} // namespace gatewake
