#pragma once

#include "platform/core/DataNode.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gatewake {

/// Merges a template's bases and parameters into the one tree that is then built as it stands. Maps merge key by
/// key, lists and plain values are replaced, and children merge by name; every node keeps the file and line that it
/// was written at, so that an error in a base still points into the base.
class TemplateTree {
public:
    /// The node that a resource's own file gives it. Throws a `ContentError` at `reference` when there is none.
    using OwnNode = std::function<DataNode(std::string_view path, const DataNode& reference)>;

    explicit TemplateTree(OwnNode ownNode) : ownNode(std::move(ownNode)) {}

    /// The whole tree of the resource at `path`, with its own parameters at their defaults.
    DataNode Resolve(const DataNode& own, std::string_view path);
    /// Drops what was merged, after the files have changed.
    void Forget() { resolved.clear(); }

    static bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

private:
    DataNode resolveObject(const DataNode& node);
    const DataNode& resolveBase(const DataNode& reference);
    void mergeObject(DataNode& into, const DataNode& over);
    void mergeChildren(DataNode& into, const DataNode& over);

    OwnNode ownNode;
    /// The bases being resolved, innermost last, to catch a cycle.
    std::vector<std::string> resolving;
    /// Each base as it stands before its parameters are given.
    std::unordered_map<std::string, DataNode> resolved;
};

} // namespace gatewake
