/*
 * Checks random picks, shuffling, stepping through a list, null trimming and lookups that fall
 * back to a default. Random results are judged by counting many draws against the share each item
 * should get, with margins of several standard deviations so that chance rarely fails a test.
 * Other cases compare generator states to prove that no number was drawn. Empty input and missing
 * keys are expected to give a default, null or -1 and not to throw.
 */
#include "support/TestSupport.h"

#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/OrderedMap.h"

#include <array>
#include <map>
#include <ranges>
#include <vector>

using testing::ElementsAre;

namespace gatewake {
namespace {

// A default-constructed item has id -1, which is no position in a list, so a pick that returned a
// default would not pass for item 0.
struct Weighted : IWeighted {
    float weight = 0;
    int id = 0;

    Weighted(float weight = 0, int id = -1) : weight(weight), id(id) {}
    float GetWeight() const override { return weight; }
};

// The id is the list's size before the item goes in, so each id equals the item's index and can be
// counted directly.
std::vector<Weighted> weightedItems(std::initializer_list<float> weights) {
    std::vector<Weighted> items;
    for (float weight : weights)
        items.emplace_back(weight, static_cast<int>(items.size()));
    return items;
}

/// How often each index comes out of many picks.
template <class Pick>
std::vector<int> tally(int size, int draws, Pick pick) {
    // The at call throws for an index outside the list, so a bad pick, including -1, ends the test
    // and does not write past the counts.
    std::vector<int> counts(size);
    for (int i = 0; i < draws; ++i)
        ++counts.at(pick());
    return counts;
}

TEST(CollectionExtensions, WeightedPickFollowsTheWeightsAndNeverPicksAZeroWeightBetweenOthers) {
    const std::vector<Weighted> items = weightedItems({1, 0, 3});
    // A count of -1 means the whole list. The weights add up to 4, so of 8000 draws item 0 should
    // get 2000 and item 2 should get 6000.
    const std::vector<int> counts =
        tally(3, 8000, [&] { return CollectionExtensions::GetRandomWeighted(items, -1).id; });
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], 2000, 200);
    EXPECT_NEAR(counts[2], 6000, 200);
}

TEST(CollectionExtensions, WeightedPickTakesOnlyTheFirstCountItems) {
    // If the count of 2 were ignored, the last item would take about 98 in 100 draws, so even one
    // pick of it shows the limit failing.
    const std::vector<Weighted> items = weightedItems({1, 1, 100});
    const std::vector<int> counts =
        tally(3, 2000, [&] { return CollectionExtensions::GetRandomWeightedIndex(items, 2).id; });
    EXPECT_EQ(counts[2], 0);
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[1], 0);
}

TEST(CollectionExtensions, WeightedPickOfZeroWeightsIsTheFirstAndOfOneItemDrawsNothing) {
    const std::vector<Weighted> zeros = weightedItems({0, 0, 0});
    // A random choice among three items would hardly give the first 50 times running, so the
    // repeats show that a total weight of 0 has a fixed answer.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(CollectionExtensions::GetRandomWeighted(zeros, -1).id, 0);

    const std::vector<Weighted> single = weightedItems({0});
    // The copy holds the generator's state before the pick. If the pick drew a number, the shared
    // generator would be ahead of the copy and their next bits would differ.
    const Random before = Random::Shared();
    EXPECT_EQ(CollectionExtensions::GetRandomWeighted(single, -1).id, 0);
    Random expected = before;
    EXPECT_EQ(Random::Shared().Bits(), expected.Bits()) << "no number drawn";
}

TEST(CollectionExtensions, WeightedPickOverPointersAndBareWeights) {
    Weighted light(1, 0);
    Weighted heavy(0, 1);
    // The weights run against the names: heavy has weight 0 and stands first, so the pick must
    // pass over it to reach light.
    const std::vector<const Weighted*> pointers = {&heavy, &light};
    EXPECT_EQ(CollectionExtensions::GetRandomWeighted(pointers, -1), &light);
    EXPECT_EQ(CollectionExtensions::GetRandomWeighted(std::vector<const Weighted*>(), -1), nullptr);
    EXPECT_EQ(CollectionExtensions::GetRandomWeighted(pointers, 0), nullptr);

    // For bare weights the result is an index, so an empty span gives -1, where the pointer form
    // gives null.
    EXPECT_EQ(CollectionExtensions::GetRandomWeightedIndex(std::span<const float>()), -1);
    const std::array<float, 1> one = {7};
    EXPECT_EQ(CollectionExtensions::GetRandomWeightedIndex(one), 0);
    const std::array<float, 3> weights = {0, 0, 2};
    EXPECT_EQ(CollectionExtensions::GetRandomWeightedIndex(weights), 2);
}

TEST(CollectionExtensions, UniformPicksCoverTheirRangeAndGiveDefaultWhenEmpty) {
    const std::vector<int> list = {10, 11, 12, 13};
    // Taking off 10 turns a value into its position for the tally. Four equal shares of 4000 draws
    // are 1000 each.
    const std::vector<int> all = tally(4, 4000, [&] { return CollectionExtensions::GetRandom(list) - 10; });
    for (int count : all)
        EXPECT_NEAR(count, 1000, 150);
    const std::vector<int> firstTwo = tally(4, 400, [&] { return CollectionExtensions::GetRandom(list, 2) - 10; });
    EXPECT_THAT(firstTwo, ElementsAre(testing::Gt(0), testing::Gt(0), 0, 0));

    // A filtered view does not know its size; both sequence forms count it.
    auto odd = list | std::views::filter([](int value) { return value % 2 == 1; });
    for (int i = 0; i < 50; ++i) {
        ASSERT_THAT(CollectionExtensions::GetRandom(odd), testing::AnyOf(11, 13));
        ASSERT_THAT(CollectionExtensions::GetIEnumerableRandom(odd), testing::AnyOf(11, 13));
    }

    EXPECT_EQ(CollectionExtensions::GetRandom(std::vector<int>()), 0);
    EXPECT_EQ(CollectionExtensions::GetRandom(std::vector<int>(), 3), 0);
    auto none = list | std::views::filter([](int value) { return value > 100; });
    EXPECT_EQ(CollectionExtensions::GetIEnumerableRandom(none), 0);
}

TEST(CollectionExtensions, RandomizeGivesEveryOrderAndKeepsTheElements) {
    std::vector<int> single = {5};
    CollectionExtensions::Randomize(single);
    EXPECT_THAT(single, ElementsAre(5));

    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 1200; ++i) {
        // Each round starts from the same order, so the six results can be expected equally often:
        // 1200 / 6 = 200. A lost or doubled element would show up as a key beyond the six orders.
        std::vector<int> list = {1, 2, 3};
        CollectionExtensions::Randomize(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 200, 60);
}

TEST(CollectionExtensions, GetNextItemWrapsBothWays) {
    const std::vector<int*> empty;
    int a = 0, b = 0, c = 0, stranger = 0;
    const std::vector<int*> list = {&a, &b, &c};
    struct Case {
        int* current;
        int step;
        int* expected;
    };
    // From b, index 1, a step of 5 gives 6 and wraps to 0. An item not in the list counts as index
    // -1, so a step of 1 lands on a and -1 lands on -2, which wraps to b. Null is a case of its
    // own: it gives the first item whatever the step, as counting from -1 by 2 would have reached
    // b.
    const Case cases[] = {
        {&a, -1, &c}, {&c, 1, &a},        {&a, 1, &b},         {&b, 5, &a},
        {&b, -4, &a}, {&stranger, 1, &a}, {&stranger, -1, &b}, {nullptr, 2, &a},
    };
    for (const Case& item : cases)
        EXPECT_EQ(CollectionExtensions::GetNextItem(list, item.step, item.current), item.expected)
            << "step " << item.step;
    EXPECT_EQ(CollectionExtensions::GetNextItem(std::vector<int*>{&b}, 3, &b), &b);
    EXPECT_EQ(CollectionExtensions::GetNextItem(empty, 1, &a), nullptr);
}

TEST(CollectionExtensions, TrimNullsAndLookupsWithDefaults) {
    int a = 0, b = 0;
    std::vector<int*> list = {&a, nullptr, nullptr, &b};
    // Searching for null finds the first null and is not refused. After the trim the same search
    // gives -1, and the items left keep their order.
    EXPECT_EQ(CollectionExtensions::IndexOf(list, static_cast<int*>(nullptr)), 1);
    EXPECT_EQ(CollectionExtensions::IndexOf(list, &b), 3);
    CollectionExtensions::TrimNulls(list);
    EXPECT_THAT(list, ElementsAre(&a, &b));
    EXPECT_EQ(CollectionExtensions::IndexOf(list, static_cast<int*>(nullptr)), -1);

    const std::vector<int> numbers = {4, 5};
    // Indexes on both sides of the range, -1 and 2 for two items, give the default value and do
    // not throw.
    EXPECT_EQ(CollectionExtensions::ItemOrDefault(numbers, 1), 5);
    EXPECT_EQ(CollectionExtensions::ItemOrDefault(numbers, -1), 0);
    EXPECT_EQ(CollectionExtensions::ItemOrDefault(numbers, 2), 0);

    const std::map<std::string, int> standard = {{"a", 3}};
    EXPECT_EQ(CollectionExtensions::GetItemOrDefault(standard, std::string("a")), 3);
    EXPECT_EQ(CollectionExtensions::GetItemOrDefault(standard, std::string("b")), 0);
    OrderedMap<int, std::string> ordered;
    ordered.Add(1, "one");
    EXPECT_EQ(CollectionExtensions::GetItemOrDefault(ordered, 1), "one");
    EXPECT_EQ(CollectionExtensions::GetItemOrDefault(ordered, 2), "");
}

TEST(CollectionExtensions, TrimNullsDropsReferencesToDestroyedObjects) {
    const Ref<GameObject> kept = GameObject::Create("Kept");
    const Ref<GameObject> gone = GameObject::Create("Gone");
    std::vector<Ref<GameObject>> list = {kept, gone, nullptr};
    // The list still holds its reference to the object, so the trim has to ask whether the object
    // is alive and not just whether a reference was set.
    DestroyImmediate(gone);
    CollectionExtensions::TrimNulls(list);
    EXPECT_THAT(list, ElementsAre(kept));
}

} // namespace
} // namespace gatewake
