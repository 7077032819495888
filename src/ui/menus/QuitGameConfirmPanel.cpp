/*
 * Swaps a row of buttons for a confirmation and back by switching two scene objects in opposite
 * directions. Show starts a countdown on the real clock, and a left click on either answer, the
 * timeout in Update or disabling the component all end in Cancel.
 */
#include "ui/menus/QuitGameConfirmPanel.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"

namespace gatewake {

GATEWAKE_COMPONENT(QuitGameConfirmPanel);

void QuitGameConfirmPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ButtonsRoot", ButtonsRoot);
    fields("ConfirmPanelRoot", ConfirmPanelRoot);
    fields("ConfirmButton", ConfirmButton);
    fields("CancelButton", CancelButton);
    fields("SourceButton", SourceButton, Optional);
    fields.Operation("Show", [this] { Show(); });
    fields.Operation("Cancel", [this] { Cancel(); });
}

void QuitGameConfirmPanel::Awake() {
    // Both answers close the strip through this one handler; other mouse buttons are ignored.
    const auto cancelOnClick = [this](MouseButton button) {
        if (button == MouseButton::Left)
            Cancel();
    };
    if (ConfirmButton)
        ConfirmButton->Clicked.Subscribe(*this, cancelOnClick);
    if (CancelButton)
        CancelButton->Clicked.Subscribe(*this, cancelOnClick);
    if (SourceButton)
        SourceButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                Show();
        });
}

void QuitGameConfirmPanel::Show() {
    if (ButtonsRoot)
        ButtonsRoot->SetActive(false);
    if (ConfirmPanelRoot)
        ConfirmPanelRoot->SetActive(true);
    // Shown at real time 10, the strip closes at the first update after 14. Calling Show again
    // restarts the wait.
    expireTime = Time::RealNow() + ExpireSeconds;
}

void QuitGameConfirmPanel::Update() {
    // Real time, so that the strip also closes while the game is paused.
    if (ConfirmPanelRoot && ConfirmPanelRoot->IsActiveSelf() && Time::RealNow() > expireTime)
        Cancel();
}

void QuitGameConfirmPanel::Cancel() {
    if (ButtonsRoot)
        ButtonsRoot->SetActive(true);
    if (ConfirmPanelRoot)
        ConfirmPanelRoot->SetActive(false);
}

void QuitGameConfirmPanel::OnDisable() {
    // Update does not run while the component is disabled, so an open confirmation is closed here
    // and the buttons are back when it is enabled again.
    Cancel();
}

} // namespace gatewake
