/*
 * Checks the generator that turns an item into a table of header and value labels, through one
 * small subclass that writes strings and one that writes numbers. The fixture wires a generator to
 * two containers, two label templates and an empty item; a test then changes the rows or the
 * generator's fields and calls Refresh(), which leads to the overridden refresh() and its AddStat
 * calls. Results are read from the labels under the containers, with hidden spares either left out
 * or counted. Item has to be set before Refresh(), since HullStats reads through it without a null
 * check.
 */
#include "support/TestSupport.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/StatGeneratorUI.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {
namespace {

// The generator holds it through a shared pointer, so a test can edit rows in place and refresh
// again without setting Item anew.
struct Hull {
    std::vector<std::string> rows;
};
using HullRef = std::shared_ptr<Hull>;

/// Adds one row for each name of its hull, with the name as the value too.
class HullStats : public StatGeneratorUI<HullRef> {
protected:
    void refresh() override {
        for (const std::string& row : Item->rows)
            AddStat(row, row);
    }
};
GATEWAKE_COMPONENT(HullStats);

/// Adds one number row, for the formats.
class NumberStat : public StatGeneratorUI<HullRef> {
public:
    float number = 0;
    int places = 0;

protected:
    void refresh() override { AddStat("Mass", number, places); }
};
GATEWAKE_COMPONENT(NumberStat);

class StatGeneratorTest : public testing::Test {
protected:
    // Builds a generator on a fresh root and keeps that root, so a test can hang objects beside
    // the containers or move the whole table. Refresh() is not called here, so a test can still
    // swap a template or set ReverseOrder first.
    template <class Generator>
    Ref<Generator> Make() {
        root = GameObject::Create("Stats");
        const Ref<Generator> generator = root->AddComponent<Generator>();
        generator->HeadersContainer = GameObject::Create("Headers", root);
        generator->ValuesContainer = GameObject::Create("Values", root);
        generator->LabelTemplate = MakeTemplate("Header");
        generator->LabelValueTemplate = MakeTemplate("Value");
        generator->Item = std::make_shared<Hull>();
        return generator;
    }

    // The scale of 2 in x and y differs from the usual 1, so a test can tell whether a copied
    // label keeps its template's scale under its new parent.
    static Ref<Label> MakeTemplate(std::string name) {
        const Ref<GameObject> object = GameObject::CreateTemplate(std::move(name));
        object->AddComponent<Widget>();
        object->GetTransform().SetLocalScale(Vec3(2, 2, 1));
        return object->AddComponent<Label>();
    }

    /// The texts of the shown labels under a container, in the order of the tree.
    static std::vector<std::string> Shown(const Ref<GameObject>& container) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : container->GetComponentsInChildren<Label>(Inactive::Skip))
            texts.push_back(label->Text);
        return texts;
    }

    // Includes the hidden labels that Shown leaves out, which is how a test tells labels that are
    // reused from labels that are made anew.
    static int CountLabels(const Ref<GameObject>& container) {
        return static_cast<int>(container->GetComponentsInChildren<Label>(Inactive::Include).size());
    }

    Ref<GameObject> root;
};

using Texts = std::vector<std::string>;

TEST_F(StatGeneratorTest, ShowsTheFirstTwentyRowsAsPairsOfLabels) {
    const Ref<HullStats> stats = Make<HullStats>();
    // Five rows more than the table takes: R21 to R25 are dropped without an error.
    for (int i = 1; i <= 25; ++i)
        stats->Item->rows.push_back("R" + std::to_string(i));
    stats->Refresh();
    const Texts shown = Shown(stats->HeadersContainer);
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), "R1");
    EXPECT_EQ(shown.back(), "R20");
    EXPECT_EQ(Shown(stats->ValuesContainer), shown);
    EXPECT_FALSE(stats->IsRefreshing());
    const Ref<Label> first = stats->HeadersContainer->GetChild(0)->GetComponent<Label>();
    EXPECT_THAT(first->GetTransform().GetLocalScale(), IsNear(Vec3(2, 2, 1), 1e-9));
}

TEST_F(StatGeneratorTest, ALabelFromATemplateBesideItsContainerTakesNoOffsetFromWhereTheTableStands) {
    const Ref<HullStats> stats = Make<HullStats>();
    // This template is an ordinary inactive object under the root, not one from CreateTemplate.
    // With the root at y = -32, a copy made at the world origin and moved under the container with
    // its world place kept would carry an offset of 32. It must sit at the local origin instead,
    // and be active although its template is not.
    const Ref<GameObject> inScene = GameObject::Create("HeaderLabel", root);
    inScene->SetActive(false);
    inScene->AddComponent<Widget>();
    stats->LabelTemplate = inScene->AddComponent<Label>();
    root->GetTransform().SetLocalPosition(Vec3(0, -32, 0));
    stats->Item->rows = {"A"};
    stats->Refresh();
    const Ref<GameObject> made = stats->HeadersContainer->GetChild(0);
    EXPECT_THAT(made->GetTransform().GetLocalPosition(), IsNear(Vec3(), 1e-9));
    EXPECT_TRUE(made->IsActiveSelf());
}

TEST_F(StatGeneratorTest, WritesTheRowsLastToFirstWhenReversed) {
    const Ref<HullStats> stats = Make<HullStats>();
    stats->ReverseOrder = true;
    stats->Item->rows = {"A", "B", "C"};
    stats->Refresh();
    EXPECT_EQ(Shown(stats->HeadersContainer), (Texts{"C", "B", "A"}));
}

TEST_F(StatGeneratorTest, AShorterRefreshHidesTheSpareLabelsAndTheNextKeepsTheRowOrder) {
    const Ref<HullStats> stats = Make<HullStats>();
    stats->Item->rows = {"A", "B", "C"};
    stats->Refresh();
    // Going from three rows to one hides two labels and destroys none, so the count stays 3.
    // Growing back to three reuses them in row order, and the count still does not rise.
    stats->Item->rows = {"A"};
    stats->Refresh();
    EXPECT_EQ(Shown(stats->HeadersContainer), Texts{"A"});
    EXPECT_EQ(CountLabels(stats->HeadersContainer), 3);

    stats->Item->rows = {"A", "B", "C"};
    stats->Refresh();
    EXPECT_EQ(Shown(stats->HeadersContainer), (Texts{"A", "B", "C"}));
    EXPECT_EQ(Shown(stats->ValuesContainer), (Texts{"A", "B", "C"}));
    EXPECT_EQ(CountLabels(stats->ValuesContainer), 3);

    // A label that is gone is replaced from the template.
    DestroyImmediate(stats->HeadersContainer->GetChild(1));
    // The label destroyed is the middle one, so its replacement has to end up between A and C and
    // not after them.
    stats->Refresh();
    EXPECT_EQ(Shown(stats->HeadersContainer), (Texts{"A", "B", "C"}));
    EXPECT_EQ(CountLabels(stats->HeadersContainer), 3);
}

TEST_F(StatGeneratorTest, NumbersAreGroupedAndRoundedHalfToEven) {
    const Ref<NumberStat> stat = Make<NumberStat>();
    struct Case {
        float number;
        int places;
        const char* expected;
    };
    // The halves are exact in binary floating point, so they are true ties and go to the even
    // digit: 2.5 gives 2, 3.5 gives 4, 0.25 gives 0.2 and 0.75 gives 0.8. A zero keeps its
    // decimals, as in 0.00.
    for (const Case& test :
         {Case{2.5f, 0, "2"}, Case{3.5f, 0, "4"}, Case{0.25f, 1, "0.2"}, Case{1000000, 0, "1,000,000"}, Case{0, 0, "0"},
          Case{0, 2, "0.00"}, Case{-1234.5f, 1, "-1,234.5"}, Case{0.75f, 1, "0.8"}}) {
        stat->number = test.number;
        stat->places = test.places;
        stat->Refresh();
        EXPECT_EQ(Shown(stat->ValuesContainer), Texts{test.expected}) << test.number << " " << test.places;
    }
    // Sixteen places are refused, and the exception passes out through Refresh() to the caller.
    stat->places = 16;
    EXPECT_THROW(stat->Refresh(), std::out_of_range);
}

} // namespace
} // namespace gatewake
