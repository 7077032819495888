/*
 * Checks the shipped skirmish content rather than any fight: the instant-action line-ups, the
 * line-ups and texts of the battles, and the sectors they can take place in. The tests read them
 * from the game controller and pass each line-up to a shared check, which in turn checks its ships
 * one by one. The where text goes along to name the line-up in a failure.
 */
#include "game/engine/WorldLifecycle.h"

#include "game/engine/scenarios/SkirmishScenarioParams.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"

#include <set>
#include <string>

namespace gatewake {

namespace {

/// A ship the skirmish screens offer and the player can fly.
void expectSkirmishShip(const Ref<UnitClass>& unitClass, const std::string& where) {
    // A missing class ends this function alone, before it is dereferenced below; the caller goes
    // on to the next ship.
    ASSERT_TRUE(unitClass) << where;
    EXPECT_TRUE(unitClass->IsPilottable) << where << ": " << unitClass->GetClassName(false);
    EXPECT_TRUE(unitClass->IsUsable) << where << ": " << unitClass->GetClassName(false);
    EXPECT_TRUE(unitClass->ShowInSkirmishUI) << where << ": " << unitClass->GetClassName(false);
    EXPECT_FALSE(unitClass->GetClassName(false).empty()) << where;
    EXPECT_TRUE(unitClass->UnitPrefab) << where << ": " << unitClass->GetClassName(false);
}

// The limits on teams and ships come from the controller, so the content is held to the same
// numbers as the running game. The team count is asserted first because the first team is read
// below without another check.
void expectLineUp(const SkirmishScenarioParams& lineUp, const GameController& controller, const std::string& where) {
    ASSERT_GE(lineUp.Teams.size(), 2u) << where;
    EXPECT_LE(static_cast<int>(lineUp.Teams.size()), controller.MaxSkirmishTeams) << where;
    // The player flies the first ship of the first team.
    ASSERT_FALSE(lineUp.Teams.front().Ships.empty()) << where;
    // The first entry must be a real ship, as an empty entry would leave the player nothing to
    // fly.
    EXPECT_TRUE(lineUp.Teams.front().Ships.front()) << where;
    for (const SkirmishTeamParams& team : lineUp.Teams) {
        EXPECT_FALSE(team.Ships.empty()) << where;
        EXPECT_LE(static_cast<int>(team.Ships.size()), controller.MaxSkirmishTeamShips) << where;
        for (const Ref<UnitClass>& ship : team.Ships)
            expectSkirmishShip(ship, where);
    }
}

} // namespace

TEST_F(WorldLifecycle, TheInstantActionLineUpsAreFourOrMoreAndFlyableShipsAll) {
    const std::vector<Ref<SkirmishScenarioParams>> lineUps = controller->GetInstantActionsShipSets();
    // The minimum also keeps the loop below from passing on an empty list.
    EXPECT_GE(lineUps.size(), 4u);
    for (const Ref<SkirmishScenarioParams>& lineUp : lineUps)
        expectLineUp(*lineUp, *controller, lineUp->GetObjectName());
}

TEST_F(WorldLifecycle, SixOrMoreBattlesEachFightALineUpInASectorOfTheirOwn) {
    int battles = 0;
    for (const Ref<ScenarioInfo>& scenario : controller->GetLoadedScenarioInfos()) {
        // The line-up component is what marks a scenario as a battle; scenarios without it are
        // skipped and not counted.
        const Ref<SkirmishScenarioParams> lineUp = scenario->GetGameObject().GetComponent<SkirmishScenarioParams>();
        if (!lineUp)
            continue;
        ++battles;
        expectLineUp(*lineUp, *controller, scenario->Title);
        // Battles run in the same scene as the plain skirmish, and differ from it by their line-up
        // and sector.
        EXPECT_EQ(scenario->TargetSceneName, controller->SkirmishScenarioInfo->TargetSceneName) << scenario->Title;
        ASSERT_TRUE(scenario->InitialScene) << scenario->Title;
        // The sector is given twice, as a scene reference and as a name, and the two must agree.
        EXPECT_EQ(scenario->InitialScene->Name, scenario->SectorName) << scenario->Title;
        EXPECT_GE(scenario->Description.size(), 80u) << scenario->Title;
    }
    EXPECT_GE(battles, 6);
}

TEST_F(WorldLifecycle, EveryBattleSectorHasItsOwnSceneryAndAUniqueName) {
    const std::vector<Ref<Sector>>& sectors = controller->GetAllSectors();
    EXPECT_GE(sectors.size(), 4u);
    std::set<std::string> names;
    for (const Ref<Sector>& sector : sectors) {
        // The set refuses a name it already holds, so second is false for the later of two sectors
        // with the same name.
        EXPECT_TRUE(names.insert(sector->Name).second) << sector->Name;
        EXPECT_FALSE(sector->Description.empty()) << sector->Name;
        // The sector stores just the resource's name; the path is built here, and a misspelt name
        // shows up as a failed load.
        EXPECT_TRUE(Resources::Load(Format("Scenes/Sectors/{0}", sector->ActiveSceneResourceName))) << sector->Name;
    }
}

} // namespace gatewake
