/*
 * Starts skirmishes from line-ups built in code or taken from the shipped content, and checks the
 * world they produce: factions, places, hostility, the opening, and whether fights come to an end.
 * Most tests go through startSkirmish, which fills the scenario data, loads the scene and
 * refreshes the engine and skirmish members that the checks read. The player's ship flies for a
 * faction of its own, allied to its team's, so the checks have to look at both to see the whole
 * team.
 */
#include "game/engine/RunningWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/scenarios/SkirmishScenarioParams.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/worldgen/modes/SkirmishWorld.h"
#include "game/worldgen/seeding/ModdedUnitSeeder.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace gatewake {

namespace {

constexpr std::string_view SceneName = "SkirmishWorld";

// Loads a ship class by its bare name from the folder of unit classes.
Ref<UnitClass> shipClass(std::string_view name) {
    return Resources::Load<UnitClass>(Format("Prefabs/WorldData/UnitClasses/{0}", name));
}

// Builds a team from class names. An empty name becomes a null entry, which stands for a place in
// the line-up without a ship.
SkirmishTeamParams team(std::initializer_list<std::string_view> names) {
    SkirmishTeamParams params;
    for (const std::string_view name : names)
        params.Ships.push_back(name.empty() ? nullptr : shipClass(name));
    return params;
}

/// The ships of the active sector that belong to the faction.
std::vector<Ref<Unit>> shipsOf(const EngineWQD& engine, const Faction* faction) {
    std::vector<Ref<Unit>> ships;
    for (const Ref<Unit>& unit : engine.GetUnits())
        if (unit && !unit->IsDestroyed() && unit->GetUnitType() == UnitType::Ship &&
            unit->GetFaction().Get() == faction)
            ships.push_back(unit);
    return ships;
}

// Bearing in degrees around the vertical axis, with the height ignored: 0 along +z, 90 along +x. A
// ship at (0, 0, -d) is at 180.
double flatAngle(const Vec3& position) {
    return std::atan2(position.x, position.z) * 180 / std::numbers::pi;
}

} // namespace

class SkirmishWorldTest : public RunningWorld {
protected:
    // Starts the line-up and returns the world without asserting anything about it, because one
    // test expects the start to fail. Callers check HasInitialised themselves before they use the
    // engine or skirmish members.
    Ref<WorldBase> startSkirmish(std::vector<SkirmishTeamParams> teams) {
        auto data = std::make_shared<SkirmishScenarioData>();
        data->scenarioInfo = controller->SkirmishScenarioInfo;
        data->Teams = std::move(teams);
        // A fixed sector keeps these tests in the same surroundings on every run.
        data->sector = controller->GetAllSectors().front();
        controller->ScenarioLoader->LoadScenario(data);
        const Ref<WorldBase> started = waitForWorld(SceneName);
        engine = EngineWQD::GetInstance();
        skirmish = started.As<SkirmishWorld>();
        return started;
    }

    Ref<Faction> localFaction() const { return engine->GetLocalFaction(); }

    Ref<SkirmishWorld> skirmish;
};

TEST_F(SkirmishWorldTest, TwoTeamsMakeFourFactionsAndFaceEachOtherAcrossTheCentre) {
    ASSERT_TRUE(startSkirmish({team({"Kestrel", "Kestrel"}), team({"Raider"})})->HasInitialised());
    ASSERT_TRUE(skirmish);

    const std::vector<Ref<Faction>>& factions = skirmish->GetActiveAIFactions();
    // There are four team factions even when two teams fight, and they are numbered from 1: index
    // 0 is "Team 1".
    ASSERT_EQ(factions.size(), 4u);
    for (std::size_t i = 0; i < factions.size(); ++i)
        EXPECT_EQ(factions[i]->Name, Format("Team {0}", i + 1));

    const Ref<Unit> player = engine->GetPlayerUnit();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetFaction(), localFaction());
    const std::vector<Ref<Unit>> wingmen = shipsOf(*engine, factions[0].Get());
    const std::vector<Ref<Unit>> enemies = shipsOf(*engine, factions[1].Get());
    // The team has two Kestrels, but the player's belongs to the local faction, so one is left
    // under the team's own.
    ASSERT_EQ(wingmen.size(), 1u);
    ASSERT_EQ(enemies.size(), 1u);
    // A team of two spans one spacing across its centre; a lone ship stands on its centre, half a turn away.
    EXPECT_NEAR(Distance(player->GetTransform().GetLocalPosition(), wingmen[0]->GetTransform().GetLocalPosition()),
                skirmish->UnitSpacing, 0.01);
    EXPECT_THAT(enemies[0]->GetTransform().GetLocalPosition(),
                IsNear(Vec3(0, 0, -skirmish->TeamDistanceFromOrigin), 0.01));
    // The midpoint of the two ships is the centre of their team, which lies on +z, opposite the
    // enemy on -z.
    EXPECT_THAT((player->GetTransform().GetLocalPosition() + wingmen[0]->GetTransform().GetLocalPosition()) * 0.5,
                IsNear(Vec3(0, 0, skirmish->TeamDistanceFromOrigin), 0.01));

    // Hostility is stored per direction, so it is asked both ways between the player and the
    // enemy, and between the two teams.
    EXPECT_FALSE(factions[0]->IsHostileTo(localFaction().Get()));
    EXPECT_TRUE(factions[1]->IsHostileTo(localFaction().Get()));
    EXPECT_TRUE(localFaction()->IsHostileTo(factions[1].Get()));
    EXPECT_TRUE(factions[0]->IsHostileTo(factions[1].Get()));
    EXPECT_TRUE(factions[1]->IsHostileTo(factions[0].Get()));
}

TEST_F(SkirmishWorldTest, TeamsWithoutShipsTakeNoPlaceAndThePlayersOwnTeamIsTheAlliedOne) {
    // The first team holds only an empty entry, and the third is empty: two teams fight, half a turn apart, and the
    // player flies the first ship of the second.
    ASSERT_TRUE(
        startSkirmish({team({""}), team({"Kestrel", "Kestrel"}), team({}), team({"Raider"})})->HasInitialised());
    const std::vector<Ref<Faction>>& factions = skirmish->GetActiveAIFactions();
    ASSERT_EQ(factions.size(), 4u);
    // Factions keep the index of their entry in the line-up, even when earlier entries have no
    // ships. The Kestrels are the second entry and fly for factions[1]; the Raider is the fourth
    // and flies for factions[3].
    EXPECT_EQ(skirmish->GetPlayerTeamFaction(), factions[1]);

    const std::vector<Ref<Unit>> wingmen = shipsOf(*engine, factions[1].Get());
    const std::vector<Ref<Unit>> enemies = shipsOf(*engine, factions[3].Get());
    ASSERT_EQ(wingmen.size(), 1u);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_TRUE(shipsOf(*engine, factions[0].Get()).empty());
    // The player's line is centred on its team's place.
    const Vec3 playerTeamCentre =
        (engine->GetPlayerUnit()->GetTransform().GetLocalPosition() + wingmen[0]->GetTransform().GetLocalPosition()) *
        0.5;
    // Both bearings lie between -180 and 180, so opposite places differ by 180 whichever way they
    // are turned: 0 and 180 do, and so do 90 and -90.
    EXPECT_NEAR(std::abs(flatAngle(enemies[0]->GetTransform().GetLocalPosition()) - flatAngle(playerTeamCentre)), 180,
                0.5);

    EXPECT_FALSE(factions[1]->IsHostileTo(localFaction().Get()));
    EXPECT_FALSE(localFaction()->IsHostileTo(factions[1].Get()));
    EXPECT_TRUE(factions[3]->IsHostileTo(localFaction().Get()));
}

TEST_F(SkirmishWorldTest, NobodyFiresWhileTheTitleCardPlaysAndEveryTeamAttacksAsPlayBegins) {
    // This has to be set before the start, so that the world is still in its intro when the wait
    // for it returns.
    skipsOpening = false;
    ASSERT_TRUE(startSkirmish({team({"Kestrel", "Kestrel"}), team({"Raider", "Raider"})})->HasInitialised());
    const Ref<IntroCinematic> titleCard = engine->GetIntroCinematicPlayer();
    ASSERT_TRUE(titleCard);
    ASSERT_EQ(skirmish->GetObjectiveState(), ScenarioState::Intro);
    // A title card long enough for both teams to meet, watched to its end.
    titleCard->DefaultWaitTime = 600;
    titleCard->EnqueueMessage("Ember Reach", 600);
    // Sums the damage received by the units the engine holds, so a single hit on any of them lifts
    // it above zero.
    const auto damageTaken = [&] {
        float total = 0;
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit && unit->GetDestructable())
                total += unit->GetDestructable()->GetTotalDamageReceived();
        return total;
    };
    Time::SetScale(Time::MaxScale);
    // Forty seconds of game time, which pass quickly at the raised time scale. The wait also stops
    // at the first damage, so a shot fired too early shows at once.
    const double watchedUntil = Time::Now() + 40;
    (void)RunUntil([&] { return damageTaken() > 0 || Time::Now() > watchedUntil; }, 30);
    ASSERT_EQ(skirmish->GetObjectiveState(), ScenarioState::Intro) << "the title card still plays";
    // Proves that the whole stretch was watched; without it, a wait cut short by its own limit
    // would also show no damage.
    EXPECT_GT(Time::Now(), watchedUntil);
    EXPECT_EQ(damageTaken(), 0) << "no shot is fired before play begins";

    // Play must begin within this call, as no frame is run before the state is checked.
    titleCard->Finish();
    ASSERT_EQ(skirmish->GetObjectiveState(), ScenarioState::Playing);
    EXPECT_TRUE(RunUntil([&] { return damageTaken() > 0; }, 30)) << "the teams attack as play begins";
}

TEST_F(SkirmishWorldTest, ThePlayersFactionOutlivesThePlayersShip) {
    // The player's shots still in flight when the ship is lost go on hitting the enemy, who must still know whose
    // they are.
    ASSERT_TRUE(startSkirmish({team({"Kestrel"}), team({"Raider"})})->HasInitialised());
    // Both factions are held from before the kill, so the checks afterwards ask about the same
    // objects and not about whatever the engine then calls local.
    const Ref<Faction> pilot = localFaction();
    const Ref<Faction> enemy = skirmish->GetActiveAIFactions()[1];
    ASSERT_TRUE(pilot && enemy->IsHostileTo(pilot.Get()));

    engine->GetPlayerUnit()->GetDestructable()->Kill();

    EXPECT_TRUE(pilot->IsValidInGame());
    // The faction must also stay registered under its id, so that a lookup by id still finds it.
    EXPECT_EQ(engine->GetFactionByid(pilot->UniqueId), pilot);
    EXPECT_TRUE(enemy->IsHostileTo(pilot.Get()));
}

TEST_F(SkirmishWorldTest, ALineUpWithoutAnyShipFailsToStart) {
    // Declared ahead of the start, so that the expected error is already announced when the start
    // fails.
    const ExpectedError failure("No team has any ships");
    const Ref<WorldBase> started = startSkirmish({team({"", ""}), team({})});
    // A failed start still hands back a world, and that world carries the failure.
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->HasFailedToStart());
}

TEST_F(SkirmishWorldTest, RandomComponentsModTheShipsButLeaveEachAGunThatIsNotAMissile) {
    // Filled by hand because startSkirmish does not set the flag for random components.
    auto data = std::make_shared<SkirmishScenarioData>();
    data->scenarioInfo = controller->SkirmishScenarioInfo;
    data->sector = controller->GetAllSectors().front();
    data->RandomShipComponents = true;
    const SkirmishTeamParams fighters = team({"Merlin", "Merlin", "Kestrel", "Raider", "Anvil", "Merlin"});
    // The same six ships are copied into both teams, which makes the twelve counted below, the
    // player's included.
    data->Teams = {fighters, fighters};
    controller->ScenarioLoader->LoadScenario(data);
    ASSERT_TRUE(waitForWorld(SceneName)->HasInitialised());
    engine = EngineWQD::GetInstance();

    int ships = 0;
    int modded = 0;
    for (const Ref<Unit>& unit : engine->GetUnits()) {
        if (!unit || unit->GetUnitType() != UnitType::Ship)
            continue;
        ++ships;
        if (unit->GetComponents()->IsModified)
            ++modded;
        // Modding may swap weapons, but each ship must keep at least one that is not a missile.
        EXPECT_TRUE(ModdedUnitSeeder::UnitHasNonMissileLaserOrProjectileWeapons(*unit))
            << unit->GetGameObject().GetName();
    }
    EXPECT_EQ(ships, 12);
    // Every turret bay is modded three times in four: among twelve fighters some are bound to be.
    EXPECT_GT(modded, 0);
}

TEST_F(SkirmishWorldTest, EveryBattleAndLineUpIsFoughtUntilOneSideIsLeft) {
    // A battle in its own sector; an instant-action line-up, which may fall in any sector, in the first.
    struct Fight {
        Ref<ScenarioInfo> scenario;
        Ref<SkirmishScenarioParams> lineUp;
        // Null means the battle's own sector. The field also tells the two kinds of fight apart
        // further down, where the name and the sector check depend on it.
        Ref<Sector> sector;
    };
    std::vector<Fight> fights;
    for (const Ref<ScenarioInfo>& scenario : controller->GetLoadedScenarioInfos())
        if (const Ref<SkirmishScenarioParams> lineUp =
                scenario ? scenario->GetGameObject().GetComponent<SkirmishScenarioParams>() : nullptr)
            fights.push_back({scenario, lineUp, nullptr});
    ASSERT_GE(fights.size(), 6u);
    // These line-ups bring no scenario of their own, so they run under the general skirmish one.
    for (const Ref<SkirmishScenarioParams>& lineUp : controller->GetInstantActionsShipSets())
        fights.push_back({controller->SkirmishScenarioInfo, lineUp, controller->GetAllSectors().front()});

    // The player's ship counts with its team, although nobody flies it here.
    const auto sidesLeft = [&] {
        // The player's team and the local faction go in as one entry, so a player with a wingman
        // is a single side. Against one enemy team the size is 2, and it drops to 1 when either
        // side has lost its last ship.
        std::set<const Faction*> sides;
        for (const Ref<Faction>& faction : skirmish->GetActiveAIFactions())
            if (!shipsOf(*engine, faction.Get()).empty())
                sides.insert(faction == skirmish->GetPlayerTeamFaction() ? localFaction().Get() : faction.Get());
        if (!shipsOf(*engine, localFaction().Get()).empty())
            sides.insert(localFaction().Get());
        return sides.size();
    };
    for (const Fight& fight : fights) {
        // Instant-action fights share one scenario, so its title could not tell them apart; the
        // line-up's object name can.
        const std::string name = fight.sector ? fight.lineUp->GetObjectName() : fight.scenario->Title;
        ASSERT_GE(fight.lineUp->Teams.size(), 2u) << name;
        auto data = std::make_shared<SkirmishScenarioData>();
        data->scenarioInfo = fight.scenario;
        data->Teams = fight.lineUp->Teams;
        data->sector = fight.sector;
        controller->ScenarioLoader->LoadScenario(data);
        // Every fight loads the same scene, so the scene's name cannot tell the new world from the
        // last; the wait is therefore given the world of the fight before.
        const Ref<WorldBase> started = waitForWorld(SceneName, world.Get());
        ASSERT_TRUE(started && started->HasInitialised()) << name;
        world = started;
        // The engine and skirmish members must point at the new world before sidesLeft is called,
        // since it reads both.
        engine = EngineWQD::GetInstance();
        skirmish = world.As<SkirmishWorld>();
        ASSERT_TRUE(engine->GetActiveSector()) << name;
        if (!fight.sector)
            EXPECT_EQ(engine->GetActiveSector()->Name, fight.scenario->SectorName) << name;
        EXPECT_TRUE(engine->GetPlayerUnit()) << name;

        EXPECT_GE(sidesLeft(), 2u) << name;
        Time::SetScale(Time::MaxScale);
        // The player's ship waits where it started until the enemy comes to it; a line-up as even as Orchid Melee's
        // takes longer than ten minutes to settle.
        const bool ended = RunUntil([&] { return sidesLeft() <= 1; }, 1800);
        EXPECT_TRUE(ended) << name << ": sides left: " << sidesLeft();
        // The normal scale is restored before the next fight is loaded, so its start does not run
        // at the raised speed.
        Time::SetScale(1);
    }
}

} // namespace gatewake
