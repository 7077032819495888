#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <span>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class Faction;
class Label;
class RenameUnitScreen;
class Sector;

/// The player's own settings: the pilot's name, the faction's long and short names, and the sectors the faction's
/// autopilot keeps out of. The game is paused while a name is being typed.
class FactionSettingsScreen : public EngineScreenUI<> {
public:
    Ref<Label> FactionNameText;
    Ref<Label> FactionShortNameText;
    Ref<Label> PilotNameText;
    Ref<Button> RenamePilotButton;
    Ref<Button> RenameFactionButton;
    Ref<Button> RenameFactionShortNameButton;
    Ref<Button> AutopilotExcludeSectorsButton;

    void Describe(Fields& fields) override;

    Ref<gatewake::Faction> GetFaction() const { return faction; }
    void SetFaction(gatewake::Faction* value);

    void RenamePilotButtonClick();
    void RenameFactionButtonClick();
    void RenameFactionShortNameButtonClick();
    void AutopilotExcludeSectorsButtonClick();

    void OnRenamePilotConfirmed(RenameUnitScreen& sender, bool rename, const std::string& newName);
    void OnRenameFactionConfirmed(RenameUnitScreen& sender, bool rename, const std::string& newName);
    void OnRenameFactionShortNameConfirmed(RenameUnitScreen& sender, bool rename, const std::string& newName);
    /// The sectors of the exclusion set that the game still knows, in the set's order.
    std::vector<Ref<Sector>> GetExcludedSectors() const;
    /// Replaces the exclusion set: none clears it.
    void ExcludeSectors(std::span<const Ref<Sector>> sectors);

protected:
    void awake() override;
    void refresh() override;

private:
    /// Opens the rename screen with the name and its limits, and pauses the game until it reports back.
    void openRename(std::string currentName, int minCharacters, int maxCharacters,
                    void (FactionSettingsScreen::*confirmed)(RenameUnitScreen&, bool, const std::string&));
    /// Unpauses the game, and refreshes after a rename.
    void finishRename(bool renamed);

    Ref<gatewake::Faction> faction;
};

/// A button that opens the faction settings of the player's faction.
class FactionSettingsButton : public Component {
private:
    void Awake() override;

    Ref<Button> button;
};

} // namespace gatewake
