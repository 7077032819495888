#pragma once

#include "game/engine/interface/DialogController.h"
#include "game/scripting/comms/CommsPtr.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "ui/framework/EngineScreenUI.h"

#include <optional>
#include <vector>

namespace gatewake {

class Button;
class DialogItemList;
class EngineWQD;
class GameObject;
class ICommsStageOption;
class Image;
class Label;
class Unit;
class Widget;

/// The comms screen: one stage of a conversation at a time, with the speaker's name, picture and message and the
/// replies that the stage offers, grouped behind one entry per option group. The game stands still while a stage
/// shows, and the camera glides to the speaker's ship before the message appears. The back key never leaves it; only
/// the stage's own replies end a conversation.
class DialogControllerUI : public EngineScreenUI<DialogController> {
public:
    /// The text of the entry that leads from an option group back to the top level.
    static constexpr std::string_view NevermindText = "Nevermind";
    /// The speaker line of a stage without a handler or pilot.
    static constexpr std::string_view UnknownSpeakerText = "Unknown";

    // ---- Scene references and settings ----

    /// The picture of the speaker's ship class.
    Ref<Image> FromIconImage;
    /// The speaker's name line.
    Ref<Label> FromMessageLabel;
    /// The stage's message.
    Ref<Label> CurrentMessageLabel;
    /// The speaker and message, shown once the camera is in place.
    Ref<GameObject> MessagesRoot;
    /// The option list's panel.
    Ref<GameObject> DialogOptionsRoot;
    Ref<gatewake::DialogItemList> DialogItemList;
    Ref<Button> ConfirmButton;
    /// Shown and hidden with the confirm button.
    Ref<GameObject> ConfirmButtonRoot;
    /// The speaker's picture, name, message and confirm button, in a column of the panel (`MessagesRoot`), which
    /// is made as high as this column or the replies need, so that a short stage leaves no empty band.
    Ref<Widget> SpeakerColumn;
    /// The replies' list keeps to this height and scrolls beyond it: five rows.
    float MaxRepliesHeight = 224;
    /// The camera glides to the speaker's ship.
    bool PositionCameraNearCommsHandler = false;
    /// The camera moves only to a ship nearer than this, in world units.
    float MaxDistanceForCameraMove = 1500;
    /// The options show together with the message, without waiting for a confirmation.
    bool AutoShowStageOptions = true;
    /// Position easing rate per real second.
    float CameraMoveLerpRate = 10;
    /// Rotation easing rate per real second.
    float CameraRotateLerpRate = 30;
    /// Distance at which the camera counts as arrived.
    float CameraSnapThreshold = 0.2f;

    void Describe(Fields& fields) override;

    // ---- Hailing ----

    /// Whether the engine's comms screen shows a stage. While it does, the screens beneath do not ask whom the
    /// player can hail: asking points a faction's one comms handler at another pilot, the one being talked to.
    static bool IsStageShowing(const EngineWQD* engine);
    /// Shows the handler's first stage on the engine's comms screen; nothing without the screen or a stage.
    static void StartConversation(EngineWQD* engine, ICommsHandler& handler);

    // ---- The comms controller ----

    void ChangeStage(CommsPtr<ICommsStage> newStage) override;
    void ChangeStage(CommsPtr<ICommsStage> newStage, bool pausedGame) override;
    void Dismiss() override;
    CommsPtr<ICommsStage> GetCommsStage() const override { return commsStage; }
    /// Stores the filter only; the caller lists the replies again.
    void SetOptionGroupFilter(CommsPtr<ICommsStageOptionGroup> value) override;
    CommsPtr<ICommsStageOptionGroup> GetOptionGroupFilter() const override { return optionGroupFilter; }
    Ref<ICommsHandler> GetCommsHandler() const override;
    int GetNumStagesShownFromCommsHandler() const override;
    void RefreshStageOptions() override;
    void GoToHandlerDefaultStage() override;
    bool HasAttemptedToShowStageOptions() const override { return hasAttemptedToShowStageOptions; }

    // ---- Steps of showing a stage ----

    /// Makes the stage current: hides the one before and its handler, starts a new history when the handler
    /// changes, and shows the new one and its handler. The stage already shown changes nothing.
    void SetCommsStage(CommsPtr<ICommsStage> value);
    /// Navigates to the screen and shows the current stage, its options read once; `stage` is not used.
    void InitialiseCommsStage(const CommsPtr<ICommsStage>& stage);
    /// The message, and the options when they show at once.
    void ShowStageMessagesAndOptions();
    /// Reveals the options of the stage, or confirms and finishes it. Bound to the confirm button.
    void ConfirmCommsStage();
    /// The options that the list shows: the ungrouped options and one entry per group at the top level, or
    /// "Nevermind" and the group's options within a group.
    std::vector<CommsPtr<ICommsStageOption>> GetOptionsToDisplay() const;
    /// The speaker line for a stage of this handler; "Unknown" without one.
    static std::string GetSpeakerText(const ICommsHandler* handler);

    bool AllowNavigateBack() const override { return false; }

protected:
    void update() override;
    void start() override;

private:
    /// Where the camera looks at the speaker from.
    struct CameraTarget {
        Vec3 Position;
        Quat Rotation;
    };

    /// The stage's replies are revealed, and it has some.
    bool areOptionsListed() const;
    void refreshSpeaker();
    /// Sets the panel's height from what the stage shows, as last laid out.
    void fitPanelToStage();
    void refreshConfirmButton();
    void onOptionRowActivated(const CommsPtr<ICommsStageOption>& option);
    /// One step of the glide toward the speaker; true once the camera is in place.
    bool stepCameraTowardSpeaker();
    /// None when the camera does not move for this unit.
    std::optional<CameraTarget> getCameraTarget(Unit* unit) const;
    void onCameraInPlace();
    /// Leaves the screen when it has become current with no stage to show.
    void leaveWithoutStage();

    CommsPtr<ICommsStage> commsStage;
    /// The options the stage returned when it was shown; none until then.
    std::optional<std::vector<CommsPtr<ICommsStageOption>>> stageOptions;
    /// Every stage set since the comms handler last changed, in order, repeats included.
    std::vector<CommsPtr<ICommsStage>> stageHistoryFromCommsHandler;
    CommsPtr<ICommsStageOptionGroup> optionGroupFilter;
    bool hasAttemptedToShowStageOptions = false;
    bool hasMovedCameraIntoPosition = false;
    /// Real seconds of the last camera step.
    double lastRealTime = 0;
};

} // namespace gatewake
