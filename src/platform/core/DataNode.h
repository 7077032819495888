#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// A fault in a content file. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value read from a content file, which remembers where it stood.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// Set on the entries of a map.
    std::string key;
    std::string text;
    bool isQuoted = false;
    /// The items of a list or the entries of a map, in file order.
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The entry of a map, or null.
    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);

    // Each of these throws a `ContentError` when the value is something else.
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace gatewake
