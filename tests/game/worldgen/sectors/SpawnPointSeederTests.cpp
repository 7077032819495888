#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/factions/Faction.h"
#include "game/worldgen/sectors/SpawnPointSeeder.h"

namespace gatewake {

namespace {

/// Dockable stations of a lawful and a lawless faction in two sectors, the second of which holds an asteroid field.
class SpawnPointSeederTest : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        field = AddSector("Field", 16000);
        Join(*home, *field);
        AddUnit(*MakeClass(UnitType::AsteroidCluster), *field, {3000, 0, 0});
        lawful = makeFaction("Lawful");
        lawful->Virtue = 0.8f;
        lawless = makeFaction("Lawless");
        lawless->Virtue = 0.1f;
    }

    Ref<Unit> station(Faction& faction, StationPurpose purpose, Sector& sector) {
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Station);
        unitClass->stationPurpose = purpose;
        const Ref<Unit> unit = addUnit(*unitClass, sector, {static_cast<double>(stations++) * 1000, 0, 0});
        addHangar(*unit);
        unit->SetFaction(&faction);
        return unit;
    }

    /// Every station a start type may draw, over many draws.
    std::set<Unit*> drawn(UniverseGameType type, float minVirtue, float maxVirtue) {
        std::set<Unit*> found;
        for (int i = 0; i < 40; ++i)
            found.insert(SpawnPointSeeder::GetStationWithVirtue(*engine, type, minVirtue, maxVirtue).Get());
        return found;
    }

    Ref<Sector> field;
    Ref<Faction> lawful;
    Ref<Faction> lawless;
    int stations = 1;
};

TEST_F(SpawnPointSeederTest, EachStartTypePrefersItsKindOfStationAmongThoseInItsVirtueRange) {
    const Ref<Unit> trade = station(*lawful, StationPurpose::TradeStation, *home);
    const Ref<Unit> refinery = station(*lawful, StationPurpose::Refinery, *field);
    const Ref<Unit> fieldYard = station(*lawful, StationPurpose::Shipyard, *field);
    station(*lawful, StationPurpose::Defence, *home);
    const Ref<Unit> den = station(*lawless, StationPurpose::TradeStation, *home);

    EXPECT_EQ(drawn(UniverseGameType::Newcomer, 0.5f, 1), std::set<Unit*>{trade.Get()});
    EXPECT_EQ(drawn(UniverseGameType::Miner, 0.5f, 1), std::set<Unit*>{refinery.Get()});
    EXPECT_EQ(drawn(UniverseGameType::RefineryOwner, 0.5f, 1), std::set<Unit*>{fieldYard.Get()});
    EXPECT_EQ(drawn(UniverseGameType::Enforcer, 0.5f, 1),
              (std::set<Unit*>{trade.Get(), refinery.Get(), fieldYard.Get()}));
    EXPECT_EQ(drawn(UniverseGameType::Miner, 0, 0.2f), std::set<Unit*>{den.Get()});
    EXPECT_EQ(drawn(UniverseGameType::Plunderer, 0.3f, 0.5f), std::set<Unit*>{nullptr});

    // Beside the station, behind it along the world's z axis.
    const std::optional<SpawnPointSeeder::SpawnPlace> place =
        SpawnPointSeeder::GetPositionNearStationWithVirtue(*engine, UniverseGameType::Newcomer, 0.5f, 1);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->sector, home);
    EXPECT_LT(place->Position.z, trade->GetTransform().GetPosition().z);
    // Facing away from it, so that the ship does not start nose-on to the station's hull.
    const Vec3 nose = place->Rotation * Vec3::Forward;
    EXPECT_LT(nose.z, -0.99);
}

} // namespace

} // namespace gatewake
