/*
 * Exercises ItemListUI through a small concrete list and row that record what their hooks see. The
 * fixture builds the list on an inactive object, so a test can set options before Wake activates
 * it and the list fills its pool of rows. Selection and toggle events are appended as strings to
 * one shared log, which TakeEvents reads and empties, so an expected list checks the order of
 * events as well as their content. A second fixture moves the list onto a scroll view to check
 * scrolling and resets that take several frames.
 */
#include "support/TestSupport.h"

#include "game/util/LogWrapper.h"
#include "platform/host/Host.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {
namespace {

struct Entry {
    std::string name;
    int rank = 0;
};
using EntryRef = std::shared_ptr<Entry>;

// A null entry reads as "-", so the event "->A" means that nothing was selected before A.
std::string NameOf(const EntryRef& entry) {
    return entry ? entry->name : "-";
}

class EntryRow : public ItemListItemU<EntryRef> {
public:
    /// What the row showed at each refresh.
    std::vector<std::string> shown;
    int timesTurnedOn = 0;
    int timesClicked = 0;
    /// How many items the list showed when this row's toggle turned on and the hook ran.
    int selectedWhenTurnedOn = -1;

    void Refresh() override { shown.push_back(NameOf(Item)); }
    void OnButtonClick() override { ++timesClicked; }
    // Reads the list's selection from inside the hook, which shows whether the list had already
    // taken this row's item when it called the row.
    void OnToggleValueOn() override {
        ++timesTurnedOn;
        selectedWhenTurnedOn = static_cast<int>(ParentList->GetSelectedItems().size());
    }
};
GATEWAKE_COMPONENT(EntryRow);

class EntryList : public ItemListUI<EntryRef> {
public:
    int timesLost = 0;
    bool stale = false;
    int timesRefreshed = 0;

protected:
    // Counts the call and then passes it on, so the list's own handling of a lost selected item
    // still runs.
    void OnLostActiveItem() override {
        ++timesLost;
        ItemListUI::OnLostActiveItem();
    }
    // Reads the flag and clears it in one step, so setting stale once leads to one refresh however
    // many frames follow.
    bool DetermineIsStale() override { return std::exchange(stale, false); }
    void OnRefreshing() override {
        ++timesRefreshed;
        ItemListUI::OnRefreshing();
    }
};
GATEWAKE_COMPONENT(EntryList);

class ItemListTest : public testing::Test {
protected:
    // Leaves the list configured but not awake. A test that needs other options, another template
    // or a toggle group sets them before it calls Wake.
    void SetUp() override {
        // The names follow the alphabet because Pick turns a letter into an index. Twelve entries
        // are two more than the ten rows that the list creates on waking, enough to make the pool
        // grow.
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"})
            entries.push_back(std::make_shared<Entry>(Entry{name}));
        rowTemplate = GameObject::CreateTemplate("EntryRow");
        rowTemplate->AddComponent<Widget>();
        rowTemplate->AddComponent<Toggle>();
        rowTemplate->AddComponent<EntryRow>();

        object = GameObject::Create("Cargo");
        // Must come before AddComponent: on an active object the list would wake before its
        // template and container are set.
        object->SetActive(false);
        list = object->AddComponent<EntryList>();
        list->ItemTemplate = rowTemplate;
        list->ItemContainer = GameObject::Create("Rows", object);
        list->NoItemsLabel = GameObject::Create("Empty", object)->AddComponent<Label>();
        list->SelectedItemChanged.Subscribe(*list,
                                            [this](ItemListUI<EntryRef>&, const EntryRef& old, const EntryRef& now) {
                                                // The old name comes first, so a change from A to C
                                                // is logged as "A>C" and clearing C as "C>-".
                                                events.push_back(NameOf(old) + ">" + NameOf(now));
                                            });
        // This event names no item, so a bare word is logged; its place among the other entries
        // shows when it was raised.
        list->SelectedItemsChanged.Subscribe(*list, [this](ItemListUI<EntryRef>&) { events.push_back("items"); });
        list->ToggleValueOn.Subscribe(*list, [this](ItemListUI<EntryRef>&, ItemListItemU<EntryRef>& row) {
            events.push_back("on " + NameOf(row.Item));
        });
    }

    void Wake() { object->SetActive(true); }

    // The count must lie between 0 and 12, because the iterator range is not checked.
    std::vector<EntryRef> First(int count) const { return {entries.begin(), entries.begin() + count}; }
    // Keeps the order of the letters: "CA" gives entries 2 and 0. A character outside A to L makes
    // at() throw.
    std::vector<EntryRef> Pick(std::string_view names) const {
        std::vector<EntryRef> picked;
        for (char name : names)
            picked.push_back(entries.at(name - 'A'));
        return picked;
    }
    // Reads the list's active items and not its rows, so it says nothing about which rows are
    // visible. The entries must not be null.
    std::string ShownNames() const {
        std::string names;
        for (const EntryRef& entry : list->GetActiveItems())
            names += entry->name;
        return names;
    }
    // Indexes the whole pool, hidden rows included, in creation order; at() throws when the pool
    // is shorter than that.
    Ref<EntryRow> RowAt(int index) const { return list->GetUIItems().at(index).As<EntryRow>(); }
    // Leaves the log empty, so the next expectation sees just the events raised after this call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<EntryRef> entries;
    Ref<GameObject> rowTemplate;
    Ref<GameObject> object;
    Ref<EntryList> list;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ItemListTest, ThePoolGrowsOneRowAtATimeReusesRowsInOrderAndHidesTheRest) {
    Wake();
    // Ten rows exist as soon as the list wakes, before it has any items.
    ASSERT_EQ(list->GetUIItems().size(), 10u);
    EXPECT_TRUE(list->NoItemsLabel->GetGameObject().IsActiveSelf());

    // Twelve items need two rows more than the pool has. A size of exactly 12 afterwards shows
    // that it grows by what is missing and not in blocks.
    list->SetItems(First(12));
    ASSERT_EQ(list->GetUIItems().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(RowAt(i)->Item, entries[i]);
        EXPECT_TRUE(RowAt(i)->GetGameObject().IsActiveSelf());
        EXPECT_EQ(RowAt(i)->ParentList, list);
        EXPECT_EQ(RowAt(i)->GetGameObject().GetParent(), list->ItemContainer);
    }
    EXPECT_FALSE(list->NoItemsLabel->GetGameObject().IsActiveSelf());

    // J, K and L go to rows 0 to 2. The other nine rows stay in the pool, inactive.
    list->SetItems(Pick("JKL"));
    EXPECT_EQ(list->GetUIItems().size(), 12u);
    EXPECT_EQ(RowAt(0)->shown.back(), "J");
    for (int i = 3; i < 12; ++i)
        EXPECT_FALSE(RowAt(i)->GetGameObject().IsActiveSelf()) << i;
    // A row keeps its last item while it is not in use, and is found by it.
    EXPECT_EQ(list->GetButton(entries[11]), list->GetUIItems()[2]);
    // F is no longer shown but is still found in hidden row 5. The lookup of L had two candidates,
    // row 2 that shows it now and hidden row 11 that kept it from the first fill, and had to give
    // row 2.
    EXPECT_EQ(list->GetButton(entries[5]), list->GetUIItems()[5]);
}

TEST_F(ItemListTest, NoItemsOrNoneDeselectsOneByOneHidesEveryRowAndShowsTheEmptyLabel) {
    list->AllowSelectMultiple = true;
    Wake();
    list->SetItems(First(3));
    // Waking and filling has already selected A, so the selection is now A and then C.
    list->SetItemSelected(entries[2], true);
    TakeEvents();

    list->SetItems({});
    EXPECT_TRUE(list->GetActiveItems().empty());
    EXPECT_TRUE(list->GetSelectedItems().empty());
    // Dropping A moves the first selected item on to C, giving "A>C"; dropping C leaves none,
    // giving "C>-". With multiple selection the item event comes before the set event.
    EXPECT_EQ(TakeEvents(), (Events{"A>C", "items", "C>-", "items"}));
    for (const auto& row : list->GetUIItems())
        EXPECT_FALSE(row->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(list->NoItemsLabel->GetGameObject().IsActiveSelf());
}

TEST_F(ItemListTest, AListWithoutAContainerShowsNothing) {
    // Removed before waking, so the list never has a place to put rows. It then keeps no active
    // items and selects nothing, which is why the log stays empty.
    list->ItemContainer = nullptr;
    Wake();
    list->SetItems(First(4));
    EXPECT_TRUE(list->GetActiveItems().empty());
    EXPECT_TRUE(list->NoItemsLabel->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ItemListTest, ATemplateWithoutARowLogsOnceAndTheListShowsNoRows) {
    const Ref<GameObject> bare = GameObject::CreateTemplate("Bare");
    bare->AddComponent<Widget>();
    list->ItemTemplate = bare;
    {
        // Waking fills the pool, so the missing row component is reported here before any items
        // are set. The separate scopes tie one error to waking and another to filling.
        ExpectedError error("did not have the expected component type");
        Wake();
    }
    {
        ExpectedError error("template Bare of list Cargo did not have the expected component type");
        list->SetItems(First(3));
    }
    EXPECT_TRUE(list->GetUIItems().empty());
    EXPECT_TRUE(list->GetActiveItems().empty());
    EXPECT_TRUE(list->GetSelectedItems().empty());
    EXPECT_TRUE(list->NoItemsLabel->GetGameObject().IsActiveSelf());
}

TEST_F(ItemListTest, AComparerSortsTheItemsAndAnAddedItemTakesItsPlace) {
    // The operands are swapped to sort in descending order: for a = D and b = A the result is
    // negative, which puts D first.
    list->ItemComparer = [](const EntryRef& a, const EntryRef& b) { return b->name.compare(a->name); };
    Wake();
    list->SetItems(Pick("ADB"));
    EXPECT_EQ(ShownNames(), "DBA");
    list->Add(entries[2]);
    EXPECT_EQ(ShownNames(), "DCBA");
    // Remove goes by item and RemoveAt by shown position, so the next removal, at 0, takes D from
    // "DCA".
    list->Remove(entries[1]);
    EXPECT_EQ(ShownNames(), "DCA");
    list->RemoveAt(0);
    EXPECT_EQ(ShownNames(), "CA");
    // C and A are left at positions 0 and 1, so 2 is the first position out of range.
    EXPECT_THROW(list->RemoveAt(2), std::out_of_range);
    list->ClearActiveItems();
    EXPECT_EQ(ShownNames(), "");
}

TEST_F(ItemListTest, SetItemsSelectsTheFirstItemAndReportsOnlyRealChanges) {
    Wake();
    list->SetItems(Pick("ABC"));
    // With single selection the set event comes before the item event, the reverse of the order
    // with multiple selection.
    EXPECT_EQ(TakeEvents(), (Events{"items", "->A"}));
    EXPECT_EQ(list->GetSelectedIndex(), 0);

    // The selected item stays shown: nothing to report, and nothing lost.
    list->SetItems(Pick("CA"));
    EXPECT_TRUE(TakeEvents().empty());
    // A moved from position 0 to 1. The index is worked out from the shown items, so it can change
    // without any event.
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_EQ(list->timesLost, 0);

    list->SetItems(Pick("BC"));
    // A is gone, so it is first deselected, which raises the item event and then the set event. B
    // is then selected as the new first item, with the two events in the opposite order.
    EXPECT_EQ(TakeEvents(), (Events{"A>-", "items", "items", "->B"}));
    EXPECT_EQ(list->timesLost, 1);
}

TEST_F(ItemListTest, WithoutSelectionNothingIsSelectedAndFreeTogglesStayOff) {
    list->SelectionEnabled = false;
    Wake();
    list->SetItems(Pick("AB"));
    EXPECT_TRUE(list->GetSelectedItems().empty());
    EXPECT_TRUE(TakeEvents().empty());

    RowAt(1)->toggle->SetOn(true);
    // The list still announces the toggle when selection is disabled, and then turns it off again
    // without taking the item.
    EXPECT_EQ(TakeEvents(), (Events{"on B"}));
    EXPECT_FALSE(RowAt(1)->toggle->IsOn());
    EXPECT_TRUE(list->GetSelectedItems().empty());
}

TEST_F(ItemListTest, WritingTheSelectedItem) {
    Wake();
    list->SetItems(Pick("ABC"));
    TakeEvents();

    // A is already selected, so writing it again must raise nothing.
    list->SetSelectedItem(entries[0]);
    EXPECT_TRUE(TakeEvents().empty());

    list->SetSelectedItem(entries[2]);
    EXPECT_EQ(TakeEvents(), (Events{"items", "A>C"}));
    EXPECT_FALSE(RowAt(0)->toggle->IsOn());
    EXPECT_TRUE(RowAt(2)->toggle->IsOn());

    {
        ExpectedError error("Attempting to select item that is not in the list", LogWrapper::LogMsgs());
        // F is not among the shown items. The write logs an error and clears the selection instead
        // of keeping C.
        list->SetSelectedItem(entries[5]);
    }
    EXPECT_EQ(TakeEvents(), (Events{"items", "C>-"}));
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_FALSE(RowAt(2)->toggle->IsOn());

    // The selection need not be shown, and clearing it says only that the set changed.
    list->SetItemSelected(entries[5], true);
    // SetItemSelected accepts an item that is not shown, unlike SetSelectedItem. The index is -1
    // because F has no position in the list.
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    TakeEvents();
    list->ClearSelection();
    // The second call finds nothing selected and stays silent, so two calls leave a single "items"
    // in the log.
    list->ClearSelection();
    EXPECT_EQ(TakeEvents(), (Events{"items"}));
}

TEST_F(ItemListTest, MultipleSelectionFollowsTheTogglesInTheOrderTheyWereSelected) {
    list->AllowSelectMultiple = true;
    // Turned off so that C, chosen below, is the first item selected and not A.
    list->AutoSelectFirstItem = false;
    Wake();
    list->SetItems(Pick("ABCD"));

    list->SetItemSelected(entries[2], true);
    EXPECT_EQ(TakeEvents(), (Events{"->C", "items"}));
    RowAt(0)->toggle->SetOn(true);
    RowAt(3)->toggle->SetOn(true);
    // The order is that of selection, C, A, D, and not the shown order. C stays first while A and
    // D join, so no item event is raised for them.
    EXPECT_EQ(list->GetSelectedItems(), Pick("CAD"));
    // ToggleValueOn is raised before the selection changes, while the row's own hook runs after
    // it, as the count of 3 below shows.
    EXPECT_EQ(TakeEvents(), (Events{"on A", "items", "on D", "items"}));

    RowAt(2)->toggle->SetOn(false);
    // With C gone, A is the earliest selected item left and becomes the selected item.
    EXPECT_EQ(list->GetSelectedItem(), entries[0]);
    EXPECT_EQ(TakeEvents(), (Events{"C>A", "items"}));
    EXPECT_EQ(RowAt(3)->timesTurnedOn, 1);
    EXPECT_EQ(RowAt(3)->selectedWhenTurnedOn, 3); // after the list had taken it
}

TEST_F(ItemListTest, TheListsOwnToggleChangesReachNoHandler) {
    const Ref<ToggleGroup> group = object->AddComponent<ToggleGroup>();
    // Set before waking, so that the pooled rows find the group when they are created.
    list->toggleGroup = group;
    Wake();
    list->SetItems(Pick("ABC"));
    TakeEvents();

    list->SetSelectedItem(entries[1]);
    // No "on B" appears: the list turned the toggle on itself, and such changes are kept from the
    // handlers.
    EXPECT_EQ(TakeEvents(), (Events{"items", "A>B"}));
    EXPECT_FALSE(group->AllowSwitchOff);
    EXPECT_EQ(group->GetActiveToggle(), RowAt(1)->toggle);
    // The toggles of all ten pooled rows belong to the group, although three rows are shown.
    EXPECT_EQ(group->GetToggles().size(), 10u);

    // A group that allows switching off lets the selected row's toggle clear the selection.
    group->AllowSwitchOff = true;
    RowAt(1)->toggle->SetOn(false);
    EXPECT_EQ(TakeEvents(), (Events{"items", "B>-"}));
    // Clearing the selection must leave the group's own setting as the test set it.
    EXPECT_TRUE(group->AllowSwitchOff);
}

TEST_F(ItemListTest, AHiddenRowThatLastShowedTheSelectedItemLeavesTheMarkToTheRowShowingIt) {
    // As a screen that narrows its list to an item shown further down before, then fills it again every frame:
    // the hidden second row still holds the item that the first row now shows and the selection holds.
    const Ref<ToggleGroup> group = object->AddComponent<ToggleGroup>();
    list->toggleGroup = group;
    Wake();
    // Puts B in row 1 and selects A. Narrowing to "B" then shows B in row 0 while row 1 is hidden
    // and still holds B.
    list->SetItems(Pick("ABC"));
    // The first pass loses A and selects B; the second repeats the fill with B already selected.
    // The mark must be on row 0 after both.
    for (int frame = 0; frame < 2; ++frame) {
        list->SetItems(Pick("B"));
        EXPECT_EQ(list->GetSelectedItem(), entries[1]);
        EXPECT_EQ(RowAt(1)->Item, entries[1]);
        EXPECT_TRUE(RowAt(0)->toggle->IsOn()) << "frame " << frame;
        EXPECT_EQ(group->GetActiveToggle(), RowAt(0)->toggle);
    }
}

TEST_F(ItemListTest, SingleSelectionByToggle) {
    Wake();
    list->SetItems(Pick("ABC"));
    TakeEvents();

    RowAt(2)->toggle->SetOn(true);
    EXPECT_EQ(TakeEvents(), (Events{"on C", "items", "A>C"}));
    EXPECT_FALSE(RowAt(0)->toggle->IsOn());
    EXPECT_EQ(RowAt(2)->timesTurnedOn, 1);

    // Without a group the selected row cannot be turned off.
    RowAt(2)->toggle->SetOn(false);
    // C stays selected and nothing is raised, so turning off the selected row has no effect on the
    // selection.
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(list->GetSelectedItem(), entries[2]);

    // A row that is not the selected one selects itself whichever way it turns.
    RowAt(0)->toggle->SetOn(true);
    RowAt(0)->toggle->SetOn(false);
    EXPECT_EQ(list->GetSelectedItem(), entries[0]);
}

TEST_F(ItemListTest, SwitchItemWrapsAtBothEnds) {
    Wake();
    // An empty list has nothing to switch to and gives null.
    EXPECT_EQ(list->SwitchItem(entries[0], 1), nullptr);
    list->SetItems(Pick("ABCD"));
    struct Case {
        const char* from;
        int movement;
        const char* expected;
    };
    // Positions wrap in a list of four: D is at 3, and one further is 0, A; C is at 2, and 2 - 6 =
    // -4 wraps to 0, A. K is not in the list and counts as position -1, so 1 leads to A and -1
    // leads to -2, which wraps to 2, C.
    for (const Case& test : {Case{"D", 1, "A"}, Case{"A", -1, "D"}, Case{"B", 2, "D"}, Case{"C", -6, "A"},
                             Case{"K", 1, "A"}, Case{"K", -1, "C"}}) {
        EXPECT_EQ(NameOf(list->SwitchItem(entries[test.from[0] - 'A'], test.movement)), test.expected)
            << test.from << " " << test.movement;
    }
}

TEST_F(ItemListTest, RefreshesWhenStaleEnabledOrAskedAndForgetsItsItemsOnDisableWhenToldTo) {
    list->RefreshOnEnable = true;
    list->ClearOnDisable = true;
    Wake();
    EXPECT_EQ(list->timesRefreshed, 1);
    list->SetItems(Pick("AB"));
    RunFrames(2);
    // Setting items and letting frames pass do not count as refreshes while the list is not stale.
    EXPECT_EQ(list->timesRefreshed, 1);
    list->stale = true;
    RunFrames(2);
    EXPECT_EQ(list->timesRefreshed, 2);
    // B was shown once when the items were set and again by the stale refresh, which reuses the
    // same row.
    EXPECT_EQ(RowAt(1)->shown, (std::vector<std::string>{"B", "B"}));

    object->SetActive(false);
    EXPECT_TRUE(list->GetActiveItems().empty());
    EXPECT_FALSE(RowAt(0)->GetGameObject().IsActiveSelf());
    // Disabling clears the shown items and hides the rows but keeps the selection, so A is still
    // selected.
    EXPECT_EQ(list->GetSelectedItem(), entries[0]);
}

TEST_F(ItemListTest, AScreenCanFillTheListBeforeItWakes) {
    // Prepares the list while its object is still inactive, so that it can take items before Wake.
    list->EnsureCreated();
    list->SetItems(Pick("AB"));
    EXPECT_EQ(ShownNames(), "AB");
    Wake();
    // Waking later must not fill the pool a second time, so there are ten rows and not twenty.
    EXPECT_EQ(list->GetUIItems().size(), 10u);
    EXPECT_EQ(list->GetSelectedItem(), entries[0]);
}

TEST_F(ItemListTest, ARowHearsItsOwnButton) {
    // Must be added before Wake, because the rows are made from the template when the pool is
    // filled.
    rowTemplate->AddComponent<Button>();
    Wake();
    list->SetItems(Pick("AB"));
    RowAt(1)->GetButton()->Clicked.Raise(MouseButton::Left);
    // A right click must not reach the row's hook, so the count stays at 1 after both.
    RowAt(1)->GetButton()->Clicked.Raise(MouseButton::Right);
    EXPECT_EQ(RowAt(1)->timesClicked, 1);
    EXPECT_EQ(RowAt(0)->timesClicked, 0);
}

TEST_F(ItemListTest, ARowWithoutAListReportsItsToggle) {
    // Made directly from the template and not by a list, so its ParentList is unset. The toggle
    // then logs an error and the hook does not run.
    const Ref<GameObject> stray = Instantiate(rowTemplate);
    ExpectedError error("ItemListItem button activated but item has no ParentList!");
    stray->GetComponent<Toggle>()->SetOn(true);
    EXPECT_EQ(stray->GetComponent<EntryRow>()->timesTurnedOn, 0);
}

/// The list on a scroll view 100 high, whose rows are 200 high.
class ScrollingItemListTest : public ItemListTest {
protected:
    void SetUp() override {
        // Has to run first: it creates the template, the object and the list that are rearranged
        // below, and leaves the object inactive so that nothing wakes meanwhile.
        ItemListTest::SetUp();
        Host::SetDisplay({1280, 720, 0});
        rowTemplate->GetComponent<Widget>()->Preferred = Vec2(-1, 200);
        object->AddComponent<Canvas>();
        const Ref<GameObject> viewObject = GameObject::Create("View", object);
        const Ref<Widget> viewRect = viewObject->AddComponent<Widget>();
        viewRect->anchors = *Anchors::Named("Centre");
        viewRect->Size = Vec2(300, 100);
        view = viewObject->AddComponent<ScrollView>();
        const Ref<Widget> content = list->ItemContainer->AddComponent<Widget>();
        content->anchors = *Anchors::Named("StretchTop");
        // Lets the content grow with its rows. Four rows of 200 are far taller than the view of
        // 100, so there is something to scroll.
        list->ItemContainer->AddComponent<Layout>()->FitHeight = true;
        list->ItemContainer->SetParent(viewObject);
        view->Content = content;
        const Ref<GameObject> bar = GameObject::Create("Bar", viewObject);
        bar->AddComponent<Widget>()->anchors = *Anchors::Named("StretchRight");
        view->VerticalBar = bar->AddComponent<Scrollbar>();
        // On the view itself, which the list finds when it wakes.
        const Ref<EntryList> moved = viewObject->AddComponent<EntryList>();
        moved->ItemTemplate = rowTemplate;
        moved->ItemContainer = list->ItemContainer;
        // Destroyed at once, so that a single list is left to use the container when the object
        // wakes.
        DestroyImmediate(list);
        // The inherited helpers now work on the new list. It has no empty label and none of the
        // event subscriptions, so tests here cannot use TakeEvents.
        list = moved;
    }

    Ref<ScrollView> view;
};

TEST_F(ScrollingItemListTest, ScrollsToTheSelectedItemAndBackToTheTop) {
    Wake();
    list->SetItems(Pick("ABCD"));
    // The scroll position is read below with no frame in between, so the layout has to be brought
    // up to date here.
    Widgets::Refresh();
    list->ScrollToSelected();
    // A normalized y of 1 is the top, where the first item, A, already is.
    EXPECT_NEAR(view->GetNormalizedPosition().y, 1, 1e-6);
    list->SetSelectedItem(entries[2]);
    list->ScrollToSelected();
    EXPECT_NEAR(view->GetNormalizedPosition().y, 0.5, 1e-6);

    list->ResetScrollPosition();
    RunFrames(1);
    EXPECT_NEAR(view->GetNormalizedPosition().y, 0.5, 1e-6); // not before the layout has settled
    RunFrames(3);
    EXPECT_NEAR(view->GetNormalizedPosition().y, 1, 1e-6);
}

TEST_F(ScrollingItemListTest, AHiddenListResetsItsScrollWhenItIsShownAgain) {
    std::vector<std::string> warnings;
    // The previous sink is kept and put back at the end, because this one refers to a local vector
    // that is gone once the test returns.
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
    });
    Wake();
    list->SetItems(Pick("ABCD"));
    Widgets::Refresh();
    // A failing ASSERT_NEAR returns from this lambda and not from the test, so the lines after the
    // call, including the one that restores the sink, still run.
    const auto scrollToC = [&] {
        list->SetSelectedItem(entries[2]);
        list->ScrollToSelected();
        ASSERT_NEAR(view->GetNormalizedPosition().y, 0.5, 1e-6);
    };

    // The selected item leaves a hidden list.
    scrollToC();
    object->SetActive(false);
    // C is lost while the list is hidden, which calls for a reset. The frames that pass before the
    // list is shown again must not use that reset up.
    list->SetItems(Pick("ABDE"));
    RunFrames(3);
    object->SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(view->GetNormalizedPosition().y, 0.5, 1e-6) << "showing alone moves nothing";
    RunFrames(2);
    EXPECT_NEAR(view->GetNormalizedPosition().y, 1, 1e-6);

    // The list is hidden between the request and the reset.
    list->SetItems(Pick("ABCD"));
    scrollToC();
    list->ResetScrollPosition();
    // One frame is too short for the reset to happen, so it is still pending when the list is
    // hidden and must be carried out after the list is shown again.
    RunFrames(1);
    object->SetActive(false);
    RunFrames(3);
    object->SetActive(true);
    RunFrames(3);
    EXPECT_NEAR(view->GetNormalizedPosition().y, 1, 1e-6);

    Log::SetSink(outer);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

} // namespace
} // namespace gatewake
