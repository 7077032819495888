/*
 * Tests the scan a faction runs over its own units and the finds it records. The fixture holds two
 * sectors and one scanner bound to the navy. The tests step the scan by hand, ask which units may
 * search, and file finds directly with AddScanResult. Finds are kept in two views, one by unit id
 * and one by sector, which answer differently when a unit is found twice.
 */
#include "game/factions/FactionModelWorld.h"

#include "game/factions/UnitScanner.h"

namespace gatewake {
namespace {

class Scanner : public FactionModelWorld {
protected:
    void SetUp() override {
        FactionModelWorld::SetUp();
        sector = addSector("Sector", 0);
        other = addSector("Other", 16000);
        navy = makeFaction("Navy");
        scanner = navy->GetGameObject().AddComponent<UnitScanner>();
        scanner->SetFaction(navy.Get());
    }

    Ref<Sector> sector;
    Ref<Sector> other;
    Ref<Faction> navy;
    Ref<UnitScanner> scanner;
};

TEST_F(Scanner, ARoundOverThreeUnitsTakesFourStepsAndStartsAgainAtTheFirst) {
    EXPECT_EQ(scanner->GetNextUnitToScanIndex(), -1);
    scanner->NextUnitScan();
    EXPECT_EQ(scanner->GetNextUnitToScanIndex(), -1) << "no units, no step";
    for (int i = 0; i < 3; ++i)
        addUnit(*shipClass, *sector, navy.Get());

    std::vector<int> indexes;
    // Three units give indexes 0, 1 and 2, then 3, one past the last, before 0 comes round again.
    // Six steps are enough to show that wrap.
    for (int step = 0; step < 6; ++step) {
        scanner->NextUnitScan();
        indexes.push_back(scanner->GetNextUnitToScanIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 0, 1}));

    scanner->SetFaction(navy.Get());
    EXPECT_EQ(scanner->GetNextUnitToScanIndex(), 1) << "the same faction does not restart the sweep";
    scanner->OnFactionAssigned();
    EXPECT_EQ(scanner->GetNextUnitToScanIndex(), -1);
}

TEST_F(Scanner, OnlyTheFactionsOwnUnitsInASectorWithPartsScan) {
    const Ref<Unit> own = addUnit(*shipClass, *sector, navy.Get());
    const Ref<Unit> foreign = addUnit(*shipClass, *sector, makeFaction("Guild").Get());
    // The empty list leaves this unit without parts. It joins the navy below, so its refusal
    // cannot be blamed on ownership.
    const Ref<Unit> bare = AddUnit(*shipClass, *sector, {});
    bare->SetFaction(navy.Get());
    EXPECT_TRUE(scanner->ShouldSearchFromUnit(*own));
    EXPECT_FALSE(scanner->ShouldSearchFromUnit(*foreign));
    EXPECT_FALSE(scanner->ShouldSearchFromUnit(*bare));
}

TEST_F(Scanner, TheLatestFindCountsOverallAndTheFirstPerSector) {
    const Ref<Unit> first = addUnit(*shipClass, *sector, navy.Get());
    const Ref<Unit> second = addUnit(*shipClass, *sector, navy.Get());
    const Ref<Unit> found = addUnit(*asteroidClass, *sector, nullptr);
    EXPECT_FALSE(scanner->HasFoundUnit(nullptr));
    EXPECT_TRUE(scanner->GetUnitsInScene(*other).empty());

    // The two finds differ in time and source, so the later checks can tell which one each view
    // kept.
    engine->ScenarioElapsedTime = 5;
    scanner->AddScanResult(*first, *found);
    engine->ScenarioElapsedTime = 9;
    scanner->AddScanResult(*second, *found);

    EXPECT_TRUE(scanner->HasFoundUnit(found.Get()));
    const auto& latest = *scanner->GetScannedUnits().Find(found->UniqueId);
    EXPECT_EQ(latest->SourceUnit, second);
    EXPECT_EQ(latest->TimeOfDiscovery, 9);
    const std::vector<std::shared_ptr<UnitScannerItem>> inSector = scanner->GetUnitsInScene(*sector);
    ASSERT_EQ(inSector.size(), 1u);
    EXPECT_EQ(inSector.front()->SourceUnit, first);
    EXPECT_EQ(inSector.front()->ScannedUnit, found);
}

} // namespace
} // namespace gatewake
