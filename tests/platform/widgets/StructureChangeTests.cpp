/*
 * Adds a component to widgets that are already laid out, checks its effect, then destroys it and
 * checks that the effect is gone. Tests of drawing and placing call Widgets::Refresh once after a
 * change, so exactly one pass has to pick it up. The last two tests ask a control for its state or
 * caption straight after a change, with no pass between.
 */
#include "WidgetFixture.h"

#include "platform/render/FlatBatch.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"

#include <set>
#include <span>

namespace gatewake {
namespace {

// The layout keeps what it found on each object from pass to pass; a component that comes or goes between two passes
// must count on the very next one.
class StructureChangeTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        MakeCanvas();
        panel = Add(root, "Panel", Point(0.5, 0.5), {64, 64});
        // The first pass has to see the panel bare. Without it, the components that a test adds
        // would be found by a first look and not as a change.
        Show();
    }

    // A view into the batch's own vertices, so call it again after a pass rather than keep the
    // result.
    std::span<const FlatBatch::Vertex> Drawn() const { return root->GetComponent<Canvas>()->GetBatch()->GetVertices(); }

    Ref<Widget> panel;
};

TEST_F(StructureChangeTest, AGraphicAddedOrRemovedIsDrawnOrDroppedOnTheNextPass) {
    // The panel has no graphic yet, so vertices found later can come only from the image.
    ASSERT_TRUE(Drawn().empty());
    const Ref<Image> image = AddTo<Image>(panel);
    image->color = Color::White;
    Widgets::Refresh();
    EXPECT_FALSE(Drawn().empty());

    DestroyImmediate(Ref<Component>(image));
    Widgets::Refresh();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(StructureChangeTest, AGroupAddedOrRemovedFadesOnTheNextPass) {
    const Ref<Image> image = AddTo<Image>(panel);
    image->color = Color::White;
    const auto alphas = [&] {
        std::set<int> seen;
        // Alpha is the top byte of the packed colour. The set merges equal values, so a size of
        // one means that the whole picture faded evenly.
        for (const FlatBatch::Vertex& vertex : Drawn())
            seen.insert(static_cast<int>(vertex.rgba >> 24));
        return seen;
    };
    Widgets::Refresh();
    EXPECT_EQ(alphas(), std::set<int>{255});

    const Ref<CanvasGroup> group = AddTo<CanvasGroup>(panel);
    group->Alpha = 0.5f;
    Widgets::Refresh();
    // Stops the test if nothing was drawn, as the next line reads the first element of the set.
    ASSERT_EQ(alphas().size(), 1u);
    // 0.5 * 255 is 127.5, so rounding either way passes.
    EXPECT_NEAR(*alphas().begin(), 128, 1);

    DestroyImmediate(Ref<Component>(group));
    Widgets::Refresh();
    EXPECT_EQ(alphas(), std::set<int>{255});
}

TEST_F(StructureChangeTest, ALayoutAddedOrRemovedPlacesTheChildrenOnTheNextPass) {
    panel->Pivot = Vec2(0, 0);
    panel->anchors = Point(0, 0);
    const Ref<Widget> first = Add(&panel->GetGameObject(), "First", Point(0, 0), {10, 10});
    const Ref<Widget> second = Add(&panel->GetGameObject(), "Second", Point(0, 0), {10, 10});
    Widgets::Refresh();
    const Rect unplaced = second->GetScreenRect();
    // Without a layout, both children stand at the same anchor with the same size and so cover
    // each other.
    EXPECT_THAT(first->GetScreenRect(), IsRectNear(unplaced, 1e-6));

    const Ref<Layout> layout = AddTo<Layout>(panel);
    layout->kind = Layout::Kind::Row;
    Widgets::Refresh();
    EXPECT_GT(second->GetScreenRect().x, first->GetScreenRect().Max().x);

    DestroyImmediate(Ref<Component>(layout));
    Widgets::Refresh();
    // The child goes back to the place its own anchors give, so a layout must not leave its
    // placing behind on the children.
    EXPECT_THAT(second->GetScreenRect(), IsRectNear(unplaced, 1e-6));
}

TEST_F(StructureChangeTest, ALabelAddedOrRemovedIsMeasuredOnTheNextPass) {
    const Ref<Layout> layout = AddTo<Layout>(panel);
    layout->kind = Layout::Kind::Row;
    // The panel's width now follows what its children want, which makes the box's measured width
    // visible from outside.
    layout->FitWidth = true;
    const Ref<Widget> box = Add(&panel->GetGameObject(), "Box", Point(0, 0), {10, 10});
    Widgets::Refresh();
    const double bare = panel->GetScreenRect().width;

    const Ref<Label> label = AddTo<Label>(box);
    label->Text = "A caption much wider than the box";
    Widgets::Refresh();
    // The box itself is still set to 10 pixels; the extra width can come only from measuring the
    // label's text.
    EXPECT_GT(panel->GetScreenRect().width, bare + 50);

    DestroyImmediate(Ref<Component>(label));
    Widgets::Refresh();
    EXPECT_DOUBLE_EQ(panel->GetScreenRect().width, bare);
}

TEST_F(StructureChangeTest, AGroupAddedOrRemovedAboveAControlSwitchesItAtOnce) {
    const Ref<Button> button = AddTo<Button>(Add(&panel->GetGameObject(), "Button"));
    Widgets::Refresh();
    EXPECT_TRUE(button->IsInteractable());

    const Ref<CanvasGroup> group = AddTo<CanvasGroup>(panel);
    group->Interactable = false;
    // No pass has run since the group came, so the answer must not be one remembered from the last
    // Refresh.
    EXPECT_FALSE(button->IsInteractable());

    DestroyImmediate(Ref<Component>(group));
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(StructureChangeTest, AControlsCaptionFollowsTheLabelsThatComeGoAndHideBelowIt) {
    const Ref<Button> button = AddTo<Button>(Add(&panel->GetGameObject(), "Button"));
    EXPECT_EQ(button->GetCaption(), "");

    // The label sits two levels below the button, so looking at direct children alone would miss
    // it.
    const Ref<Label> inner = AddLabel(&Add(&button->GetGameObject(), "Inner")->GetGameObject(), "Caption", "Dock");
    EXPECT_EQ(button->GetCaption(), "Dock") << "a label added further down";
    inner->Text = "Undock";
    EXPECT_EQ(button->GetCaption(), "Undock") << "its text read as it is now";

    const Ref<Label> own = AddTo<Label>(button->GetWidget());
    own->Text = "Launch";
    EXPECT_EQ(button->GetCaption(), "Launch") << "a nearer label added to the control itself";
    DestroyImmediate(Ref<Component>(own));
    // With the nearer label gone, the caption falls back to the deeper one, which was there all
    // along.
    EXPECT_EQ(button->GetCaption(), "Undock");
    // Switches off the object above the label, not the label's own, so the search has to heed
    // hidden ancestors too.
    inner->GetGameObject().GetParent()->SetActive(false);
    EXPECT_EQ(button->GetCaption(), "") << "the label's object switched off";
}

} // namespace
} // namespace gatewake
