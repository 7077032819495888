/*
 * Checks the text made from a list of classes: equal entries merge into one counted line, the
 * lines run from the highest health to the lowest, and the result is added to text already there.
 * The fixture holds four classes, two of them with equal health. Its helper hands the formatter
 * one function for the name and one for the health.
 */
#include "support/TestSupport.h"

#include "game/engine/scenarios/UnitClassListFormatter.h"

namespace gatewake {

namespace {

/// Stands for a unit class: a name and a maximum health.
class ListedClass : public Component {
public:
    std::string Name;
    float MaxHealth = 0;
};

class UnitClassListTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("Classes");
        light = add("Light", 100);
        heavy = add("Heavy", 900);
        middle = add("Middle", 400);
        twin = add("Twin", 400);
    }

    Ref<ListedClass> add(std::string name, float maxHealth) {
        const Ref<ListedClass> listed = object->AddComponent<ListedClass>();
        listed->Name = std::move(name);
        listed->MaxHealth = maxHealth;
        return listed;
    }

    // The heading shows that the text is appended to and not replaced. Setting excludeCount drops
    // only the "1x" of a class listed once; higher counts are written either way.
    std::string format(const std::vector<Ref<ListedClass>>& classes, int startIndex, bool excludeCount = true) {
        std::string text = "Ships:\n";
        UnitClassListFormatter::FormatCounted(
            text, std::span<const Ref<ListedClass>>(classes), startIndex, excludeCount, false,
            [](const ListedClass& listed) { return listed.Name; },
            [](const ListedClass& listed) { return listed.MaxHealth; });
        return text;
    }

    Ref<GameObject> object;
    Ref<ListedClass> light, heavy, middle, twin;
};

TEST_F(UnitClassListTest, CountsEachClassOnceToughestFirst) {
    const std::vector<Ref<ListedClass>> fleet{light, light, heavy, light};
    EXPECT_EQ(format(fleet, 0), "Ships:\nHeavy\n3x Light\n");
    EXPECT_EQ(format(fleet, 0, false), "Ships:\n1x Heavy\n3x Light\n");
}

TEST_F(UnitClassListTest, StartsAtTheIndexAndPassesOverEmptyEntries) {
    const std::vector<Ref<ListedClass>> fleet{heavy, nullptr, light, nullptr, light};
    // Index 1 leaves out the heavy class, and the two empty entries are not counted, so two lights
    // remain. A negative index below starts at the beginning.
    EXPECT_EQ(format(fleet, 1), "Ships:\n2x Light\n");
    EXPECT_EQ(format(fleet, -4), "Ships:\nHeavy\n2x Light\n");
}

TEST_F(UnitClassListTest, EqualHealthsKeepTheOrderOfFirstAppearance) {
    // Heavy leads with 900. Twin and Middle tie at 400, and Twin comes first because it appears
    // first, although Middle has the higher count.
    EXPECT_EQ(format({twin, middle, heavy, middle}, 0), "Ships:\nHeavy\nTwin\n2x Middle\n");
    EXPECT_EQ(format({middle, twin}, 0), "Ships:\nMiddle\nTwin\n");
}

TEST_F(UnitClassListTest, NothingToListIsADash) {
    const std::vector<Ref<ListedClass>> fleet{light, heavy};
    // 2 is just past the end of the list and 5 is well beyond it; both give the dash.
    for (const int startIndex : {2, 5})
        EXPECT_EQ(format(fleet, startIndex), "Ships:\n-\n") << startIndex;
    EXPECT_EQ(format({nullptr}, 0), "Ships:\n-\n");
    EXPECT_EQ(format({}, 0), "Ships:\n-\n");
}

} // namespace

} // namespace gatewake
