/*
 * Turns JSON text into a tree of JsonValue and looks up members in it. Parse lets the library
 * build its own document while a callback watches the nesting, then convert copies that document
 * level by level, so callers never handle the library's types. Since convert recurses once per
 * level, the depth check has to come before it. Bad text and excessive depth both end as an empty
 * result, not an exception.
 */
#include "platform/content/Json.h"

#include <nlohmann/json.hpp>

namespace gatewake {

namespace {

// The ordered form keeps the members in the document's order.
using Document = nlohmann::ordered_json;

bool opensContainer(Document::parse_event_t event) {
    return event == Document::parse_event_t::object_start || event == Document::parse_event_t::array_start;
}

JsonValue convert(const Document& node) {
    JsonValue value;
    switch (node.type()) {
    case Document::value_t::boolean:
        value.kind = JsonValue::Kind::Bool;
        value.boolean = node.get<bool>();
        break;
    case Document::value_t::number_integer:
    // All numbers become doubles, so integers are exact only up to 2^53: 9007199254740993 turns
    // into 9007199254740992.
    case Document::value_t::number_unsigned:
    case Document::value_t::number_float:
        value.kind = JsonValue::Kind::Number;
        value.number = node.get<double>();
        break;
    case Document::value_t::string:
        value.kind = JsonValue::Kind::String;
        value.text = node.get<std::string>();
        break;
    case Document::value_t::array:
        value.kind = JsonValue::Kind::Array;
        for (const Document& item : node)
            value.items.push_back(convert(item));
        break;
    case Document::value_t::object:
        value.kind = JsonValue::Kind::Object;
        for (const auto& [name, member] : node.items())
            value.members.push_back({name, convert(member)});
        break;
    default:
        break;
    }
    return value;
}

} // namespace

const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const JsonMember& member : members)
        if (member.name == name)
            return &member.value;
    return nullptr;
}

std::optional<std::string> JsonValue::FindString(std::string_view name) const {
    const JsonValue* member = Find(name);
    if (!member || member->kind != Kind::String)
        return std::nullopt;
    return member->text;
}

std::optional<JsonValue> Json::Parse(std::string_view text) {
    // The depth is counted as the parser goes, so that a deeper document is refused before any of it is kept.
    bool tooDeep = false;
    const Document::parser_callback_t withinDepth = [&tooDeep](int depth, Document::parse_event_t event, Document&) {
        // The outermost container has depth 0, so 64 nested ones pass and the 65th sets the flag.
        if (opensContainer(event) && depth >= MaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    const Document document = Document::parse(text, withinDepth, false);
    // The flag needs its own test: refusing an inner container drops only that part, and the
    // document around it would still look valid.
    if (tooDeep || document.is_discarded())
        return std::nullopt;
    return convert(document);
}

} // namespace gatewake
