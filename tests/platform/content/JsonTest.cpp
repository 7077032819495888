/*
 * Parses short JSON texts and checks the tree of values that results, and that malformed or too
 * deeply nested text gives nullopt.
 */
#include "platform/content/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace gatewake {
namespace {

TEST(Json, ReadsADocumentWithItsMembersInOrder) {
    const std::optional<JsonValue> value = Json::Parse(R"({"b": [1, "two", true, null], "a": {"c": 2.5}})");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->members.size(), 2u);
    // The name "b" comes first, as written, so members are not sorted.
    EXPECT_EQ(value->members[0].name, "b");
    const JsonValue* list = value->Find("b");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 4u);
    EXPECT_EQ(list->items[0].number, 1);
    EXPECT_EQ(list->items[1].text, "two");
    EXPECT_TRUE(list->items[2].boolean);
    EXPECT_EQ(list->items[3].kind, JsonValue::Kind::Null);
    EXPECT_EQ(value->Find("a")->Find("c")->number, 2.5);
    EXPECT_EQ(value->FindString("b"), std::nullopt) << "a member that is no string";
    EXPECT_EQ(value->Find("z"), nullptr);
}

TEST(Json, RefusesTextThatIsNoDocumentAndDocumentsTooDeepToRead) {
    for (const char* text : {"", "{", "{\"a\": }", "[1, 2", "nul", "{\"a\": 1} trailing"})
        EXPECT_EQ(Json::Parse(text), std::nullopt) << text;
    // Lists nested exactly MaxDepth deep must pass and one level more must fail, which pins the
    // limit from both sides.
    const std::string deepest = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_TRUE(Json::Parse(deepest));
    const std::string deeper = "[" + deepest + "]";
    EXPECT_EQ(Json::Parse(deeper), std::nullopt);
    // A parser that called itself for each bracket with no limit could run out of stack on this.
    const std::string huge = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(Json::Parse(huge), std::nullopt);
}

} // namespace
} // namespace gatewake
