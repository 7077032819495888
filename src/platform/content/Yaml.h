#pragma once

#include "platform/core/DataNode.h"

#include <memory>
#include <string>
#include <string_view>

namespace gatewake {

/// Reads the text of a YAML file into a tree of nodes. Content uses one document a file, without anchors, and a key
/// may stand only once in a map; breaking either is a `ContentError`. An empty file is a null node.
class Yaml {
public:
    static DataNode Parse(std::string_view text, std::shared_ptr<const std::string> fileName);
};

} // namespace gatewake
