/*
 * Checks how SimpleListSelection gathers its items and tracks the selected one. The fixture adds
 * items under an inactive root; activating the root and running a frame lets them register and, by
 * default, selects the first one. Changes are logged as "old>new" strings that are never cleared,
 * so an expectation covers the whole history of a test.
 */
#include "support/TestSupport.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/SimpleListSelection.h"
#include "ui/framework/widgets/SimpleListSelectionItem.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

class SimpleListSelectionTest : public testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("Tabs");
        // Inactive, so that a test can add its items and change options before the selection
        // starts.
        root->SetActive(false);
        selection = root->AddComponent<SimpleListSelection>();
        // The event passes just the old item. The new one is read from the sender, which must
        // already have changed by the time it raises the event.
        selection->SelectedItemChanged.Subscribe(
            *selection, [this](SimpleListSelection& sender, Ref<SimpleListSelectionItem> old) {
                changes.push_back((old ? old->GetObjectName() : "-") + ">" +
                                  (sender.GetSelectedItem() ? sender.GetSelectedItem()->GetObjectName() : "-"));
            });
    }

    // The active state is set before the components are added, so an item made with false does not
    // wake even under an active root.
    Ref<SimpleListSelectionItem> AddItem(std::string name, bool active = true) {
        const Ref<GameObject> object = GameObject::Create(std::move(name), root);
        object->SetActive(active);
        object->AddComponent<Widget>();
        object->AddComponent<Button>();
        return object->AddComponent<SimpleListSelectionItem>();
    }

    Ref<GameObject> root;
    Ref<SimpleListSelection> selection;
    std::vector<std::string> changes;
};

using Changes = std::vector<std::string>;

TEST_F(SimpleListSelectionTest, ItemsRegisterWithTheNearestSelectionAndTheFirstActiveOneIsSelected) {
    // Comes first among the children, so the test would fail if inactive items were registered or
    // selected.
    AddItem("Hidden", false);
    const Ref<SimpleListSelectionItem> cargo = AddItem("Cargo");
    const Ref<SimpleListSelectionItem> ships = AddItem("Ships");
    root->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(selection->GetItems(), testing::ElementsAre(cargo, ships));
    EXPECT_EQ(cargo->GetList(), selection);
    EXPECT_EQ(cargo->GetButton(), cargo->GetComponent<Button>());
    EXPECT_EQ(changes, Changes{"->Cargo"});

    ships->GetButton()->Clicked.Raise(MouseButton::Left);
    // The click has already selected Ships, so this second selection must add no entry to the log.
    selection->SetSelectedItem(ships);
    EXPECT_EQ(changes, (Changes{"->Cargo", "Cargo>Ships"}));

    // Moving an item to another selection takes it out of this one, and the selected one leaves none selected.
    const Ref<SimpleListSelection> other = GameObject::Create("Other")->AddComponent<SimpleListSelection>();
    ships->SetList(other);
    EXPECT_THAT(selection->GetItems(), testing::ElementsAre(cargo));
    EXPECT_THAT(other->GetItems(), testing::ElementsAre(ships));
    EXPECT_EQ(changes.back(), "Ships>-");
    // Ships has already left this selection, so there is nothing to remove and the result is
    // false.
    EXPECT_FALSE(selection->DeregisterItem(*ships));

    Destroy(&cargo->GetGameObject());
    // The destroyed item is given a frame to go and take itself out of the list.
    RunFrames(1);
    EXPECT_TRUE(selection->GetItems().empty());
}

TEST_F(SimpleListSelectionTest, WithoutAnActiveItemNothingIsSelectedOrReported) {
    AddItem("Hidden", false);
    root->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(selection->GetSelectedItem());
    EXPECT_TRUE(changes.empty());
}

TEST_F(SimpleListSelectionTest, DeregisteringTheSelectedItemSelectsNone) {
    // Without this, Cargo would be selected during the first frame and the log would not be empty
    // below.
    selection->SelectFirstByDefault = false;
    const Ref<SimpleListSelectionItem> cargo = AddItem("Cargo");
    root->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(changes.empty());
    selection->SelectFirstItem();
    // Cargo is both registered and selected, so the call returns true and also clears the
    // selection, logged as "Cargo>-".
    EXPECT_TRUE(selection->DeregisterItem(*cargo));
    EXPECT_FALSE(selection->GetSelectedItem());
    EXPECT_EQ(changes, (Changes{"->Cargo", "Cargo>-"}));
}

} // namespace
} // namespace gatewake
