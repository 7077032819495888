/*
 * Gives checked access to a tree of content values. Scalars stay as text and are converted at each
 * call of an accessor. A value of the wrong kind goes through failExpecting to Fail, which puts
 * the node's file and line before the message.
 */
#include "platform/core/DataNode.h"

#include "platform/core/Format.h"

#include <cmath>

namespace gatewake {

namespace {

std::string_view describeKind(DataNode::Kind kind) {
    switch (kind) {
    case DataNode::Kind::Null:
        return "nothing";
    case DataNode::Kind::Scalar:
        return "a single value";
    case DataNode::Kind::List:
        return "a list";
    case DataNode::Kind::Map:
        return "a map";
    }
    return "something else";
}

// A scalar is quoted by its text and anything else named by its kind, as in "Expected a list,
// found 'abc'."
[[noreturn]] void failExpecting(const DataNode& node, std::string_view expected) {
    const std::string found = node.IsScalar() ? Format("'{0}'", node.text) : std::string(describeKind(node.kind));
    node.Fail(Format("Expected {0}, found {1}.", expected, found));
}

} // namespace

const DataNode* DataNode::Find(std::string_view name) const {
    // Casting const away is sound because the other overload changes nothing.
    return const_cast<DataNode*>(this)->Find(name);
}

// A linear search in file order. A node that is not a map gives null rather than an error, and the
// pointer leads into `items`, so adding entries can invalidate it.
DataNode* DataNode::Find(std::string_view name) {
    if (!IsMap())
        return nullptr;
    for (DataNode& entry : items)
        if (entry.key == name)
            return &entry;
    return nullptr;
}

// Quoted and plain scalars both pass, so a plain 12 is the text "12"; a null node fails.
const std::string& DataNode::AsText() const {
    if (!IsScalar())
        failExpecting(*this, "a text");
    return text;
}

bool DataNode::AsBool() const {
    // Quotes make a value a text, so "true" in quotes fails here, as does True, since case counts.
    if (IsScalar() && !isQuoted && (text == "true" || text == "false"))
        return text == "true";
    failExpecting(*this, "true or false");
}

int DataNode::AsInt() const {
    if (IsScalar() && !isQuoted)
        if (const std::optional<int> number = ParseInt(text))
            return *number;
    failExpecting(*this, "a whole number");
}

double DataNode::AsNumber() const {
    // The finite test refuses an infinity or NaN, which would otherwise spread through later
    // arithmetic.
    if (IsScalar() && !isQuoted)
        if (const std::optional<double> number = ParseDouble(text); number && std::isfinite(*number))
            return *number;
    failExpecting(*this, "a number");
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList())
        failExpecting(*this, "a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap())
        failExpecting(*this, "a map");
    return items;
}

void DataNode::Fail(std::string_view message) const {
    throw ContentError(Format("{0}:{1}: {2}", file ? *file : std::string("(no file)"), line, message));
}

} // namespace gatewake
