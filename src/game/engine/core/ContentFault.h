#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Format.h"

#include <string>
#include <string_view>

namespace gatewake {

/// How a check of the loaded content begins a fault, as a load error does: the file and line where the definition,
/// or the field of it that is at fault, was written, then the definition's name. A definition made by code has no
/// place, and gives its name alone.
inline std::string ContentFaultAt(const Component& definition, std::string_view field = {}) {
    const std::string where = Resources::Where(definition, field);
    return where.empty() ? definition.GetObjectName() : Format("{0}: {1}", where, definition.GetObjectName());
}

} // namespace gatewake
