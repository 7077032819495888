/*
 * Checks how the engine follows the local player: which screens suit the player's place aboard a
 * unit, how pausing treats the clock, and how boarding a unit moves the engine's subscriptions.
 * Most tests put the person into a unit, as pilot or merely as a rider, and then call
 * SetUIFromPlayerStatus, whose choice shows up in the navigator's root screens or in the dock's
 * counter. The world must be Playing for that choice to be made, so the fixture sets this state
 * first.
 */
#include "game/engine/core/EngineTestWorld.h"

#include "game/engine/core/CurrentUnitChanger.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/Time.h"

namespace gatewake {
namespace {

/// A playing world with a HUD and dock screens, and ships to board.
class EnginePlayerTest : public EngineTestWorld {
protected:
    void SetUp() override {
        EngineTestWorld::SetUp();
        world->SetObjectiveState(ScenarioState::Playing);
        hud = GameObject::Create("Hud", root)->AddComponent<HeadlessHud>();
        engine->SetHud(hud);
        dock = GameObject::Create("Dock")->AddComponent<HeadlessDockUI>();
        playerFaction = makeFaction("Player faction");
        person->SetFaction(playerFaction.Get());
    }

    void TearDown() override {
        // The dock instance is static and outlives the fixture, so it is cleared here; otherwise
        // the next test could meet the screens of this one.
        DockUI::SetInstance(nullptr);
        Time::SetScale(1);
        EngineTestWorld::TearDown();
    }

    Ref<Faction> makeFaction(const std::string& name) {
        return GameObject::Create(name, root)->AddComponent<Faction>();
    }

    // Builds a ship with a class of its own, so that changing whether one ship can be piloted
    // leaves the others alone. Nobody is aboard yet: a test either sets a pilot through the holder
    // or makes the person a mere rider with SetCurrentUnit.
    Ref<Unit> makeShip(bool pilotable, Faction* owner) {
        const Ref<UnitClass> unitClass = GameObject::Create("Class", root)->AddComponent<UnitClass>();
        unitClass->IsPilottable = pilotable;
        const Ref<GameObject> object = GameObject::Create("Ship", root);
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        object->AddComponent<UnitComponentHolder>()->Init();
        unit->SetFaction(owner);
        return unit;
    }

    // The HUD counts as shown when it is the last of the root screens; an empty list means that no
    // screen has been chosen yet.
    bool hudShown() const {
        const auto& roots = ui->GetHeadlessNavigator()->RootScreens;
        return !roots.empty() && roots.back() == hud;
    }

    Ref<HeadlessHud> hud;
    Ref<HeadlessDockUI> dock;
    Ref<Faction> playerFaction;
};

TEST_F(EnginePlayerTest, TheLocalPlayerBelongsToTheEngineThatHoldsItThoughThatEngineNeverStarted) {
    // With no global instance to fall back on, the player can have found its engine only through
    // being set as that engine's local player.
    ASSERT_FALSE(EngineWQD::GetInstance());
    EXPECT_EQ(player->GetEngine(), engine);
    EXPECT_EQ(player->GetPerson(), person);
}

TEST_F(EnginePlayerTest, APilotGetsTheHudAndAPassengerTheDockScreens) {
    const Ref<Unit> fighter = makeShip(true, playerFaction.Get());
    fighter->GetComponents()->SetPilot(person.Get());
    engine->SetUIFromPlayerStatus();
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(dock->InitialScreensShown, 0);

    const Ref<Unit> freighter = makeShip(false, playerFaction.Get());
    // SetCurrentUnit puts the person aboard without the pilot's seat, and this ship cannot be
    // piloted, so the dock screens open although the player's faction owns it.
    person->SetCurrentUnit(freighter.Get());
    engine->SetUIFromPlayerStatus();
    EXPECT_EQ(dock->InitialScreensShown, 1);
}

TEST_F(EnginePlayerTest, ARiderOfAPilotableShipGetsTheHudOnlyWhenThePlayerOwnsIt) {
    const Ref<Faction> others = makeFaction("Others");
    const Ref<Unit> theirs = makeShip(true, others.Get());
    {
        // Boarding makes the owner take a stance toward the player, which these factions, never started, refuse.
        const ExpectedError unstarted("uninitialised faction");
        person->SetCurrentUnit(theirs.Get());
    }
    // The expected error ended with the block above, so an error raised while the screens are
    // chosen would still fail the test.
    engine->SetUIFromPlayerStatus();
    EXPECT_EQ(dock->InitialScreensShown, 1);
    EXPECT_FALSE(hudShown());

    // Again a rider in a pilotable ship; the owner is all that differs from the case above, and it
    // turns the choice to the HUD.
    const Ref<Unit> ours = makeShip(true, playerFaction.Get());
    person->SetCurrentUnit(ours.Get());
    engine->SetUIFromPlayerStatus();
    EXPECT_TRUE(hudShown());
}

TEST_F(EnginePlayerTest, OutsideOfPlayTheScreensStayAsTheyAre) {
    const Ref<Unit> fighter = makeShip(true, playerFaction.Get());
    // A pilot in an own ship would get the HUD while Playing, so the empty screens below are due
    // to the state alone.
    fighter->GetComponents()->SetPilot(person.Get());
    for (const ScenarioState state : {ScenarioState::Intro, ScenarioState::Completing}) {
        world->SetObjectiveState(state);
        engine->SetUIFromPlayerStatus();
    }
    EXPECT_TRUE(ui->GetHeadlessNavigator()->RootScreens.empty());
    EXPECT_EQ(dock->InitialScreensShown, 0);
}

TEST_F(EnginePlayerTest, WithoutAUnitTheScreensCannotBeChosen) {
    const ExpectedError error("Cannot set UI state. No current player unit");
    engine->SetUIFromPlayerStatus();
}

TEST_F(EnginePlayerTest, ResumingSetsTheTimeScaleToOne) {
    // The scale of 3 from before the pause is not brought back. A jump does restore the earlier
    // scale, so the two must not be taken for the same mechanism.
    Time::SetScale(3);
    engine->Pause();
    EXPECT_TRUE(engine->IsPaused());
    engine->Resume();
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_EQ(Time::GetScale(), 1);
}

TEST_F(EnginePlayerTest, BoardingAUnitInTheActiveSectorHappensAtOnce) {
    const Ref<CurrentUnitChanger> changer = engine->GetGameObject().AddComponent<CurrentUnitChanger>();
    const Ref<Unit> fighter = makeShip(true, playerFaction.Get());
    // Neither unit is in a sector, as no sector is active.
    changer->ChangeUnit(*person, *fighter);
    // No frame has run since the call, which shows that the change was immediate. The person also
    // takes the pilot's seat and is not just a rider.
    EXPECT_TRUE(person->GetCurrentUnit() == fighter);
    EXPECT_TRUE(fighter->GetComponents()->GetPilot() == person);
}

TEST_F(EnginePlayerTest, TheUnitChangesSubscriptionMovesWithThePlayer) {
    const Ref<Unit> first = makeShip(true, playerFaction.Get());
    const Ref<Unit> second = makeShip(true, playerFaction.Get());
    std::vector<Ref<Unit>> before;
    // The handler receives the unit that was left, so the first boarding reports null and the
    // second reports the first ship.
    engine->PlayerUnitChanged.Subscribe(*root, [&](EngineWQD&, Ref<Unit> old) { before.push_back(old); });
    person->SetCurrentUnit(first.Get());
    person->SetCurrentUnit(second.Get());
    ASSERT_EQ(before.size(), 2u);
    EXPECT_FALSE(before[0]);
    EXPECT_TRUE(before[1] == first);
    // The engine listens for the death of the player's current unit. A handler left on the first
    // ship would let the loss of an abandoned ship count as the player's, and a second one on the
    // new ship would handle its loss twice.
    EXPECT_EQ(first->Killed.CountHandlers(), 0);
    EXPECT_EQ(second->Killed.CountHandlers(), 1);
}

} // namespace
} // namespace gatewake
