/*
 * Runs the random events of a started universe and checks when they fire, what they create and
 * what the player is told. Some tests move the controller's next event time into the past and run
 * frames, so that the event comes through the controller; others call Generate on one event
 * directly. Results are read back from the pods in the scene, the engine's units and the player's
 * messages.
 */
#include "game/worldgen/UniverseTestWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/world/WorldAdvanced.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/worldgen/events/NewCargoEvent.h"
#include "game/worldgen/events/NewDerilectShip.h"
#include "game/worldgen/events/RandomUniverseEventsController.h"

#include <cmath>

namespace gatewake {

namespace {

class RandomUniverseEventsTest : public UniverseTestWorld {
protected:
    void SetUp() override {
        UniverseTestWorld::SetUp();
        // Without this wrapper a failed start would only leave the helper, and the next line would
        // go on to use a world that is not there.
        ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Lone")));
        events = world.As<WorldAdvanced>()->RandomEventsController;
        ASSERT_TRUE(events);
    }

    /// The pods of one class, and where they lie.
    std::vector<Ref<Cargo>> podsOf(std::string_view className) const {
        std::vector<Ref<Cargo>> pods;
        // A pod with no cargo class or no unit is passed over, so callers can use both without
        // checking.
        for (const Ref<Cargo>& pod : Scenes::FindComponents<Cargo>())
            if (pod->GetCargoClass() && pod->GetCargoClass()->GetGameObject().GetName() == className && pod->GetUnit())
                pods.push_back(pod);
        return pods;
    }

    // Event times and pod expiry are compared on this scenario clock, not on real time.
    double now() const { return engine->ScenarioElapsedTime; }

    Ref<RandomUniverseEventsController> events;
};

} // namespace

TEST_F(RandomUniverseEventsTest, ANewGameSchedulesTheFirstEventWithinTheLongestIntervalAndSeedsSilently) {
    EXPECT_GE(events->NextEventTime, 0);
    EXPECT_LE(events->NextEventTime, now() + events->MaxTimeBetweenEvents);
    // Two to four scrap pods, never an ore pod, and no word of any of them.
    const std::vector<Ref<Cargo>> scrap = podsOf("ScrapMetal");
    EXPECT_GE(scrap.size(), 2u);
    EXPECT_LE(scrap.size(), 4u);
    EXPECT_TRUE(podsOf("Ore").empty());
    // Pods seeded at the start must not be announced, so the scrap found above leaves the list of
    // messages empty.
    EXPECT_TRUE(player()->GetMessages().empty());
}

TEST_F(RandomUniverseEventsTest, ADueEventFiresOnlyWhilePlayingAndTheNextComesWithinTheIntervals) {
    world->SetObjectiveState(ScenarioState::Completing);
    // The event is already due, so only the objective state can hold it back during these frames.
    events->NextEventTime = now() - 1;
    RunFrames(3);
    EXPECT_TRUE(podsOf("Food").empty());

    world->SetObjectiveState(ScenarioState::Playing);
    RunFrames(1);
    const std::vector<Ref<Cargo>> food = podsOf("Food");
    ASSERT_EQ(food.size(), 1u) << "one event a frame, however long it was due";
    // The clock is read after the frame drew the next time, so the lower bound gives one second of
    // slack; the upper bound needs none.
    EXPECT_GE(events->NextEventTime, now() - 1 + events->MinTimeBetweenEvents);
    EXPECT_LE(events->NextEventTime, now() + events->MaxTimeBetweenEvents);

    // Worth 500 credits at the class's price, out of the player's sight, and gone after half an hour.
    const Ref<Cargo> pod = food.front();
    // The quantity is rounded up so that the pod is worth at least 500: at a price of 30, 16.67
    // becomes 17. Writing 500.0 keeps the division from being cut to a whole number first.
    EXPECT_EQ(pod->Quantity, static_cast<int>(std::ceil(500.0 / pod->GetCargoClass()->BasePrice)));
    EXPECT_NE(pod->GetUnit()->GetSector(), engine->GetActiveSector());
    EXPECT_NEAR(pod->GetExpiryTime(), now() + NewCargoEvent::PodLifetime, 1);
    const std::vector<std::shared_ptr<PlayerActiveMessage>> messages = player()->GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front()->SubjectText, "Food in the Drift sector");
    EXPECT_EQ(messages.front()->FromText, "# Unknown #");
    EXPECT_EQ(messages.front()->SubjectUnit, pod->GetUnit());
}

TEST_F(RandomUniverseEventsTest, WithNoEventActiveNothingHappensButTheNextTimeIsDrawn) {
    // The object is switched off and not removed, so the controller still runs but has no active
    // event to choose.
    componentNamed<NewCargoEvent>("Jettisoned")->GetGameObject().SetActive(false);
    world->SetObjectiveState(ScenarioState::Playing);
    events->NextEventTime = now() - 1;
    RunFrames(1);
    // The time must move on even when nothing fired, or the event would stay due on every later
    // frame.
    EXPECT_GE(events->NextEventTime, now() - 1 + events->MinTimeBetweenEvents);
    EXPECT_TRUE(podsOf("Food").empty());
}

TEST_F(RandomUniverseEventsTest, ADerelictDriftsInDamagedPilotlessAndOwnerlessAndItsSectorBecomesKnown) {
    const Ref<NewDerilectShip> derelicts = componentNamed<NewDerilectShip>("Derelicts");
    const int shipsBefore = static_cast<int>(engine->GetUnits().size());
    // Passing false makes the event announce itself, which is why a message is expected below.
    derelicts->Generate(false);
    ASSERT_EQ(static_cast<int>(engine->GetUnits().size()), shipsBefore + 1);
    // The new ship is taken from the end of the list, which the count above shows has grown by
    // exactly one.
    const Ref<Unit> ship = engine->GetUnits().back();
    EXPECT_FALSE(ship->GetFaction());
    EXPECT_EQ(ship->GetSector(), sectorNamed("Drift"));
    const float hull = ship->GetDestructable()->GetHealthNormalized();
    // The small margin on these limits allows for rounding when health is stored as a float and
    // turned back into a fraction.
    EXPECT_GE(hull, derelicts->MinShipHealth - 1e-4f);
    EXPECT_LE(hull, derelicts->MaxShipHealth + 1e-4f);
    for (const Ref<ComponentBase>& component : ship->GetComponents()->GetUnitComponents()) {
        EXPECT_GE(component->GetHealthNormalized(), derelicts->MinComponentHealth - 1e-4f);
        EXPECT_LE(component->GetHealthNormalized(), derelicts->MaxComponentHealth + 1e-4f);
    }
    // The ship may have no shield, in which case there is nothing to check; with one, each of the
    // six facings must stay under the limit.
    if (const Ref<ShieldComponent> shield = ship->GetComponents()->shieldComponent)
        for (int facing = 0; facing < 6; ++facing)
            EXPECT_LE(shield->GetShieldPointNormalized(facing), derelicts->MaxShieldHealth + 1e-4f);
    EXPECT_TRUE(engine->GetLocalFaction()->GetDiscovery()->IsSectorDiscovered(*sectorNamed("Drift")));
    ASSERT_EQ(player()->GetMessages().size(), 1u);
    EXPECT_EQ(player()->GetMessages().front()->SubjectText, "An unmanned ship has been sighted in the Drift sector");

    // The dearest class keeps a ninth of a free one's weight; the cheaper one more.
    const std::vector<NewDerilectShip::NewDerilectShipItem>& weighted = derelicts->GetWeightedClasses();
    ASSERT_EQ(weighted.size(), 2u);
    // A free class would weigh 1, so the dearest, second in this list, comes up about a ninth as
    // often as a free one would.
    EXPECT_NEAR(weighted[1].Weight, 1.0f / 9, 1e-4);
    EXPECT_GT(weighted[0].Weight, weighted[1].Weight);
}

TEST_F(RandomUniverseEventsTest, InAUniverseWhoseOnlyOtherSectorIsGoneNoPodTurnsUpOutOfSight) {
    // With Drift out of the engine's list the player's own sector is all that is left, and it is not used.
    const Ref<Sector> drift = sectorNamed("Drift");
    // The reference is taken before the sector leaves the list, so that it can be registered again
    // at the end.
    engine->DeregisterSector(*drift);
    const Ref<NewCargoEvent> jettisoned = componentNamed<NewCargoEvent>("Jettisoned");
    // With false an event would be announced, so the empty message list below shows that neither
    // call went ahead.
    jettisoned->Generate(false);
    componentNamed<NewDerilectShip>("Derelicts")->Generate(false);
    EXPECT_TRUE(podsOf("Food").empty());
    EXPECT_TRUE(player()->GetMessages().empty());
    engine->RegisterSector(*drift);
}

} // namespace gatewake
