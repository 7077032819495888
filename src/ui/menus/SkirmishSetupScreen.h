#pragma once

#include "game/engine/scenarios/SkirmishTeamParams.h"
#include "ui/framework/ScreenBase.h"
#include "ui/menus/SkirmishTeam.h"

#include <memory>
#include <string_view>
#include <vector>

namespace gatewake {

class Button;
class Label;
class Sector;
struct SkirmishScenarioData;
class SkirmishScenarioParams;
class SkirmishTeamList;
class SkirmishTeamShipLabelList;
class Toggle;
class UnitClass;

/// The skirmish set-up: up to four teams of ships, filled from a preset or by hand, stored between visits, and the
/// battle started from them. It also holds the starts of instant action and of the sector choice.
class SkirmishSetupScreen : public ScreenBase {
public:
    static constexpr std::string_view VisitedKey = "visited_skirmish_setup";
    /// The most teams that filling up appends at once.
    static constexpr int MaxFillIterations = 20;

    Ref<SkirmishTeamList> TeamList;
    /// Hidden while no team is selected.
    Ref<Label> SelectedTeamLabel;
    Ref<SkirmishTeamShipLabelList> SelectedTeamShipList;
    Ref<Button> PlayButton;
    Ref<Button> SetDefaultButton;
    Ref<Button> EditTeamButton;
    Ref<Button> ClearButton;
    Ref<Toggle> RandomShipComponentsToggle;
    /// The sector chosen for the battle; none for a random one.
    Ref<Sector> SpecificSceneToLoad;
    /// The team handed to the team set-up screen.
    SkirmishTeamRef EditedTeam;

    void Describe(Fields& fields) override;

    // ---- Starting a battle ----

    /// Instant action: a random preset in a random sector, without random components; the launch origin stays.
    static void PlayRandomSkirmish();
    /// With no sector given, a random one of all sectors.
    static void PlaySkirmish(std::vector<SkirmishTeamParams> teams, Ref<Sector> scene, bool randomShipComponents);
    static void PlaySkirmish(std::shared_ptr<SkirmishScenarioData> data);
    /// A uniformly random preset of the game controller; none when it has none.
    static Ref<SkirmishScenarioParams> GetRandomPreset();
    /// "skirmish_team{tt}_{ss}".
    static std::string GetShipPrefsKey(int teamSlot, int shipSlot);

    /// Starts this set-up's battle, and the main menu will return here after it.
    void PlaySkirmish();
    /// Stores the line-up and plays, when both sides have a ship.
    void TryPlay();
    /// Stores the line-up and plays without the check.
    void Play();
    /// A random preset.
    void SetDefaults();
    /// Empties every team.
    void Clear();
    /// Opens the team set-up screen for the selected team.
    void EditTeam();
    /// Opens the sector choice over this screen.
    void ChooseSector();

    bool GetRandomShipComponents() const;
    void SetRandomShipComponents(bool value);

    // ---- The line-up ----

    /// The teams in list order.
    const std::vector<SkirmishTeamRef>& GetTeams() const;
    /// One new ship per class, in order, then the player's ship is set again.
    void SetTeamShips(int teamIndex, const std::vector<Ref<UnitClass>>& classes);
    /// Empty when the index is beyond the list.
    std::vector<SkirmishShipItemRef> GetTeamShips(int teamIndex) const;
    /// None when either index is beyond the lists.
    Ref<UnitClass> GetShip(int teamIndex, int shipIndex) const;
    int CountFriendlyShips() const;
    int CountHostileShips() const;
    bool HasSelectedAnyShips() const;
    /// At least one friendly and one hostile ship.
    bool ShouldNextButtonBeEnabled() const;

    /// One team per team of a random preset, filled up to the limit.
    void SetDefaultShipSelection();
    /// The first ship of the first team, and only it, is the player's.
    void SetPlayerShipToFirstShip();
    void SaveShipSelectionToPrefs() const;
    void LoadShipSelection();
    /// The stored line-up on later visits, a random preset on the first or when the stored one is empty.
    void PopulateInitialTeams();
    void RefreshSelectedTeamShipItems();

    static SkirmishTeamRef CreateSkirmishTeam(int teamIndex);
    static SkirmishTeamRef GetTeamFromSkirmishParams(const SkirmishTeamParams& team, int teamIndex);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void refresh() override;
    /// Stores the line-up.
    bool onNavigatingBack() override;
    /// Stores the line-up.
    void onDestroy() override;

private:
    void setTeams(std::vector<SkirmishTeamRef> teams);
    void fillTeamsToCapacity(std::vector<SkirmishTeamRef>& teams) const;
    std::vector<SkirmishTeamParams> getTeamParams() const;

    /// The line-up, which the team list shows.
    std::vector<SkirmishTeamRef> teams;
};

} // namespace gatewake
