#pragma once

#include "game/engine/interface/MessageBoxButtons.h"
#include "game/engine/interface/MessageBoxIcon.h"
#include "game/engine/interface/MessageBoxResult.h"
#include "ui/framework/ScreenBase.h"

#include <functional>
#include <optional>
#include <string>

namespace gatewake {

class Button;
class GameObject;
class Label;
class MessageBoxIconSettings;

/// What a message box shows.
struct ShowMessageArgs {
    MessageBoxIcon Icon = MessageBoxIcon::None;
    MessageBoxButtons Buttons = MessageBoxButtons::Ok;
    std::string Text;
    /// Hidden when empty.
    std::string Title;
};

/// The modal message box: a text, an optional title, an icon, OK and Cancel buttons and a callback for the result.
/// While shown it dims and locks the screen beneath it and may pause the game, and it restores the time scale that
/// it found when it closes.
class MessageBoxScreen : public ScreenBase {
public:
    /// Told the box and how it was dismissed.
    using DismissedCallback = std::function<void(MessageBoxScreen&, MessageBoxResult)>;

    /// The screen beneath the box while the box dims it.
    struct PanelDeactivateArgs {
        Ref<ScreenBase> Screen;

        /// Locks the screen and dims it to the game controller's faded alpha.
        static PanelDeactivateArgs Create(ScreenBase& screen);
        void Restore();
        void DisableCanvasGroupsInput();
        void FadeCanvasGroups();
        /// Skips canvas groups that have ended.
        void SetCanvasGroupsInteractable(bool interactable);
        void SetCanvasGroupsAlpha(float alpha);
        /// Leaves the alpha to the screen's own fade-in.
        void RestoreCanvasGroupsAlpha() {}
    };

    Ref<MessageBoxIconSettings> IconSettings;
    /// Shows the icon's character from the icon font.
    Ref<Label> IconImage;
    /// Shown exactly when an icon is set.
    Ref<GameObject> IconRoot;
    Ref<Button> CancelButton;
    Ref<Button> OkButton;
    Ref<Label> TextLabel;
    Ref<Label> TitleLabel;
    bool PauseWhenShowing = true;

    /// The box and its result; each showing replaces the handler of the one before.
    Event<MessageBoxScreen&, MessageBoxResult> Dismissed;

    void Describe(Fields& fields) override;

    void Show(const ShowMessageArgs& args, DismissedCallback callback);
    void Ok();
    void Cancel();
    void Finish(MessageBoxResult result);
    void ApplyIcon();
    void ApplyButtons();

    std::string GetText() const;
    void SetText(std::string text);
    MessageBoxIcon GetIcon() const { return icon; }
    /// Applies a new value at once.
    void SetIcon(MessageBoxIcon value);
    MessageBoxButtons GetButtons() const { return buttons; }
    void SetButtons(MessageBoxButtons value);
    /// None while the box is open.
    MessageBoxResult GetResult() const { return currentResult; }

    /// Only a box with a single OK button answers the back key.
    bool AllowNavigateBack() const override;

protected:
    void awake() override;
    void onNotCurrentPanel() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    /// Going back from an open box answers it with OK, as its single button would; the game dismissing another
    /// box restores the time scale without an answer.
    bool onNavigatingBack() override;

private:
    /// Restores the time scale, records the result and tells the callback; true when the callback showed a new
    /// message, which must then stay up.
    bool answer(MessageBoxResult result);
    void applyText(const ShowMessageArgs& args);

    MessageBoxIcon icon = MessageBoxIcon::None;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxResult currentResult = MessageBoxResult::None;
    std::optional<PanelDeactivateArgs> deactivateArgs;
    /// Found when the box was first shown, not by a showing that replaced an open message.
    float timeScaleBeforeShown = 1;
    /// Whether the player's time compression had raised that scale, to come back with it.
    bool timeCompressionBeforeShown = false;
    /// Shown and not answered yet.
    bool awaitingResult = false;
    /// Counts the showings, so that an answer can tell whether its callback showed another message.
    int showCount = 0;
};

} // namespace gatewake
