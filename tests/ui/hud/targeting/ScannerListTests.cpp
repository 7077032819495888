#include "ui/hud/targeting/TargetingWorld.h"

#include "platform/host/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "ui/hud/targeting/HUDScannerDisplayFilterToggles.h"
#include "ui/hud/targeting/HUDScannerDisplayListItem.h"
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

    /// With the pointer over the view, a hostile comes nearer than the station and takes the first row: where the view
    /// stands after the rebuild, which follows the station's row.
    double offsetOnceTheHostileComesFirst(ScrollView& view) {
        Input::Push(PointerEvent{PointerEvent::Kind::Move, view.GetWidget().GetScreenRect().Centre()});
        RunFrames(1);
        place(*hostile, Vec3(0, 0, 100));
        scan();
        listController->RefreshItems();
        EXPECT_EQ(rows(), (std::vector<Ref<Unit>>{hostile, station}));
        RunFrames(1);
        return view.GetOffset().y;
    }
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

// The longest names that the content gives, each of the widest generated faction: a station of the widest class by
// its short name under the widest letters, and a ship under the widest generated name. At 16:9 both once ended in
// "...".
TEST_F(ScannerList, TheLongestStationAndShipNamesReadWholeInTheirRowsAtEveryDisplayShape) {
    const ContentNames names = contentNames();
    ASSERT_FALSE(names.stationClasses.empty() || names.shipNames.empty() || names.factionNames.empty());
    std::vector<Ref<Label>> labels;
    for (const Ref<HUDScannerDisplayList::Row>& shown : list().GetUIItems())
        if (shown->GetGameObject().IsActiveSelf())
            labels.push_back(shown->GetGameObject().GetComponent<HUDScannerDisplayListItem>()->NameText);
    ASSERT_EQ(labels.size(), 2u);
    const Label& row = *labels.front();
    station->UnitName = Format("{0} {1}", widestIn(names.stationClasses, row), widestIn(names.stationLetters, row));
    hostile->GetComponents()->SetShipName(widestIn(names.shipNames, row));
    for (const Ref<Unit>& unit : {station, hostile})
        unit->GetFaction()->ShortName = widestIn(names.factionNames, row);
    listController->RefreshItems();
    ASSERT_THAT(labels.front()->Text, testing::StartsWith(station->UnitName));
    ASSERT_THAT(labels.back()->Text, testing::HasSubstr(hostile->GetComponents()->GetShipName()));
    EXPECT_EQ(cutTextsAtEveryShape(labels), std::vector<std::string>());
}

// A newcomer reads each filter by the word under its icon, whole at every shape, and an empty list names what the
// filters on looked for in those words. The filters once showed icons alone.
TEST_F(ScannerList, EachFilterNamesItsKindInAWordThatReadsWholeAtEveryDisplayShape) {
    std::vector<std::string> words;
    std::vector<Ref<Label>> captions;
    for (const Ref<HUDScannerFilterToggle>& filter : listController->FilterToggles->GetAll()) {
        ASSERT_TRUE(filter);
        for (const Ref<Label>& label : filter->GetGameObject().GetComponentsInChildren<Label>())
            if (!label->Icon) {
                words.push_back(label->Text);
                captions.push_back(label);
            }
    }
    EXPECT_EQ(words, (std::vector<std::string>{"Stations", "Ships", "Cargo", "Asteroids", "Gates", "Hostiles"}));
    EXPECT_EQ(cutTextsAtEveryShape(captions), std::vector<std::string>());

    filter(HUDScannerFilterType::Wormholes).Toggle->SetOn(true);
    filter(HUDScannerFilterType::Cargo).Toggle->SetOn(true);
    ASSERT_TRUE(rows().empty());
    const Ref<Label> empty = listController->EmptyText;
    ASSERT_TRUE(empty && empty->GetGameObject().IsActiveSelf());
    EXPECT_EQ(empty->Text, "No cargo or gates on the scanner");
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

// With room for one row the two rows scroll. A rebuild leaves the view where the player scrolled it, and when the new
// order moves the row under the pointer, the view goes with it, so that a tap lands on the unit the player aimed at.
TEST_F(ScannerList, ARebuildKeepsTheScrollAndTheUnitUnderThePointer) {
    const Ref<ScrollView> view = list().GetGameObject().GetComponent<ScrollView>();
    ASSERT_TRUE(view);
    view->GetWidget().Size.y = 44;
    RunFrames(2);
    const double range = view->GetRange().y;
    ASSERT_GT(range, 0);
    const auto unitAt = [&](Vec2 point) -> Ref<Unit> {
        for (const auto& row : list().GetUIItems())
            if (row && row->GetGameObject().IsActiveSelf() &&
                row->GetGameObject().GetComponent<Widget>()->GetScreenRect().Contains(point))
                return row->Item ? row->Item->Unit : nullptr;
        return nullptr;
    };

    view->SetOffset({0, range});
    listController->RefreshItems();
    RunFrames(2);
    EXPECT_NEAR(view->GetOffset().y, range, 0.01) << "the rebuild scrolled the list";

    view->SetOffset({0, 0});
    RunFrames(1);
    const Vec2 pointer = view->GetWidget().GetScreenRect().Centre();
    Input::Push(PointerEvent{PointerEvent::Kind::Move, pointer});
    RunFrames(1);
    ASSERT_EQ(unitAt(pointer), station);
    place(*hostile, Vec3(0, 0, 100));
    scan();
    listController->RefreshItems();
    ASSERT_EQ(rows(), (std::vector<Ref<Unit>>{hostile, station}));
    RunFrames(1);
    EXPECT_EQ(unitAt(pointer), station) << "another unit's row came under the pointer";
    EXPECT_NEAR(view->GetOffset().y, range, 0.01);
}

// The list keeps the toggles of its rows and its scroll view as it found them, and looks again once they change: a
// row given a new toggle is still seen under the pointer, and the scroll view put in place of the list's own follows
// it.
TEST_F(ScannerList, TheRowUnderThePointerIsFollowedThroughANewToggleAndANewScrollView) {
    const Ref<ScrollView> old = list().GetGameObject().GetComponent<ScrollView>();
    ASSERT_TRUE(old);
    old->GetWidget().Size.y = 44;
    RunFrames(2);
    listController->RefreshItems();
    RunFrames(1);
    const Ref<ScrollView> view = list().GetGameObject().AddComponent<ScrollView>();
    view->Content = old->Content;
    DestroyImmediate(old);
    const Ref<HUDScannerDisplayList::Row> stationRow = list().GetUIItems().front();
    ASSERT_TRUE(stationRow && stationRow->Item && stationRow->Item->Unit == station);
    DestroyImmediate(stationRow->GetGameObject().GetComponent<Toggle>());
    stationRow->GetGameObject().AddComponent<Toggle>();
    RunFrames(2);
    const double range = view->GetRange().y;
    ASSERT_GT(range, 0);

    EXPECT_NEAR(offsetOnceTheHostileComesFirst(*view), range, 0.01) << "the view did not follow the station's row";
}

// Put inside a scroll view of its own after it found one above it, which stays, the list follows the pointer in the
// nearer one.
TEST_F(ScannerList, TheRowUnderThePointerIsFollowedInTheNearestScrollView) {
    const Ref<ScrollView> own = list().GetGameObject().GetComponent<ScrollView>();
    ASSERT_TRUE(own);
    own->GetWidget().Size.y = 44;
    const Ref<Widget> content = own->Content;
    DestroyImmediate(own);
    const Ref<ScrollView> above = list().GetGameObject().GetParent()->AddComponent<ScrollView>();
    listController->RefreshItems();
    RunFrames(1);
    const Ref<ScrollView> view = list().GetGameObject().AddComponent<ScrollView>();
    view->Content = content;
    RunFrames(2);
    const double range = view->GetRange().y;
    ASSERT_GT(range, 0);

    EXPECT_NEAR(offsetOnceTheHostileComesFirst(*view), range, 0.01) << "the list followed the row in the view above it";
    EXPECT_TRUE(above);
}

} // namespace gatewake
