/*
 * Builds a DataNode tree by pulling libyaml events one at a time and recursing on them.
 * Yaml::Parse walks the stream and passes the content of its document to readNode, which picks
 * readScalar, readList or readMap; the last two call readNode again for what they hold. They all
 * share one EventReader with room for a single event, so whatever is needed from an event is
 * copied into a node before the next one is pulled. A fault leaves as the ContentError of
 * DataNode::Fail.
 */
#include "platform/content/Yaml.h"

#include "platform/core/Format.h"

#include <yaml.h>

#include <unordered_set>

namespace gatewake {

namespace {

/// Lists and maps inside each other at most this deep. Real content stays far below it; deeper input would exhaust
/// the stack of the readers here and of the template merging that walks the same tree.
constexpr int MaxNesting = 200;

/// Owns libyaml's parser and the event it last produced.
class EventReader {
public:
    // libyaml keeps a pointer to the text rather than a copy, so the text must outlive the reader.
    EventReader(std::string_view text, std::shared_ptr<const std::string> fileName) : fileName(std::move(fileName)) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }

    // A copy would hold the same libyaml buffers, and both destructors would free them.
    EventReader(const EventReader&) = delete;

    ~EventReader() {
        if (hasEvent)
            yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    // The result refers to the one member event: each call frees its contents and overwrites it,
    // also for a caller that still holds an earlier reference.
    const yaml_event_t& Next() {
        if (hasEvent)
            yaml_event_delete(&event);
        // On failure the flag is already false when failAt throws, so the destructor does not free
        // an event that was never filled.
        hasEvent = yaml_parser_parse(&parser, &event) != 0;
        if (!hasEvent)
            failAt(static_cast<int>(parser.problem_mark.line) + 1,
                   Format("{0}.", parser.problem ? parser.problem : "Unreadable YAML"));
        return event;
    }

    /// A node of the kind at the current event, placed where the event stands.
    DataNode Start(DataNode::Kind kind) const {
        DataNode node;
        node.kind = kind;
        node.file = fileName;
        // libyaml counts lines from 0 and messages count them from 1.
        node.line = static_cast<int>(event.start_mark.line) + 1;
        return node;
    }

    [[noreturn]] void failAt(int line, std::string_view message) const {
        DataNode place;
        place.file = fileName;
        place.line = line;
        place.Fail(message);
    }

private:
    yaml_parser_t parser{};
    yaml_event_t event{};
    bool hasEvent = false;
    std::shared_ptr<const std::string> fileName;
};

bool isNullText(std::string_view text) {
    return text.empty() || text == "~" || text == "null";
}

DataNode readNode(EventReader& reader, const yaml_event_t& event, int depth);

DataNode readScalar(EventReader& reader, const yaml_event_t& event) {
    const auto& scalar = event.data.scalar;
    const bool isPlain = scalar.style == YAML_PLAIN_SCALAR_STYLE;
    std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
    // Only a plain scalar can be null: ~ is a null node, while "~" in quotes is a text of one
    // character.
    DataNode node = reader.Start(isPlain && isNullText(text) ? DataNode::Kind::Null : DataNode::Kind::Scalar);
    if (node.IsScalar()) {
        node.text = std::move(text);
        node.isQuoted = !isPlain;
    }
    return node;
}

DataNode readList(EventReader& reader, int depth) {
    DataNode list = reader.Start(DataNode::Kind::List);
    // The list node is made before the first pull, so it takes the line where the list starts.
    // Reading a nested item consumes its own end event, so the end event seen here belongs to this
    // list.
    for (const yaml_event_t* item = &reader.Next(); item->type != YAML_SEQUENCE_END_EVENT; item = &reader.Next())
        list.items.push_back(readNode(reader, *item, depth));
    return list;
}

DataNode readMap(EventReader& reader, int depth) {
    DataNode map = reader.Start(DataNode::Kind::Map);
    // Hashed, so that a file of many thousand keys is not read in quadratic time.
    std::unordered_set<std::string> keys;
    for (const yaml_event_t* key = &reader.Next(); key->type != YAML_MAPPING_END_EVENT; key = &reader.Next()) {
        // The key is read into a node of its own because pulling the value overwrites the event
        // that `key` points to.
        const DataNode keyNode = readNode(reader, *key, depth);
        if (!keyNode.IsScalar() && !keyNode.IsNull())
            keyNode.Fail("A key must be a single value.");
        // A null key has an empty text, so ~ and null in one map count as the same key repeated.
        if (!keys.insert(keyNode.text).second)
            keyNode.Fail(Format("The key '{0}' is repeated.", keyNode.text));
        DataNode value = readNode(reader, reader.Next(), depth);
        value.key = keyNode.text;
        map.items.push_back(std::move(value));
    }
    return map;
}

DataNode readNode(EventReader& reader, const yaml_event_t& event, int depth) {
    const bool isNested = event.type == YAML_SEQUENCE_START_EVENT || event.type == YAML_MAPPING_START_EVENT;
    // The depth counts the lists and maps around this event: the root has 0, the 200th level is
    // read at 199, and the next one fails here, before it recurses.
    if (isNested && depth == MaxNesting)
        reader.Start(DataNode::Kind::Null).Fail(Format("Lists and maps are nested more than {0} deep.", MaxNesting));
    switch (event.type) {
    case YAML_SCALAR_EVENT:
        return readScalar(reader, event);
    case YAML_SEQUENCE_START_EVENT:
        return readList(reader, depth + 1);
    case YAML_MAPPING_START_EVENT:
        return readMap(reader, depth + 1);
    case YAML_ALIAS_EVENT:
        reader.Start(DataNode::Kind::Null).Fail("Content does not use aliases: use a base instead.");
    default:
        reader.Start(DataNode::Kind::Null).Fail("Unexpected YAML.");
    }
}

} // namespace

DataNode Yaml::Parse(std::string_view text, std::shared_ptr<const std::string> fileName) {
    EventReader reader(text, std::move(fileName));
    DataNode root;
    root.file = nullptr;
    bool hasDocument = false;
    for (;;) {
        const yaml_event_t& event = reader.Next();
        if (event.type == YAML_STREAM_END_EVENT)
            break;
        if (event.type != YAML_DOCUMENT_START_EVENT)
            continue;
        if (hasDocument)
            reader.Start(DataNode::Kind::Null).Fail("A content file holds one document.");
        hasDocument = true;
        // This overwrites what `event` refers to as well, so its type has to be tested before this
        // pull.
        const yaml_event_t& content = reader.Next();
        root =
            content.type == YAML_DOCUMENT_END_EVENT ? reader.Start(DataNode::Kind::Null) : readNode(reader, content, 0);
    }
    if (!root.file)
        root = reader.Start(DataNode::Kind::Null);
    return root;
}

} // namespace gatewake
