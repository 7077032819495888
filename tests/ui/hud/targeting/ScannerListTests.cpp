#include "ui/hud/targeting/TargetingWorld.h"

#include "platform/widgets/Toggle.h"
#include "ui/hud/targeting/HUDScannerDisplayFilterToggles.h"
#include "ui/hud/targeting/HUDScannerFilterToggle.h"

#include <vector>

namespace gatewake {

namespace {

class ScannerList : public TargetingWorld {
protected:
    void SetUp() override {
        TargetingWorld::SetUp();
        if (HasFatalFailure())
            return;
        hud->SetCurrentTarget(nullptr);
        controller->AutoTargetHostiles = false;
        scan();
        listController->RefreshItems();
    }

    HUDScannerDisplayList& list() const { return *listController->ScannerDisplayList; }

    std::vector<Ref<Unit>> rows() const {
        std::vector<Ref<Unit>> units;
        for (const HUDScannerItemRef& item : list().GetActiveItems())
            units.push_back(item->Unit);
        return units;
    }

    HUDScannerFilterToggle& filter(HUDScannerFilterType type) const {
        return *listController->FilterToggles->GetAll().at(static_cast<int>(type));
    }

    bool present(HUDScannerFilterType type) const { return filter(type).AvailableObject->IsActiveSelf(); }
};

} // namespace

TEST_F(ScannerList, ListsTheScannedUnitsNearestFirstWithNoRowChosenByItself) {
    EXPECT_EQ(rows(), (std::vector<Ref<Unit>>{station, hostile}));
    EXPECT_FALSE(list().GetSelectedItem());
    EXPECT_EQ(list().GetActiveItems().front()->Distance, 300);
}

TEST_F(ScannerList, TheHostilesFilterListsOnlyHostilesWhileEveryKindStillShowsWhetherItIsAround) {
    filter(HUDScannerFilterType::Hostiles).Toggle->SetOn(true);
    EXPECT_EQ(rows(), std::vector<Ref<Unit>>{hostile});
    EXPECT_TRUE(present(HUDScannerFilterType::Stations));
    EXPECT_TRUE(present(HUDScannerFilterType::Ships));
    EXPECT_TRUE(present(HUDScannerFilterType::Hostiles));
    EXPECT_FALSE(present(HUDScannerFilterType::Cargo));

    filter(HUDScannerFilterType::Hostiles).Toggle->SetOn(false);
    filter(HUDScannerFilterType::Stations).Toggle->SetOn(true);
    EXPECT_EQ(rows(), std::vector<Ref<Unit>>{station});
}

TEST_F(ScannerList, ChoosingARowTargetsItsUnitAndAnotherTargetMovesTheChoice) {
    list().SetSelectedItem(list().GetActiveItems().at(1));
    EXPECT_EQ(hud->GetCurrentTarget(), hostile);

    hud->SetCurrentTarget(station.Get());
    ASSERT_TRUE(list().GetSelectedItem());
    EXPECT_EQ(list().GetSelectedItem()->Unit, station);

    filter(HUDScannerFilterType::Ships).Toggle->SetOn(true);
    EXPECT_FALSE(list().GetSelectedItem()) << "the target is filtered out";
}

TEST_F(ScannerList, ARowOfAUnitThatIsNoLongerTargettableChangesNothing) {
    const HUDScannerItemRef row = list().GetActiveItems().at(1);
    hostile->GetGameObject().SetActive(false);
    list().SetSelectedItem(row);
    EXPECT_FALSE(hud->GetCurrentTarget());

    RunSeconds(1.2);
    EXPECT_EQ(rows(), std::vector<Ref<Unit>>{station});
}

TEST_F(ScannerList, TheRowsStayAsTheyWereWhileThePauseLasts) {
    Time::SetScale(0);
    place(*hostile, Vec3(100, 0, 0));
    scan();
    RunSeconds(1.5);
    EXPECT_EQ(rows(), (std::vector<Ref<Unit>>{station, hostile}));
}

} // namespace gatewake
