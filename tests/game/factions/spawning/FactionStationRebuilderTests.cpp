/*
 * Checks how a faction's rebuilder notes lost stations and later puts them back. Entries get in
 * through the faction's UnitLost event or a direct call to TaskToRebuildUnit, and leave through
 * RebuildDueStations, which heeds the clock and the active sector, or through RebuildAll, which
 * heeds neither. The tests steer this by setting the engine's elapsed time and active sector, and
 * judge it by what StationsToRebuild still holds.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/factions/spawning/FactionStationRebuilder.h"

namespace gatewake {
namespace {

class FactionStationRebuilderTest : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        faction = makeFaction("Owner");
        // Nothing here tells the rebuilder its faction: it is created with the faction's object,
        // and the first test asserts that it has that faction all the same.
        rebuilder = GameObject::Create("Rebuilder", faction->GetGameObject())->AddComponent<FactionStationRebuilder>();
    }

    Ref<Faction> faction;
    Ref<FactionStationRebuilder> rebuilder;
};

TEST_F(FactionStationRebuilderTest, OnlyLostStationsAreNotedAndEachWaitsItsTime) {
    ASSERT_EQ(rebuilder->GetFaction(), faction);
    engine->ScenarioElapsedTime = 100;
    const Ref<Unit> ship = addUnit(*MakeClass(UnitType::Ship), *home);
    const Ref<Unit> station = addUnit(*stationClass, *home, {300, 0, 0});
    station->UnitName = "Keel";
    // The ship's loss is raised first, so a list of one whose front is the station shows that the
    // ship was passed over.
    faction->UnitLost.Raise(*ship, nullptr, nullptr);
    faction->UnitLost.Raise(*station, nullptr, nullptr);
    ASSERT_EQ(rebuilder->StationsToRebuild().size(), 1u);
    const FactionStationRebuilderStationInfo& info = rebuilder->StationsToRebuild().front();
    // The loss falls at 100 and the entry is due at 700, a wait of 600.
    EXPECT_EQ(info.RebuildTime, 700);
    EXPECT_EQ(info.sector, home);
    EXPECT_EQ(info.UnitName, "Keel");
    EXPECT_EQ(info.Class, stationClass);
}

TEST_F(FactionStationRebuilderTest, AnotherFactionsLossesAreNoLongerHeardOnceTheRebuilderMoves) {
    const Ref<Faction> other = makeFaction("Other");
    const Ref<Unit> station = addUnit(*stationClass, *home);
    // The move has to end the old subscription as well as start the new one. The same station is
    // raised on both factions, so only the listener differs.
    rebuilder->SetFaction(other.Get());
    faction->UnitLost.Raise(*station, nullptr, nullptr);
    EXPECT_TRUE(rebuilder->StationsToRebuild().empty());
    other->UnitLost.Raise(*station, nullptr, nullptr);
    EXPECT_EQ(rebuilder->StationsToRebuild().size(), 1u);
}

TEST_F(FactionStationRebuilderTest, AStationWaitsWhileItsSectorIsActiveUnlessAllowed) {
    engine->SetActiveSector(home);
    // This flag belongs to no single engine object, so it would stay set for later tests if the
    // last line did not clear it.
    EngineWQD::LoadedAndReady = true;
    rebuilder->TaskToRebuildUnit(*addUnit(*stationClass, *home));
    // The entry is due by now, as the second call shows by using it up. Only the active sector
    // holds back the first call.
    engine->ScenarioElapsedTime = 1000;
    rebuilder->RebuildDueStations();
    EXPECT_EQ(rebuilder->StationsToRebuild().size(), 1u);
    rebuilder->AllowSpawnInActiveScene = true;
    // The class has no template, so the entry is used up without a station.
    rebuilder->RebuildDueStations();
    EXPECT_TRUE(rebuilder->StationsToRebuild().empty());
    EngineWQD::LoadedAndReady = false;
}

TEST_F(FactionStationRebuilderTest, RebuildingAllPutsBackEveryLostStationUnderConstructionForTheFaction) {
    const Ref<GameObject> prefab = GameObject::CreateTemplate("StationTemplate");
    prefab->AddComponent<Unit>()->SetUnitClass(stationClass.Get());
    prefab->AddComponent<UnitComponentHolder>();
    // Without a template on the class both entries would be used up with nothing built, as in the
    // test above, and the count below would be 0.
    stationClass->UnitPrefab = prefab->GetComponent<Unit>();
    // Neither is due, and the first stands in the sector the player is in.
    engine->SetActiveSector(home);
    const Ref<Sector> far = AddSector("Far", 16000);
    const Ref<Unit> lostHere = addUnit(*stationClass, *home, {300, 0, 0});
    const Ref<Unit> lostFar = addUnit(*stationClass, *far, {500, 0, 0});
    const Vec3 here = lostHere->GetTransform().GetPosition();
    const Vec3 there = lostFar->GetTransform().GetPosition();
    rebuilder->TaskToRebuildUnit(*lostHere);
    rebuilder->TaskToRebuildUnit(*lostFar);
    rebuilder->RebuildAll();
    EXPECT_TRUE(rebuilder->StationsToRebuild().empty());
    int rebuilt = 0;
    for (const Ref<Unit>& unit : faction->GetUnits()) {
        // The lost stations were only noted, never destroyed, so being under construction is what
        // tells a rebuilt station from other units.
        if (!unit || !unit->IsUnderConstruction())
            continue;
        ++rebuilt;
        // At a free spot beside the old place, in the old sector.
        const Vec3 old = unit->GetSector() == home ? here : there;
        EXPECT_LT(Distance(unit->GetTransform().GetPosition(), old), 1000) << unit->GetSector()->Name;
    }
    EXPECT_EQ(rebuilt, 2);
}

} // namespace
} // namespace gatewake
