#include "platform/scene/Fields.h"

namespace gatewake {

Object* CloneMap::Remap(Handle original) const {
    Object* object = Object::Resolve(original);
    const auto clone = clones.find(object);
    return clone == clones.end() ? object : clone->second;
}

void Fields::CopyFrom(const Fields& original, const CloneMap& clones) const {
    // Both lists come from one class's `Describe`, so they match field by field.
    const std::size_t count = std::min(fields.size(), original.fields.size());
    for (std::size_t i = 0; i < count; ++i)
        fields[i].copy(fields[i].value, original.fields[i].value, clones);
}

std::string Fields::FindFault() const {
    for (const auto& check : checks)
        if (std::string fault = check(); !fault.empty())
            return fault;
    return {};
}

} // namespace gatewake
