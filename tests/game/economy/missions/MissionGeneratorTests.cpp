/*
 * Checks how job offers are filled and priced: the size of a group to destroy, the quantity of a
 * courier load, whether a station gets offers at all, where a courier may be sent and what a fare
 * comes to. The tests build a small universe by hand through the fixture and call the generator,
 * manager or calculator directly. Results that may differ from call to call are held to bounds, in
 * loops where one draw would prove little. Messages that a call is meant to log are announced with
 * ExpectedError objects before that call is made.
 */
#include "game/universe/support/Universe.h"

#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/MissionManager.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/missions/generators/CourierMissionGenerator.h"
#include "game/economy/missions/generators/DestroyShipsMissionGenerator.h"
#include "game/economy/passengers/PassengerFareCalculator.h"
#include "game/economy/passengers/PassengerFareSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/util/LogWrapper.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

using MissionGenerators = Universe;

TEST_F(MissionGenerators, ADestroyGroupTakesShipsUntilTheirCostReachesThePowerOrTheCountLimit) {
    const Ref<DestroyShipsMissionGenerator> generator =
        GameObject::Create("Destroy")->AddComponent<DestroyShipsMissionGenerator>();
    const Ref<UnitClass> dear = MakeClass(UnitType::Ship);
    dear->SaleCost = 40000;
    const Ref<UnitClass> cheap = MakeClass(UnitType::Ship);
    cheap->SaleCost = 1000;
    struct Case {
        Ref<UnitClass> unitClass;
        float power;
        std::size_t ships;
    };
    // One ship at 40000 covers a power of 30000 by itself. Five at 1000 come to only 5000 of
    // 30000, so there the count limit ends the group. Against 2500, two ships give 2000 and the
    // third brings the sum to 3000. A power of 0 is reached by an empty group, so no ship is
    // taken.
    for (const Case& test : {Case{dear, 30000, 1}, Case{cheap, 30000, 5}, Case{cheap, 2500, 3}, Case{cheap, 0, 0}}) {
        AIGroupSpawnParams params;
        generator->FillShips(params, {test.unitClass}, test.power);
        EXPECT_EQ(params.Ships.size(), test.ships) << test.unitClass->SaleCost << " against " << test.power;
    }
}

TEST_F(MissionGenerators, ACourierLoadFitsTheLimitsAndAClassWithoutVolumeGivesNone) {
    const Ref<CourierMissionGenerator> generator =
        GameObject::Create("Courier")->AddComponent<CourierMissionGenerator>();
    const Ref<CargoClass> crates = GameObject::Create("Crates")->AddComponent<CargoClass>();
    crates->Volume = 2;
    // The quantity may vary between calls, so fifty draws are tested. At a volume of 2 per crate,
    // 3 to 60 crates take up 6 to 120.
    for (int i = 0; i < 50; ++i) {
        const int quantity = generator->DetermineCargoQuantity(*crates);
        EXPECT_GE(quantity, 3);
        EXPECT_LE(quantity, 60);
    }
    crates->Volume = 0;
    // The expectation has to stand before the call that logs the message. A class without volume
    // sets no bound on a load, so the result is 0 and not some large number.
    const ExpectedError error("Cargo volume is not greater than zero");
    EXPECT_EQ(generator->DetermineCargoQuantity(*crates), 0);
}

TEST_F(MissionGenerators, AStationWhoseClassMakesNoMissionsGetsNoOffersAndNoAttempt) {
    const Ref<GameObject> managerObject = GameObject::Create("Manager");
    const Ref<MissionManager> manager = managerObject->AddComponent<MissionManager>();
    // With one entry in the list, it is not an empty choice of types that leaves the station
    // without offers.
    manager->MissionTypes.push_back({});
    const Ref<Sector> sector = AddSector("Home", 0);
    const Ref<Unit> station = AddUnit(*stationClass, *sector, {});
    const Ref<Faction> guild = GameObject::Create("Guild")->AddComponent<Faction>();
    guild->SetEngine(engine.Get());
    station->SetFaction(guild.Get());
    EXPECT_EQ(manager->GetPreferredMissionCount(*station), 0);
    // With no generator at all, an attempt would warn that none can make the kind.
    manager->ReplenishUnitMissions(*station);
    EXPECT_EQ(manager->GetUnitMissionSpecCount(*station), 0);
    // The flag sits on the class and is the only thing changed between the two halves, so it alone
    // lifts the preferred count from 0 to between 5 and 8.
    stationClass->GenerateMissions = true;
    const int preferred = manager->GetPreferredMissionCount(*station);
    EXPECT_GE(preferred, 5);
    EXPECT_LE(preferred, 8);
}

TEST_F(MissionGenerators, ACourierGoesOnlyToAReachableStationWhoseFactionKnowsTheGiver) {
    // Home - Near - Far - Beyond in a line: Beyond lies three jumps out, one more than the limit here.
    std::vector<Ref<Sector>> line;
    // The size is read before the push, so the four sectors are given 0, 16000, 32000 and 48000.
    for (const char* name : {"Home", "Near", "Far", "Beyond"})
        line.push_back(AddSector(name, 16000.0 * static_cast<double>(line.size())));
    // Starting at 1 joins each sector to the one before it, which puts Far two jumps from Home.
    for (std::size_t i = 1; i < line.size(); ++i)
        Join(*line[i - 1], *line[i]);
    // A faction keeps no attitude toward itself, so only its partners' stations qualify.
    const Ref<Faction> guild = GameObject::Create("Guild")->AddComponent<Faction>();
    const Ref<Faction> partners = GameObject::Create("Partners")->AddComponent<Faction>();
    const Ref<Faction> strangers = GameObject::Create("Strangers")->AddComponent<Faction>();
    for (const Ref<Faction>& faction : {guild, partners, strangers})
        faction->SetEngine(engine.Get());
    // Builds a station that ships can dock at. The holder, the hangar and the bay are all put in
    // place before either Init runs, so that both find a complete set. The faction is set last, on
    // the finished station.
    auto station = [&](Sector& sector, Faction& owner) {
        const Ref<Unit> unit = AddUnit(*stationClass, sector, {});
        unit->SetEngine(engine.Get());
        const Ref<UnitComponentHolder> holder = unit->GetGameObject().AddComponent<UnitComponentHolder>();
        unit->SetComponents(holder.Get());
        const Ref<GameObject> hangar = GameObject::Create("Hangar", unit->GetGameObject());
        hangar->AddComponent<UnitHangar>();
        GameObject::Create("Bay", hangar)->AddComponent<UnitHangarBay>()->MaxHullType = ShipHullType::Cruiser;
        holder->Init();
        hangar->GetComponent<UnitHangar>()->Init();
        unit->SetFaction(&owner);
        return unit;
    };
    const Ref<Unit> pickup = station(*line[0], *guild);
    const Ref<Unit> wanted = station(*line[2], *partners);
    // Three decoys, each failing a single rule: a station of the giver's own faction, one in reach
    // whose faction has no attitude toward the guild, and one of the right faction a jump too far.
    // If the generator dropped a rule, a decoy could turn up in one of the ten rounds.
    station(*line[0], *guild);
    station(*line[1], *strangers);
    station(*line[3], *partners);
    // The attitude is created on the partners' side, toward the giver. The strangers are left
    // without one.
    partners->CreateAttitudeIfNone(*guild);

    const Ref<CourierMissionGenerator> generator =
        GameObject::Create("Courier")->AddComponent<CourierMissionGenerator>();
    generator->MaxJumpDistance = 2;
    const Ref<CargoClass> food = GameObject::Create("Food")->AddComponent<CargoClass>();
    food->Volume = 1;
    generator->CargoClasses.push_back(food);
    generator->MissionSpecPrefab = GameObject::CreateTemplate("Offer")->AddComponent<CourierMissionSpec>();
    for (int i = 0; i < 10; ++i) {
        const Ref<MissionSpec> made = generator->GenerateMissionSpec(*pickup, *guild, *engine);
        const auto* courier = dynamic_cast<const CourierMissionSpec*>(made.Get());
        ASSERT_TRUE(courier);
        EXPECT_EQ(courier->DestinationUnit, wanted);
        EXPECT_EQ(courier->PickupUnit, pickup);
        EXPECT_GE(courier->CargoItem.Quantity, 5);
        // No manager has taken this offer over, so the test discards it itself before asking for
        // the next.
        Destroy(Ref<GameObject>(&made->GetGameObject()));
    }
}

TEST_F(MissionGenerators, AFareGrowsWithTheDistanceAndFallsBackToTheBaseWithoutARoute) {
    const Ref<Sector> home = AddSector("Home", 0);
    const Ref<Sector> near = AddSector("Near", 16000);
    const Ref<Sector> island = AddSector("Island", 32000);
    Join(*home, *near);
    const Ref<Unit> source = AddUnit(*stationClass, *home, {});
    const Ref<Unit> nearStation = AddUnit(*stationClass, *near, {});
    const Ref<Unit> islandStation = AddUnit(*stationClass, *island, {});
    const PassengerFareSettings settings;
    for (int i = 0; i < 20; ++i) {
        const int fare = PassengerFareCalculator::CalculateFare(*source, *nearStation, 4, settings);
        EXPECT_EQ(fare % settings.Rounding, 0);
        // At least 4 x 1.75 x (150 + a quarter of the distance, over 5000), at most twice that.
        EXPECT_GT(fare, 4 * 1.75 * (150 + 0.25 * 5000));
        // Worked out, the fare lies above 9800 (7 x 1400) and at most at 142100 (14 x 10150).
        EXPECT_LE(fare, 2 * 4 * 1.75 * (150 + 0.25 * 40000));
    }
    // Island is joined to nothing. The one call below reports that on three levels, for the route,
    // the distance and the fare, so all three messages are expected together.
    const ExpectedError noRoute("Could not calculate a path");
    const ExpectedError noDistance("Failed to calculate distance", LogWrapper::LogMsgs());
    const ExpectedError noFare("Could not determine passenger fare");
    const int fallback = PassengerFareCalculator::CalculateFare(*source, *islandStation, 4, settings);
    // Without a distance only the base of 150 counts: 7 x 150 = 1050, and at most twice that,
    // 2100. The 5 on either side leaves room for rounding, so 1045 to 2105 passes.
    EXPECT_GE(fallback, 4 * 1.75 * 150 - 5);
    EXPECT_LE(fallback, 2 * 4 * 1.75 * 150 + 5);
}

} // namespace
} // namespace gatewake
