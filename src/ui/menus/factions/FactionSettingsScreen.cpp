/*
 * Shows the pilot's name and a faction's long and short names, lets the player change them, and
 * edits the set of sectors the faction's autopilot avoids. A rename runs in two halves: a click
 * handler opens the rename screen through openRename, which pauses the game, and the matching
 * confirm handler later stores the name and ends in finishRename, which unpauses it. The sector
 * picker also answers through a callback, but without a pause, and its answer replaces the whole
 * set. Engine, player and navigator are looked up at each use, and a step whose object is missing
 * is skipped.
 */
#include "ui/menus/factions/FactionSettingsScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScenePickerScreen.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/RenameUnitScreen.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionSettingsScreen);
GATEWAKE_COMPONENT(FactionSettingsButton);

namespace {

/// The running game's length limits, or the defaults outside a game.
const GameSettings& nameLimits() {
    // Static, so that the reference returned outside a game stays valid after the call.
    static const GameSettings defaults;
    const Ref<GameSettings> settings = GameController::FindGameSettings();
    return settings ? *settings : defaults;
}

// Null when any link is missing: no engine, no local player, or a player without a person. Callers
// therefore need to test only the result.
Ref<Person> playerPerson(const EngineWQD* engine) {
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player ? player->GetPerson() : nullptr;
}

} // namespace

void FactionSettingsScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("FactionNameText", FactionNameText, Optional);
    fields("FactionShortNameText", FactionShortNameText, Optional);
    fields("PilotNameText", PilotNameText, Optional);
    fields("RenamePilotButton", RenamePilotButton, Optional);
    fields("RenameFactionButton", RenameFactionButton, Optional);
    fields("RenameFactionShortNameButton", RenameFactionShortNameButton, Optional);
    fields("AutopilotExcludeSectorsButton", AutopilotExcludeSectorsButton, Optional);
}

// Only stores the faction, null included; the labels follow at the next refresh.
void FactionSettingsScreen::SetFaction(gatewake::Faction* value) {
    faction = value;
}

void FactionSettingsScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, RenamePilotButton, [this] { RenamePilotButtonClick(); });
    DockWidgets::BindClick(*this, RenameFactionButton, [this] { RenameFactionButtonClick(); });
    DockWidgets::BindClick(*this, RenameFactionShortNameButton, [this] { RenameFactionShortNameButtonClick(); });
    DockWidgets::BindClick(*this, AutopilotExcludeSectorsButton, [this] { AutopilotExcludeSectorsButtonClick(); });
}

void FactionSettingsScreen::refresh() {
    // Without a faction both labels keep the text they had, and the rename clicks for these names
    // do nothing.
    if (faction) {
        WidgetExtensions::SetText(FactionNameText, faction->Name);
        WidgetExtensions::SetText(FactionShortNameText, faction->ShortName);
    }
    const Ref<EngineWQD> engine = GetEng();
    if (const Ref<Person> person = playerPerson(engine.Get()))
        WidgetExtensions::SetText(PilotNameText, person->Name);
    const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
    const Ref<FactionDiscovery> discovery = local ? local->GetDiscovery() : nullptr;
    // The button needs at least two discovered scenes: with 1 it is disabled, with 2 enabled. A
    // missing engine, local faction or discovery disables it as well.
    WidgetExtensions::SetInteractable(AutopilotExcludeSectorsButton,
                                      discovery && discovery->GetDiscoveredScenesCount() > 1);
}

// ---- Renaming ----

void FactionSettingsScreen::RenamePilotButtonClick() {
    const Ref<Person> person = playerPerson(GetEng().Get());
    if (!person)
        return;
    const GameSettings& limits = nameLimits();
    // The name is passed as a copy, so the person keeps the old one until OnRenamePilotConfirmed
    // writes the answer back.
    openRename(person->Name, limits.PilotNameMinChars, limits.PilotNameMaxChars,
               &FactionSettingsScreen::OnRenamePilotConfirmed);
}

void FactionSettingsScreen::RenameFactionButtonClick() {
    if (!faction)
        return;
    const GameSettings& limits = nameLimits();
    openRename(faction->Name, limits.FactionMinNameChars, limits.FactionMaxLongNameChars,
               &FactionSettingsScreen::OnRenameFactionConfirmed);
}

void FactionSettingsScreen::RenameFactionShortNameButtonClick() {
    if (!faction)
        return;
    const GameSettings& limits = nameLimits();
    // Long and short names share the lower limit, FactionMinNameChars; only the upper limit
    // differs.
    openRename(faction->ShortName, limits.FactionMinNameChars, limits.FactionMaxShortNameChars,
               &FactionSettingsScreen::OnRenameFactionShortNameConfirmed);
}

// Serves all three names: `confirmed` selects the handler that knows which name to write, so the
// callback itself stays the same for each.
void FactionSettingsScreen::openRename(std::string currentName, int minCharacters, int maxCharacters,
                                       void (FactionSettingsScreen::*confirmed)(RenameUnitScreen&, bool,
                                                                                const std::string&)) {
    // Without a navigator no rename screen opens and nothing would later call finishRename, so the
    // method must leave before it pauses the game.
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    const Ref<EngineWQD> engine = GetEng();
    if (!navigator)
        return;
    // The answer comes from another screen, so the callback carries its own Ref to this one and
    // tests it before calling through the member pointer.
    ScreenNavigatorExtensions::ShowRenameScreen(*navigator, std::move(currentName), minCharacters, maxCharacters,
                                                [self = Ref<FactionSettingsScreen>(*this), confirmed](
                                                    RenameUnitScreen& sender, bool rename, const std::string& newName) {
                                                    if (self)
                                                        (self.Get()->*confirmed)(sender, rename, newName);
                                                });
    if (engine)
        engine->SetPaused(true);
}

void FactionSettingsScreen::OnRenamePilotConfirmed(RenameUnitScreen& /*sender*/, bool rename,
                                                   const std::string& newName) {
    // The person is looked up again, not kept from the click, because the player's person may
    // differ by the time the answer arrives. If there is none, the new name is dropped but the
    // game is still unpaused.
    const Ref<Person> person = playerPerson(GetEng().Get());
    if (rename && person)
        person->Name = newName;
    finishRename(rename);
}

void FactionSettingsScreen::OnRenameFactionConfirmed(RenameUnitScreen& /*sender*/, bool rename,
                                                     const std::string& newName) {
    // A cancelled rename arrives here too, with `rename` false. It must still reach finishRename,
    // or the game would stay paused.
    if (rename && faction)
        faction->Name = newName;
    finishRename(rename);
}

void FactionSettingsScreen::OnRenameFactionShortNameConfirmed(RenameUnitScreen& /*sender*/, bool rename,
                                                              const std::string& newName) {
    if (rename && faction)
        faction->ShortName = newName;
    finishRename(rename);
}

void FactionSettingsScreen::finishRename(bool renamed) {
    // A cancel changed no name, so the labels need no refresh; the unpause below applies to both
    // outcomes.
    if (renamed)
        Refresh();
    if (const Ref<EngineWQD> engine = GetEng())
        engine->SetPaused(false);
}

// ---- Sectors the autopilot avoids ----

std::vector<Ref<Sector>> FactionSettingsScreen::GetExcludedSectors() const {
    std::vector<Ref<Sector>> sectors;
    const Ref<EngineWQD> engine = GetEng();
    if (!faction || !engine)
        return sectors;
    // Ids the engine can't resolve are left out: for a set of 3, 7 and 9 where 7 is unknown, the
    // result holds sectors 3 and 9.
    for (const int id : faction->GetAutopilotExcludedSectors())
        if (const Ref<Sector> sector = engine->GetSectorById(id))
            sectors.push_back(sector);
    return sectors;
}

void FactionSettingsScreen::ExcludeSectors(std::span<const Ref<Sector>> sectors) {
    if (!faction)
        return;
    // A reference, so the edits below change the faction's own set. It is cleared first because
    // the argument is the complete new choice, not an addition; ids that GetExcludedSectors could
    // not resolve are dropped here too.
    OrderedSet<int>& excluded = faction->GetAutopilotExcludedSectors();
    excluded.Clear();
    for (const Ref<Sector>& sector : sectors)
        if (sector)
            excluded.Add(sector->UniqueId);
}

void FactionSettingsScreen::AutopilotExcludeSectorsButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
    const Ref<FactionDiscovery> discovery = local ? local->GetDiscovery() : nullptr;
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    if (!discovery || !navigator)
        return;
    // Offers the scenes the local faction has discovered and passes the present exclusions along.
    // The callback's list then becomes the new set, so an empty pick lifts every exclusion.
    ScreenNavigatorExtensions::ShowUniverseScenePicker(
        *navigator, false, true, discovery->GetDiscoveredScenesList(), GetExcludedSectors(), "Exclude Sectors...",
        [self = Ref<FactionSettingsScreen>(*this)](ScenePickerScreen& sender,
                                                   const std::vector<std::shared_ptr<ScenePickerItem>>& picked) {
            std::vector<Ref<Sector>> sectors;
            sectors.reserve(picked.size());
            // An item without a sector adds a null entry, which ExcludeSectors skips.
            for (const std::shared_ptr<ScenePickerItem>& item : picked)
                sectors.push_back(item->Sector);
            if (self)
                self->ExcludeSectors(sectors);
            // The picker is closed from here, outside the test of `self`, so it goes back even
            // when the settings screen is gone.
            sender.NavigateBack();
        });
}

// ---- The button that opens the screen ----

void FactionSettingsButton::Awake() {
    button = GetComponent<Button>();
    // Captures nothing: engine and faction are looked up at the click, so the button opens the
    // settings of whichever faction is the player's then, and does nothing when there is none.
    DockWidgets::BindClick(*this, button, [] {
        const Ref<EngineWQD> engine = EngineWQD::GetInstance();
        const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
        const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
        if (local && navigator)
            ScreenNavigatorExtensions::ShowFactionSettingsScreen(*navigator, *local);
    });
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowFactionSettingsScreen(UIScreenNavigator& uiController, Faction& faction) {
    // The callback holds a Ref to the faction, not the reference parameter, so it doesn't depend
    // on the caller's variable when Open runs it.
    uiController.Open<FactionSettingsScreen>(
        [target = Ref<Faction>(faction)](FactionSettingsScreen& screen) { screen.SetFaction(target.Get()); });
}

} // namespace gatewake
