/*
 * Clicks column headers and checks which sorts are asked for, in which direction, and where the
 * arrow ends up. A header passes its click to its group, which keeps the selected header and the
 * direction, moves the arrow and then asks for the sort; a derived group notes that request here.
 * The fixture leaves the root inactive, so each test can still change the set-up before the
 * headers wake.
 */
#include "support/TestSupport.h"

#include "platform/host/Host.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/widgets/ColumnHeaderGroupUI.h"
#include "ui/framework/widgets/ColumnHeaderUI.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// Notes the sort it is asked for, as "Header:direction".
class NotingHeaderGroup : public ColumnHeaderGroupUI {
public:
    std::vector<std::string> sorts;

protected:
    void applySort() override {
        // Reads the selection and the direction, so the group must have updated both before it
        // calls this; with nothing selected it would dereference an empty reference.
        sorts.push_back(GetSelectedHeader()->GetObjectName() + ":" + std::to_string(SortDirection));
    }
};
GATEWAKE_COMPONENT(NotingHeaderGroup);

class ColumnHeaderTest : public testing::Test {
protected:
    void SetUp() override {
        Host::SetDisplay({1280, 720, 0});
        root = GameObject::Create("Headers");
        root->SetActive(false);
        root->AddComponent<Canvas>();
        group = root->AddComponent<NotingHeaderGroup>();
        group->ArrowWidget = GameObject::Create("Arrow", root);
        // An x scale other than 1 shows whether mirroring keeps the arrow's own size and changes
        // only the sign.
        group->ArrowWidget->GetTransform().SetLocalScale(Vec3(0.5, 1, 1));
        name = AddHeader("Name", 120);
        price = AddHeader("Price", 60);
    }

    // Links the header to the group while the root is inactive. The width matters to the tests, as
    // the arrow's offset is worked out from it.
    Ref<ColumnHeaderUI> AddHeader(const std::string& title, double width) {
        const Ref<GameObject> object = GameObject::Create(title, root);
        const Ref<Widget> widget = object->AddComponent<Widget>();
        widget->anchors = *Anchors::Named("Centre");
        widget->Size = Vec2(width, 44);
        object->AddComponent<Label>()->Text = title;
        const Ref<ColumnHeaderUI> header = object->AddComponent<ColumnHeaderUI>();
        header->HeaderGroup = group;
        return header;
    }

    Ref<GameObject> root;
    Ref<NotingHeaderGroup> group;
    Ref<ColumnHeaderUI> name;
    Ref<ColumnHeaderUI> price;
};

TEST_F(ColumnHeaderTest, AClickPicksTheColumnOrReversesItAndTheArrowFollows) {
    root->SetActive(true);
    Widgets::Refresh();
    name->OnClick();
    EXPECT_EQ(group->GetSelectedHeader(), name);
    EXPECT_TRUE(group->ArrowWidget->IsActiveSelf());
    EXPECT_EQ(group->ArrowWidget->GetParent(), &name->GetGameObject());

    name->OnClick();
    name->OnClick();
    // The three clicks so far give 1, -1, 1; the fourth below ends on -1, the direction that
    // leaves the arrow unmirrored.
    EXPECT_EQ(group->SortDirection, 1);
    name->OnClick();
    // Past the label's middle by half its width and the gap, and mirrored only for direction 1.
    EXPECT_THAT(group->ArrowWidget->GetTransform().GetLocalPosition(), IsNear(Vec3(80, 0, 0), 1e-9));
    EXPECT_THAT(group->ArrowWidget->GetTransform().GetLocalScale(), IsNear(Vec3(0.5, 1, 1), 1e-9));

    // Another column starts at 1 again and does not take over the -1. Its arrow sits at 60 / 2 +
    // 20 = 50, as the first one did at 120 / 2 + 20 = 80.
    price->OnClick();
    EXPECT_EQ(group->SortDirection, 1);
    EXPECT_EQ(group->ArrowWidget->GetParent(), &price->GetGameObject());
    EXPECT_THAT(group->ArrowWidget->GetTransform().GetLocalPosition(), IsNear(Vec3(50, 0, 0), 1e-9));
    EXPECT_THAT(group->ArrowWidget->GetTransform().GetLocalScale(), IsNear(Vec3(-0.5, 1, 1), 1e-9));
    EXPECT_EQ(group->sorts, (std::vector<std::string>{"Name:1", "Name:-1", "Name:1", "Name:-1", "Price:1"}));
}

TEST_F(ColumnHeaderTest, AHeaderThatStartsSelectedNeitherSortsNorMovesTheArrow) {
    price->StartSelected = true;
    // Hidden by hand, so that a group which places its arrow on start would be noticed.
    group->ArrowWidget->SetActive(false);
    root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(group->GetSelectedHeader(), price);
    EXPECT_TRUE(group->sorts.empty());
    EXPECT_FALSE(group->ArrowWidget->IsActiveSelf());

    // The first click on it reverses the sort it started with.
    price->OnClick();
    EXPECT_EQ(group->sorts, std::vector<std::string>{"Price:-1"});
}

} // namespace
} // namespace gatewake
