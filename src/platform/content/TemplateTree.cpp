/*
 * Flattens a template and its bases into a single tree. `resolveObject` copies the resolved base,
 * fills in the base's parameters and merges the node's own keys over it; children take the same
 * route through `mergeChildren`. `resolveBase` keeps each finished base in `resolved` with its
 * parameters still open, while `resolving` holds the chain being followed. `Resolve` finally gives
 * the remaining parameters their defaults and fails on a name that is still unknown.
 */
#include "platform/content/TemplateTree.h"

#include "platform/core/Format.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace gatewake {

namespace {

constexpr std::string_view RemoveWord = "remove";

bool isPlainText(const DataNode& node, std::string_view text) {
    return node.IsScalar() && !node.isQuoted && node.text == text;
}

/// The name of a parameter that a plain "$Name" stands for, or nothing.
std::string_view parameterName(const DataNode& node) {
    // "$Speed" gives "Speed", while a lone "$" and quoted text are not parameters. The view points
    // into the node's text and ends with it.
    if (!node.IsScalar() || node.isQuoted || node.text.size() < 2 || node.text[0] != '$')
        return {};
    return std::string_view(node.text).substr(1);
}

void erase(DataNode& map, std::string_view key) {
    std::erase_if(map.items, [&](const DataNode& entry) { return entry.key == key; });
}

std::vector<std::string> keysOf(const DataNode& map) {
    std::vector<std::string> keys;
    keys.reserve(map.items.size());
    for (const DataNode& entry : map.items)
        keys.push_back(entry.key);
    return keys;
}

DataNode emptyMap(const DataNode& place) {
    DataNode map;
    map.kind = DataNode::Kind::Map;
    map.file = place.file;
    map.line = place.line;
    return map;
}

void substitute(DataNode& node, const DataNode& values) {
    if (const std::string_view name = parameterName(node); !name.empty()) {
        if (const DataNode* value = values.Find(name)) {
            // The key says where the node sits in its map, so it outlives the swap; the value's
            // own key is the parameter's name.
            std::string key = std::move(node.key);
            node = *value;
            node.key = std::move(key);
        }
        // The new value is not searched in turn. With `Speed: $Fast` under `with`, the base's
        // "$Speed" becomes "$Fast", which is left for the parameters of the file that wrote it.
        return;
    }
    for (DataNode& item : node.items)
        if (item.key != "params")
            substitute(item, values);
}

void failOnParameter(const DataNode& node, const std::vector<std::string>& declared) {
    if (const std::string_view name = parameterName(node); !name.empty())
        node.Fail(Format("Unknown parameter '${0}'.{1}", name, SuggestName(name, declared)));
    for (const DataNode& item : node.items)
        failOnParameter(item, declared);
}

/// Gives the tree's parameters their values: its defaults, overridden by `with`.
void applyParameters(DataNode& tree, const DataNode* with) {
    const DataNode* params = tree.Find("params");
    // A copy, so it survives the erasing of `params` below. Defaults of Speed 5 and Size 1 with a
    // given Speed of 8 leave Speed 8 and Size 1.
    DataNode values = params ? *params : emptyMap(tree);
    if (!values.IsMap())
        values.Fail("Parameters are a map of names and defaults.");
    if (with) {
        for (const DataNode& given : with->AsMap()) {
            DataNode* value = values.Find(given.key);
            if (!value)
                given.Fail(
                    Format("The base has no parameter '{0}'.{1}", given.key, SuggestName(given.key, keysOf(values))));
            *value = given;
        }
    }
    erase(tree, "params");
    substitute(tree, values);
}

// Lays `over` on `into`: {a: 1, b: {c: 2}} under {b: {d: 3}} becomes {a: 1, b: {c: 2, d: 3}}. If
// either side is no map, the new value replaces the old one whole, even when it is empty.
void mergeValue(DataNode& into, const DataNode& over) {
    if (!into.IsMap() || !over.IsMap()) {
        std::string key = std::move(into.key);
        into = over;
        into.key = std::move(key);
        return;
    }
    for (const DataNode& entry : over.items) {
        if (DataNode* present = into.Find(entry.key))
            mergeValue(*present, entry);
        else
            into.items.push_back(entry);
    }
}

/// A child is named by its `name`, or else as its base.
std::string childName(const DataNode& child) {
    if (const DataNode* name = child.Find("name"))
        return name->AsText();
    if (const DataNode* base = child.Find("base"))
        return LastPathSegment(base->AsText());
    return {};
}

struct ChildPlace {
    DataNode* list = nullptr;
    std::size_t index = 0;
};

/// The child at a path such as "Panel/Title" in a list of children.
ChildPlace findChild(DataNode& children, std::string_view path) {
    // For "Panel/Title" the first round steps into Panel's children and the second finds Title
    // there. The result is a list and an index, so that the caller can erase or replace the child;
    // it holds until that list changes.
    DataNode* list = &children;
    const std::vector<std::string> segments = Split(path, "/");
    for (std::size_t s = 0; s < segments.size(); ++s) {
        const auto match = std::ranges::find_if(list->items, [&](const DataNode& child) {
            const DataNode* name = child.Find("name");
            return name && name->IsScalar() && name->text == segments[s];
        });
        if (match == list->items.end())
            return {};
        if (s + 1 == segments.size())
            return {list, static_cast<std::size_t>(match - list->items.begin())};
        list = match->Find("children");
        if (!list || !list->IsList())
            return {};
    }
    return {};
}

} // namespace

DataNode TemplateTree::Resolve(const DataNode& own, std::string_view path) {
    // Starting afresh also drops what a failed call left behind. The template's own path comes
    // first, to catch one that builds on itself.
    resolving = {std::string(path)};
    DataNode tree = resolveObject(own);
    resolving.clear();
    const DataNode* params = tree.Find("params");
    const std::vector<std::string> declared = params ? keysOf(*params) : std::vector<std::string>();
    applyParameters(tree, nullptr);
    failOnParameter(tree, declared);
    return tree;
}

DataNode TemplateTree::resolveObject(const DataNode& node) {
    if (node.IsNull())
        return emptyMap(node);
    if (!node.IsMap())
        node.Fail("An object is a map of keys.");
    DataNode result = emptyMap(node);
    const DataNode* with = node.Find("with");
    if (const DataNode* base = node.Find("base")) {
        // A copy, as the kept base must stay with its parameters open for the next template that
        // gives other values.
        result = resolveBase(*base);
        applyParameters(result, with);
        // The name and the mark of a base are its own: they do not pass to what is made from it.
        erase(result, "name");
        erase(result, "abstract");
    } else if (with) {
        with->Fail("'with' gives the parameters of a base, and there is none.");
    }
    // Merged after the base's parameters are filled in. Otherwise a "$Size" written here would
    // take the base's Size and not the one declared in this file.
    mergeObject(result, node);
    return result;
}

const DataNode& TemplateTree::resolveBase(const DataNode& reference) {
    std::string path = reference.AsText();
    if (path.starts_with('/'))
        path.erase(0, 1);
    if (std::ranges::find(resolving, path) != resolving.end()) {
        // The error shows just the loop: going from C to A to B and back to A gives "A -> B -> A".
        std::vector<std::string> cycle(std::ranges::find(resolving, path), resolving.end());
        cycle.push_back(path);
        reference.Fail(Format("The bases make a cycle: {0}.", Join(cycle, " -> ")));
    }
    if (const auto cached = resolved.find(path); cached != resolved.end())
        return cached->second;
    resolving.push_back(path);
    DataNode tree = resolveObject(ownNode(path, reference));
    // A base is on the chain just while it is being resolved, so using it in two separate places
    // is no cycle.
    resolving.pop_back();
    return resolved.insert_or_assign(path, std::move(tree)).first->second;
}

void TemplateTree::mergeObject(DataNode& into, const DataNode& over) {
    for (const DataNode& entry : over.items) {
        const std::string& key = entry.key;
        if (key == "base" || key == "with" || key == RemoveWord)
            continue;
        if (key == "children") {
            mergeChildren(into, entry);
            continue;
        }
        if (IsComponentKey(key) && isPlainText(entry, RemoveWord)) {
            if (!into.Find(key))
                entry.Fail(Format("There is no {0} in the base to remove.", key));
            erase(into, key);
            continue;
        }
        DataNode* present = into.Find(key);
        // `Spinner:` alone keeps what the base gives it.
        if (present && IsComponentKey(key) && entry.IsNull())
            continue;
        if (present)
            mergeValue(*present, entry);
        else
            into.items.push_back(entry);
    }
}

// Applies the children in the order written, each seeing the effect of those before it, so an
// entry can also name a child added earlier in the same list.
void TemplateTree::mergeChildren(DataNode& into, const DataNode& over) {
    over.AsList();
    if (!into.Find("children")) {
        DataNode list = emptyMap(over);
        list.kind = DataNode::Kind::List;
        list.key = "children";
        into.items.push_back(std::move(list));
    }
    for (const DataNode& child : over.items) {
        if (!child.IsMap())
            child.Fail("A child is a map of keys.");
        const std::string name = childName(child);
        DataNode& children = *into.Find("children");
        const ChildPlace place = name.empty() ? ChildPlace() : findChild(children, name);
        if (const DataNode* remove = child.Find(RemoveWord); remove && remove->AsBool()) {
            if (!place.list)
                child.Fail(Format("There is no child '{0}' to remove.", name));
            place.list->items.erase(place.list->items.begin() + static_cast<std::ptrdiff_t>(place.index));
            continue;
        }
        // Without a base, the entry changes the child that is there. Its name is dropped first,
        // since "Panel/Title" would otherwise become the name of Title.
        if (place.list && !child.Find("base")) {
            DataNode override = child;
            erase(override, "name");
            mergeObject(place.list->items[place.index], override);
            continue;
        }
        if (!place.list && name.find('/') != std::string::npos)
            child.Fail(Format("There is no child '{0}' in the base.", name));
        DataNode made = resolveObject(child);
        erase(made, "name");
        if (!name.empty()) {
            // Copied from the node that gave the name, for its file and line. A path is cut to its
            // last part, so "Panel/Title" becomes "Title".
            DataNode nameNode = *(child.Find("name") ? child.Find("name") : child.Find("base"));
            nameNode.key = "name";
            nameNode.text = LastPathSegment(name);
            made.items.insert(made.items.begin(), std::move(nameNode));
        }
        // A replacement keeps its position among its siblings; a new child goes last.
        if (place.list)
            place.list->items[place.index] = std::move(made);
        else
            into.Find("children")->items.push_back(std::move(made));
    }
}

} // namespace gatewake
