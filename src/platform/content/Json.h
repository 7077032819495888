#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

struct JsonMember;

/// A value of a JSON document: members keep the order in which the document gives them.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;

    /// The first member of that exact name; none for a value that is no object.
    const JsonValue* Find(std::string_view name) const;
    /// The member's text when it is a string.
    std::optional<std::string> FindString(std::string_view name) const;
};

/// A named member of a JSON object.
struct JsonMember {
    std::string name;
    JsonValue value;
};

/// Reads JSON documents from outside the game, which it trusts in nothing.
class Json {
public:
    /// Deeper documents are refused rather than read, so that no document can exhaust the stack.
    static constexpr int MaxDepth = 64;

    /// None for text that is no JSON document.
    static std::optional<JsonValue> Parse(std::string_view text);
};

} // namespace gatewake
