#include "platform/scene/ComponentType.h"

#include "platform/scene/Component.h"

#include <map>

namespace gatewake {

namespace {

/// By name, so that the list of names is sorted whatever the order of static initialisation.
std::map<std::string, ComponentType*, std::less<>>& registry() {
    static std::map<std::string, ComponentType*, std::less<>> types;
    return types;
}

} // namespace

ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

std::vector<std::string> ComponentType::GetRegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : registry())
        names.push_back(name);
    return names;
}

bool ComponentType::Register() {
    registry().emplace(name, this);
    return true;
}

std::unique_ptr<Component> ComponentType::Create() {
    std::unique_ptr<Component> component(create());
    component->componentType = this;
    return component;
}

} // namespace gatewake
