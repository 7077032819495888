/*
 * Checks the enum helpers, which turn values into names and back, and the two containers that
 * remember insertion order. The enums cover negative values, gaps, combined flags and values
 * without a name. The container tests change a map during a walk and feed duplicates to a set,
 * since their order has to hold up under both.
 */
#include "platform/core/Enum.h"
#include "platform/core/OrderedSet.h"

#include <gtest/gtest.h>

#include <string>

namespace gatewake {
namespace {

// The negative value and the gap between 1 and 7 show that entries are found by value and not by
// counting from zero.
enum class Hull { None = -1, Fighter, Freighter, Station = 7 };
// Everything equals Ships, Stations and Pods together (1 + 2 + 4), so a combination can have a
// name of its own.
enum class Filter { None = 0, Ships = 1, Stations = 2, Pods = 4, Everything = 7, Far = 1024 };
GATEWAKE_FLAGS(Filter);

TEST(Enum, FindsNamesFromTheCompiler) {
    const std::vector<EnumEntry> expected = {{"None", -1}, {"Fighter", 0}, {"Freighter", 1}, {"Station", 7}};
    const auto entries = EnumEntries<Hull>();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].value, expected[i].value);
    }
    EXPECT_EQ(EnumName(Hull::Station), "Station");
    // 5 lies in the gap, so the number itself serves as the name.
    EXPECT_EQ(EnumName(static_cast<Hull>(5)), "5");
    EXPECT_EQ(ParseEnum<Hull>("Freighter"), Hull::Freighter);
    EXPECT_EQ(ParseEnum<Hull>("freighter"), std::nullopt);
    EXPECT_EQ(EnumValues<Hull>(), (std::vector{Hull::None, Hull::Fighter, Hull::Freighter, Hull::Station}));
}

TEST(Enum, NamesCombinationsOfFlags) {
    EXPECT_EQ(EnumName(Filter::Ships | Filter::Pods), "Ships, Pods");
    // The value 1031 contains all of Everything's bits, so that one name stands for the three
    // flags it covers.
    EXPECT_EQ(EnumName(Filter::Everything | Filter::Far), "Everything, Far");
    EXPECT_EQ(EnumName(Filter::None), "None");
    EXPECT_EQ(EnumName(static_cast<Filter>(8)), "8");
    EXPECT_TRUE(HasAll(Filter::Everything, Filter::Stations | Filter::Pods));
    EXPECT_FALSE(HasAny(Filter::Ships, Filter::Pods | Filter::Far));
}

TEST(OrderedMap, WalksInInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map = {{"c", 3}, {"a", 1}, {"b", 2}};
    // Add refuses a key that is present and leaves its value alone, so a is still 1.
    EXPECT_FALSE(map.Add("a", 9));
    EXPECT_EQ(map.GetOr("a"), 1);
    map["z"] = 26;
    std::string walked;
    // The walk has to survive changes to the map: a is removed before its turn and is skipped,
    // while d is appended and still reached, which gives c, b, z, d.
    for (auto& [key, value] : map) {
        walked += key;
        if (key == "c") {
            map.Remove("a");
            map.Add("d", 4);
        }
    }
    EXPECT_EQ(walked, "cbzd");
    // Drops b, z and d, whose values 2, 26 and 4 are even, and leaves c.
    map.RemoveIf([](const std::string&, int value) { return value % 2 == 0; });
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.Find("b"), nullptr);
    const OrderedMap<std::string, int> copy = map;
    EXPECT_EQ(copy.GetOr("c"), 3);
    EXPECT_EQ(copy.GetOr("x", -1), -1);
}

TEST(OrderedSet, KeepsInsertionOrder) {
    OrderedSet<int> set;
    for (int value : {5, 1, 5, 3, 1})
        set.Add(value);
    // A repeated value keeps its first place, so the second 5 and the second 1 change nothing.
    EXPECT_EQ(set.ToVector(), (std::vector{5, 1, 3}));
    set.RemoveIf([](int value) { return value == 1; });
    EXPECT_FALSE(set.Contains(1));
    EXPECT_EQ(set.ToVector(), (std::vector{5, 3}));
}

} // namespace
} // namespace gatewake
