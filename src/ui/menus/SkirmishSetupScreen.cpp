/*
 * Holds the line-up of a skirmish, keeps it in the preferences and turns it into the data a battle
 * is loaded from. start() restores the saved line-up or draws a preset, and setTeams() keeps the
 * team list in step with the teams held here. Code that replaces ships ends with
 * SetPlayerShipToFirstShip(), which the new items need for their player mark. The PlaySkirmish()
 * overloads feed one another, from the line-up on screen through plain parameters to the scenario
 * loader. The line-up is saved on playing, going back and destruction.
 */
#include "ui/menus/SkirmishSetupScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/scenarios/SkirmishScenarioParams.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/SkirmishSceneSelectUI.h"
#include "ui/menus/SkirmishTeamList.h"
#include "ui/menus/SkirmishTeamSetupScreen.h"
#include "ui/menus/SkirmishTeamShipLabelList.h"

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishSetupScreen);

namespace {

// The limit comes from the controller; 4 stands in without one, so the slot loops still have an
// end.
int maxTeams() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->MaxSkirmishTeams : 4;
}

int maxTeamShips() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->MaxSkirmishTeamShips : 6;
}

} // namespace

void SkirmishSetupScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("TeamList", TeamList);
    fields("SelectedTeamLabel", SelectedTeamLabel, Optional);
    fields("SelectedTeamShipList", SelectedTeamShipList);
    fields("PlayButton", PlayButton);
    fields("SetDefaultButton", SetDefaultButton, Optional);
    fields("EditTeamButton", EditTeamButton, Optional);
    fields("ClearButton", ClearButton, Optional);
    fields("RandomShipComponentsToggle", RandomShipComponentsToggle, Optional);
    fields.Operation("ChooseSector", [this] { ChooseSector(); });
}

// ---- Starting a battle ----

Ref<SkirmishScenarioParams> SkirmishSetupScreen::GetRandomPreset() {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return nullptr;
    const std::vector<Ref<SkirmishScenarioParams>> presets = controller->GetInstantActionsShipSets();
    // Has to come before the draw, which needs at least one index to choose from.
    if (presets.empty()) {
        Log::Error("There are no instant action line-ups");
        return nullptr;
    }
    // The upper bound is the size, so the draw has to exclude it: three presets give 0, 1 or 2.
    return presets[Random::Shared().Range(0, static_cast<int>(presets.size()))];
}

void SkirmishSetupScreen::PlayRandomSkirmish() {
    const Ref<SkirmishScenarioParams> preset = GetRandomPreset();
    if (!preset)
        return;
    // The teams are passed by value, so the preset itself stays unchanged. The null sector asks
    // for a random one.
    PlaySkirmish(preset->Teams, nullptr, false);
}

void SkirmishSetupScreen::PlaySkirmish(std::vector<SkirmishTeamParams> teamParams, Ref<Sector> scene,
                                       bool randomShipComponents) {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return;
    auto data = std::make_shared<SkirmishScenarioData>();
    // A skirmish runs under one shared scenario entry of the controller; what differs between
    // battles is in the fields set below.
    data->scenarioInfo = controller->SkirmishScenarioInfo;
    data->Teams = std::move(teamParams);
    data->sector = scene;
    const std::vector<Ref<Sector>>& sectors = controller->GetAllSectors();
    // Without sectors the world refuses to start and says why.
    if (!data->sector && !sectors.empty())
        data->sector = sectors[Random::Shared().Range(0, static_cast<int>(sectors.size()))];
    data->RandomShipComponents = randomShipComponents;
    PlaySkirmish(std::move(data));
}

// The last step of the other overloads. Without a controller or a loader the data is dropped and
// nothing starts.
void SkirmishSetupScreen::PlaySkirmish(std::shared_ptr<SkirmishScenarioData> data) {
    const Ref<GameController> controller = GameController::GetInstance();
    if (controller && controller->ScenarioLoader)
        controller->ScenarioLoader->LoadScenario(std::move(data));
}

// Plays the line-up as it stands, without checking or saving it; TryPlay() and Play() do that
// first. The origin is recorded before the load begins.
void SkirmishSetupScreen::PlaySkirmish() {
    if (const Ref<GameController> controller = GameController::GetInstance())
        controller->LaunchOrigin = EngineLaunchSource::Skirmish;
    PlaySkirmish(getTeamParams(), SpecificSceneToLoad, GetRandomShipComponents());
}

std::vector<SkirmishTeamParams> SkirmishSetupScreen::getTeamParams() const {
    std::vector<SkirmishTeamParams> params;
    for (const SkirmishTeamRef& team : teams) {
        // This reference holds until the next emplace_back(), which may move the elements, so it
        // is used within this pass alone. A team without ships still gets its entry: if team 1 is
        // empty, team 2 keeps index 2.
        SkirmishTeamParams& made = params.emplace_back();
        for (const SkirmishShipItemRef& ship : team->Ships)
            made.Ships.push_back(ship->unitClass);
    }
    return params;
}

void SkirmishSetupScreen::TryPlay() {
    // Checked again here because the button's state dates from the last update, and the line-up
    // may have changed since.
    if (!ShouldNextButtonBeEnabled())
        return;
    Play();
}

void SkirmishSetupScreen::Play() {
    // Saved before the launch, so the line-up is kept whatever becomes of this screen during the
    // load.
    SaveShipSelectionToPrefs();
    PlaySkirmish();
}

bool SkirmishSetupScreen::GetRandomShipComponents() const {
    // A layout without the toggle counts as switched off.
    return RandomShipComponentsToggle && RandomShipComponentsToggle->IsOn();
}

void SkirmishSetupScreen::SetRandomShipComponents(bool value) {
    if (RandomShipComponentsToggle)
        RandomShipComponentsToggle->SetOn(value);
}

// ---- Buttons ----

void SkirmishSetupScreen::SetDefaults() {
    // The new ships must be in place before one is marked as the player's, and both steps come
    // before the lists are redrawn.
    SetDefaultShipSelection();
    SetPlayerShipToFirstShip();
    Refresh();
}

void SkirmishSetupScreen::Clear() {
    std::vector<SkirmishTeamRef> cleared;
    cleared.reserve(static_cast<std::size_t>(maxTeams()));
    // Makes empty teams up to the limit instead of an empty list, so the player still has teams to
    // select and edit.
    for (int i = 0; i < maxTeams(); ++i)
        cleared.push_back(CreateSkirmishTeam(i));
    setTeams(std::move(cleared));
    SetPlayerShipToFirstShip();
    Refresh();
}

void SkirmishSetupScreen::EditTeam() {
    // Stored before the screen opens, because the callback below hands over this set-up and not
    // the team.
    EditedTeam = TeamList ? TeamList->GetSelectedItem() : nullptr;
    if (!EditedTeam)
        return;
    MenuNavigation::Open<SkirmishTeamSetupScreen>(
        [setup = Ref<SkirmishSetupScreen>(this)](SkirmishTeamSetupScreen& screen) {
            if (setup)
                screen.SetSkirmishSetupUI(setup);
        });
}

void SkirmishSetupScreen::ChooseSector() {
    MenuNavigation::Open<SkirmishSceneSelectUI>(
        [setup = Ref<SkirmishSetupScreen>(this)](SkirmishSceneSelectUI& screen) { screen.SetSkirmishUI(setup); });
}

// ---- The line-up ----

const std::vector<SkirmishTeamRef>& SkirmishSetupScreen::GetTeams() const {
    return teams;
}

// Replace the teams through here: assigning the vector directly would leave the team list showing
// the old ones.
void SkirmishSetupScreen::setTeams(std::vector<SkirmishTeamRef> newTeams) {
    teams = std::move(newTeams);
    if (TeamList)
        TeamList->SetItems(teams);
}

SkirmishTeamRef SkirmishSetupScreen::CreateSkirmishTeam(int teamIndex) {
    return SkirmishTeam::Create(teamIndex);
}

SkirmishTeamRef SkirmishSetupScreen::GetTeamFromSkirmishParams(const SkirmishTeamParams& team, int teamIndex) {
    SkirmishTeamRef made = CreateSkirmishTeam(teamIndex);
    // Null entries are passed over, so a preset of A, null, B gives a team of A and B.
    for (const Ref<UnitClass>& unitClass : team.Ships)
        if (unitClass)
            made->Ships.push_back(SkirmishShipItem::FromUnitClass(unitClass, false));
    return made;
}

// The current size is the next free index: two teams with a limit of four gain teams 2 and 3. A
// list already at the limit is left alone, and MaxFillIterations bounds the loop in any case.
void SkirmishSetupScreen::fillTeamsToCapacity(std::vector<SkirmishTeamRef>& filled) const {
    for (int i = 0; i < MaxFillIterations && static_cast<int>(filled.size()) < maxTeams(); ++i)
        filled.push_back(CreateSkirmishTeam(static_cast<int>(filled.size())));
}

void SkirmishSetupScreen::SetDefaultShipSelection() {
    std::vector<SkirmishTeamRef> made;
    if (const Ref<SkirmishScenarioParams> preset = GetRandomPreset())
        for (int i = 0; i < static_cast<int>(preset->Teams.size()); ++i)
            made.push_back(GetTeamFromSkirmishParams(preset->Teams[i], i));
    fillTeamsToCapacity(made);
    setTeams(std::move(made));
}

void SkirmishSetupScreen::SetPlayerShipToFirstShip() {
    // The marks are cleared first, so at most one ship carries one afterwards. If the first team
    // has no ships, none is marked, even when other teams have some.
    for (const SkirmishTeamRef& team : teams)
        for (const SkirmishShipItemRef& ship : team->Ships)
            ship->IsPlayer = false;
    if (teams.empty() || teams.front()->Ships.empty())
        return;
    Log::Info("Setting player ship to true");
    teams.front()->Ships.front()->IsPlayer = true;
}

// Changes the team in place, so the list keeps the same team object, but nothing is redrawn here.
// An index out of range changes nothing.
void SkirmishSetupScreen::SetTeamShips(int teamIndex, const std::vector<Ref<UnitClass>>& classes) {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(teams.size()))
        return;
    std::vector<SkirmishShipItemRef>& ships = teams[teamIndex]->Ships;
    ships.clear();
    for (const Ref<UnitClass>& unitClass : classes)
        ships.push_back(SkirmishShipItem::FromUnitClass(unitClass, false));
    // The cleared items may have held the player mark, so it is given out anew.
    SetPlayerShipToFirstShip();
}

std::vector<SkirmishShipItemRef> SkirmishSetupScreen::GetTeamShips(int teamIndex) const {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(teams.size()))
        return {};
    // The vector is a copy, but its refs lead to the line-up's own ships: changing a ship through
    // them changes the battle.
    return teams[teamIndex]->Ships;
}

// Null for a slot out of range, which SaveShipSelectionToPrefs() relies on when it asks for slots
// beyond a team's last ship.
Ref<UnitClass> SkirmishSetupScreen::GetShip(int teamIndex, int shipIndex) const {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(teams.size()))
        return nullptr;
    const std::vector<SkirmishShipItemRef>& ships = teams[teamIndex]->Ships;
    if (shipIndex < 0 || shipIndex >= static_cast<int>(ships.size()))
        return nullptr;
    return ships[shipIndex]->unitClass;
}

int SkirmishSetupScreen::CountFriendlyShips() const {
    int count = 0;
    // Goes by the team's own index and not by its place in the list.
    for (const SkirmishTeamRef& team : teams)
        if (team->TeamIndex == 0)
            count += static_cast<int>(team->Ships.size());
    return count;
}

int SkirmishSetupScreen::CountHostileShips() const {
    int count = 0;
    for (const SkirmishTeamRef& team : teams)
        count += static_cast<int>(team->Ships.size());
    // Whatever is not friendly counts as hostile. Teams of 3, 2, 0 and 1 ships make 6 in all; less
    // the 3 of team 0, that leaves 3.
    return count - CountFriendlyShips();
}

bool SkirmishSetupScreen::HasSelectedAnyShips() const {
    return CountFriendlyShips() + CountHostileShips() > 0;
}

// Stricter than HasSelectedAnyShips(): three friendly ships against none pass that test but not
// this one.
bool SkirmishSetupScreen::ShouldNextButtonBeEnabled() const {
    return CountFriendlyShips() > 0 && CountHostileShips() > 0;
}

std::string SkirmishSetupScreen::GetShipPrefsKey(int teamSlot, int shipSlot) {
    // Team 1, ship 3 gives "skirmish_team01_03". Saving and loading share this form, so changing
    // it would lose the line-ups already stored.
    return Format("skirmish_team{0:D2}_{1:D2}", teamSlot, shipSlot);
}

void SkirmishSetupScreen::SaveShipSelectionToPrefs() const {
    for (int t = 0; t < maxTeams(); ++t)
        for (int s = 0; s < maxTeamShips(); ++s) {
            const Ref<UnitClass> ship = GetShip(t, s);
            // Writes the empty slots too. With two ships and a limit of six, slots 2 to 5 get -1;
            // otherwise ships removed since the last save would come back on loading.
            Preferences::SetInt(GetShipPrefsKey(t, s), ship ? ship->UniqueID : -1);
        }
    if (!Preferences::Flush())
        Log::Warning("The skirmish line-up could not be written to the preferences");
}

void SkirmishSetupScreen::LoadShipSelection() {
    const Ref<GameController> controller = GameController::GetInstance();
    std::vector<SkirmishTeamRef> loaded;
    for (int t = 0; t < maxTeams(); ++t) {
        // One team is added per pass, empty or not, so this size equals the slot number and teams
        // keep their places.
        SkirmishTeamRef team = CreateSkirmishTeam(static_cast<int>(loaded.size()));
        for (int s = 0; s < maxTeamShips(); ++s) {
            const int id = Preferences::GetInt(GetShipPrefsKey(t, s), -1);
            if (id < 0)
                continue;
            Ref<UnitClass> found;
            if (controller)
                for (const Ref<UnitClass>& unitClass : controller->GetLoadedUnitClasses())
                    if (unitClass && unitClass->UniqueID == id) {
                        found = unitClass;
                        break;
                    }
            if (!found) {
                // A saved ship whose class is no longer loaded is logged and left out; the rest of
                // the line-up still loads.
                Log::Warning("PlayerPrefs references unit with id \"{0}\" which is unknown", id);
                continue;
            }
            // Empty slots leave no gaps: the ships after them move up.
            team->Ships.push_back(SkirmishShipItem::FromUnitClass(found, false));
        }
        loaded.push_back(std::move(team));
    }
    fillTeamsToCapacity(loaded);
    setTeams(std::move(loaded));
    SetPlayerShipToFirstShip();
}

void SkirmishSetupScreen::PopulateInitialTeams() {
    // Tells a first visit from a later one. A later visit can still find nothing usable, for
    // instance after the line-up was cleared and saved, and then gets a preset as well.
    if (Preferences::GetInt(VisitedKey, 0) != 0) {
        LoadShipSelection();
        if (!HasSelectedAnyShips())
            SetDefaultShipSelection();
    } else {
        SetDefaultShipSelection();
        Preferences::SetInt(VisitedKey, 1);
        if (!Preferences::Flush())
            Log::Warning("The skirmish set-up could not write to the preferences");
    }
    // SetDefaultShipSelection() marks no ship, so the preset paths need this call; after a load it
    // merely repeats the same mark.
    SetPlayerShipToFirstShip();
}

void SkirmishSetupScreen::RefreshSelectedTeamShipItems() {
    const SkirmishTeamRef selected = TeamList ? TeamList->GetSelectedItem() : nullptr;
    if (SelectedTeamLabel) {
        SelectedTeamLabel->GetGameObject().SetActive(selected != nullptr);
        if (selected)
            SelectedTeamLabel->Text = selected->TeamName;
    }
    if (!SelectedTeamShipList)
        return;
    // The ship list gets clones, so changes made to its items do not reach the line-up. In return
    // it has to be filled again after the line-up changes. Without a selected team it is given an
    // empty list.
    std::vector<SkirmishShipItemRef> copies;
    if (selected)
        for (const SkirmishShipItemRef& ship : selected->Ships)
            copies.push_back(ship->Clone());
    SelectedTeamShipList->SetItems(copies);
}

// ---- Life cycle ----

void SkirmishSetupScreen::awake() {
    ScreenBase::awake();
    BindLeftClick(*this, SetDefaultButton, &SkirmishSetupScreen::SetDefaults);
    BindLeftClick(*this, EditTeamButton, &SkirmishSetupScreen::EditTeam);
    BindLeftClick(*this, ClearButton, &SkirmishSetupScreen::Clear);
}

void SkirmishSetupScreen::start() {
    ScreenBase::start();
    BindLeftClick(*this, PlayButton, &SkirmishSetupScreen::TryPlay);
    // The teams must exist before the refresh draws them. The selection handler is subscribed
    // last, so it does not run while they are being filled in.
    PopulateInitialTeams();
    Refresh();
    if (TeamList)
        TeamList->SelectedItemChanged.Subscribe(*this,
                                                [this](ItemListUI<SkirmishTeamRef>&, const SkirmishTeamRef&,
                                                       const SkirmishTeamRef&) { RefreshSelectedTeamShipItems(); });
}

void SkirmishSetupScreen::update() {
    ScreenBase::update();
    if (PlayButton)
        PlayButton->Interactable = ShouldNextButtonBeEnabled();
}

void SkirmishSetupScreen::refresh() {
    ScreenBase::refresh();
    if (TeamList)
        TeamList->Refresh();
    if (SelectedTeamShipList)
        SelectedTeamShipList->Refresh();
    // Comes after the team list's refresh, because it reads the selected team from there.
    RefreshSelectedTeamShipItems();
}

bool SkirmishSetupScreen::onNavigatingBack() {
    // Saves before the base class handles the step back, while the line-up is still at hand.
    SaveShipSelectionToPrefs();
    return ScreenBase::onNavigatingBack();
}

void SkirmishSetupScreen::onDestroy() {
    // Covers the ways of closing the screen other than stepping back, and runs before the base
    // class tears it down.
    SaveShipSelectionToPrefs();
    ScreenBase::onDestroy();
}

} // namespace gatewake
