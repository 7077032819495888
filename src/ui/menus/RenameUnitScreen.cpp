/*
 * Asks for a name and reports the answer to the caller that opened the screen. The Show functions
 * at the end call BeginOpening first and then fill in the names and, where given, the limits;
 * refresh copies the original name into the entry, and update keeps the OK button in step with the
 * typed length. OK, cancel and going back all pass through report, which awaitingAnswer limits to
 * one call for each opening.
 */
#include "ui/menus/RenameUnitScreen.h"

#include "game/engine/interface/ScreenNavigator.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentHolderExtensions.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"

namespace gatewake {

GATEWAKE_COMPONENT(RenameUnitScreen);

namespace {

/// Characters, not bytes: a name of accented letters is as long as it looks.
int characterCount(const std::string& text) {
    // Counts the bytes that start a UTF-8 character, skipping continuation bytes, whose top two
    // bits are 10. An "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so the
    // result is 1.
    int count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

void RenameUnitScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("InputField", InputField, Optional);
    fields("OkButton", OkButton, Optional);
    fields("CancelButton", CancelButton, Optional);
    fields("CurrentNameText", CurrentNameText, Optional);
    fields("MaxCharactersText", MaxCharactersText, Optional);
    fields("MinCharacters", MinCharacters);
    fields.Operation("OkButtonClick", [this] { OkButtonClick(); });
    fields.Operation("CancelButtonClick", [this] { CancelButtonClick(); });
}

void RenameUnitScreen::awake() {
    ScreenBase::awake();
    // Copies the scene's limits before an opening overwrites them; BeginOpening restores from
    // these copies.
    sceneMinCharacters = MinCharacters;
    sceneMaxCharacters = GetMaxCharacters();
    BindLeftClick(*this, OkButton, [this] { OkButtonClick(); });
    BindLeftClick(*this, CancelButton, [this] { CancelButtonClick(); });
}

// The limit lives in the entry field alone. Without a field this returns 0 and the setter has no
// effect.
int RenameUnitScreen::GetMaxCharacters() const {
    return InputField ? InputField->CharacterLimit : 0;
}

void RenameUnitScreen::SetMaxCharacters(int value) {
    if (InputField)
        InputField->CharacterLimit = value;
}

std::string RenameUnitScreen::GetIdentifierName() const {
    return CurrentNameText ? CurrentNameText->Text : std::string();
}

void RenameUnitScreen::SetIdentifierName(std::string value) {
    if (CurrentNameText)
        CurrentNameText->Text = std::move(value);
}

std::string RenameUnitScreen::GetEnteredText() const {
    return InputField ? InputField->GetText() : std::string();
}

void RenameUnitScreen::BeginOpening(RenameConfirmedHandler callback) {
    // A screen kept loaded must not tell an earlier caller of this opening's name, nor keep its limits.
    RenameConfirmed.Clear();
    if (callback)
        RenameConfirmed.Subscribe(*this, std::move(callback));
    // After an opening with limits 3 and 20, a ship rename, which sets none of its own, would
    // otherwise inherit them.
    MinCharacters = sceneMinCharacters;
    SetMaxCharacters(sceneMaxCharacters);
    awaitingAnswer = true;
}

void RenameUnitScreen::refresh() {
    ScreenBase::refresh();
    // A refresh replaces whatever is in the entry, typed text included, so an opening has to set
    // the original name before the refresh that should show it.
    if (InputField)
        InputField->SetText(originalName);
    if (MaxCharactersText)
        MaxCharactersText->Text = Format("({0}-{1} chars)", MinCharacters, GetMaxCharacters());
}

void RenameUnitScreen::update() {
    ScreenBase::update();
    // Checked at every update, so the button follows the typing without a change event from the
    // field.
    if (OkButton)
        OkButton->Interactable = characterCount(GetEnteredText()) >= MinCharacters;
}

void RenameUnitScreen::report(bool rename) {
    if (!awaitingAnswer)
        return;
    // Cleared before the handlers run, so a handler that itself leaves this screen cannot cause a
    // second report.
    awaitingAnswer = false;
    RenameConfirmed.Raise(*this, rename, GetEnteredText());
}

void RenameUnitScreen::OkButtonClick() {
    // The button may show last frame's state.
    if (characterCount(GetEnteredText()) < MinCharacters)
        return;
    // Must come before going back: onNavigatingBack reports a cancel if no answer has been given
    // yet, and the rename would be lost. After this call its report does nothing.
    report(true);
    if (IsCurrentScreen())
        NavigateBack();
}

void RenameUnitScreen::CancelButtonClick() {
    // The handlers receive the typed text on a cancel too, so they must go by the flag and not by
    // the text.
    report(false);
    if (IsCurrentScreen())
        NavigateBack();
}

bool RenameUnitScreen::onNavigatingBack() {
    // If the base class refuses, the screen stays open and still waits for its answer, so no
    // cancel is reported.
    if (!ScreenBase::onNavigatingBack())
        return false;
    // Leaving by the back key or the back button is a cancel, so that a caller that paused the game resumes it.
    report(false);
    return true;
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowRenameScreen(UIScreenNavigator& uiController, std::string currentName,
                                                 int minCharacters, int maxCharacters,
                                                 RenameConfirmedCallback callback) {
    uiController.Open<RenameUnitScreen>([currentName = std::move(currentName), minCharacters, maxCharacters,
                                         callback = std::move(callback)](RenameUnitScreen& screen) {
        // Has to precede the limits set below, since it puts the scene's values back and would
        // overwrite them.
        screen.BeginOpening(callback);
        screen.SetIdentifierName(currentName);
        screen.SetOriginalName(currentName);
        screen.MinCharacters = minCharacters;
        screen.SetMaxCharacters(maxCharacters);
    });
}

void ScreenNavigatorExtensions::ShowRenameShipScreen(UIScreenNavigator& uiController,
                                                     UnitComponentHolder& unitComponentHolder,
                                                     RenameConfirmedCallback callback) {
    const Ref<UnitComponentHolder> holder = unitComponentHolder;
    uiController.Open<RenameUnitScreen>([holder, callback = std::move(callback)](RenameUnitScreen& screen) {
        screen.BeginOpening(callback);
        if (!holder)
            return;
        // The heading shows class and name together, while the entry gets only the ship's name, so
        // the class does not become part of the edited text.
        screen.SetIdentifierName(UnitComponentHolderExtensions::GetClassAndName(*holder, false));
        screen.SetOriginalName(holder->GetShipName());
    });
}

void ScreenNavigatorExtensions::ShowRenameUnitScreen(UIScreenNavigator& uiController, Unit& unit,
                                                     RenameConfirmedCallback callback) {
    const Ref<Unit> renamed = unit;
    uiController.Open<RenameUnitScreen>([renamed, callback = std::move(callback)](RenameUnitScreen& screen) {
        screen.BeginOpening(callback);
        if (!renamed)
            return;
        // Heading and entry share this one text, so the player edits the name exactly as
        // displayed.
        const std::string name = UnitExtensions::GetFriendlyName(*renamed, false);
        screen.SetIdentifierName(name);
        screen.SetOriginalName(name);
    });
}

} // namespace gatewake
