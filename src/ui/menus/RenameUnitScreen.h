#pragma once

#include "platform/core/Event.h"
#include "ui/framework/ScreenBase.h"

#include <functional>
#include <string>

namespace gatewake {

class Button;
class Label;
class TextField;

/// The game's one text-entry dialog: what the name is for, the current name to edit, the allowed length, and the
/// result told to whoever opened it. Going back counts as a cancel; every opening reports exactly once.
class RenameUnitScreen : public ScreenBase {
public:
    /// The screen, whether to rename, and the entered name.
    using RenameConfirmedHandler = std::function<void(RenameUnitScreen&, bool, const std::string&)>;

    Ref<TextField> InputField;
    Ref<Button> OkButton;
    Ref<Button> CancelButton;
    /// Names the thing whose name is edited.
    Ref<Label> CurrentNameText;
    /// States the allowed length.
    Ref<Label> MaxCharactersText;
    /// The least number of characters; the scene's value.
    int MinCharacters = 0;

    /// The screen, whether to rename, and the entered name.
    Event<RenameUnitScreen&, bool, const std::string&> RenameConfirmed;

    void Describe(Fields& fields) override;

    /// The entry's character limit.
    int GetMaxCharacters() const;
    void SetMaxCharacters(int value);
    const std::string& GetOriginalName() const { return originalName; }
    void SetOriginalName(std::string value) { originalName = std::move(value); }
    std::string GetIdentifierName() const;
    void SetIdentifierName(std::string value);
    /// The text as typed.
    std::string GetEnteredText() const;

    /// Starts an opening: the callback replaces any earlier one, and the limits are the scene's again.
    void BeginOpening(RenameConfirmedHandler callback);
    /// Reports a rename, then goes back.
    void OkButtonClick();
    /// Reports a cancel, then goes back.
    void CancelButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    /// Going back without an answer reports a cancel.
    bool onNavigatingBack() override;

private:
    /// Tells the handlers once per opening.
    void report(bool rename);

    std::string originalName;
    /// The scene's limits, which every opening starts from.
    int sceneMinCharacters = 0;
    int sceneMaxCharacters = 0;
    /// An opening is waiting for its answer.
    bool awaitingAnswer = false;
};

} // namespace gatewake
