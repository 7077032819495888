#include "platform/scene/ComponentKind.h"

#include "platform/scene/Component.h"

#include <map>

namespace gatewake {

namespace {

/// By name, so that the list of names is sorted whatever the order of static initialisation.
std::map<std::string, ComponentKind*, std::less<>>& registry() {
    static std::map<std::string, ComponentKind*, std::less<>> types;
    return types;
}

} // namespace

ComponentKind* ComponentKind::Find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

std::vector<std::string> ComponentKind::GetRegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : registry())
        names.push_back(name);
    return names;
}

bool ComponentKind::Register() {
    registry().emplace(name, this);
    return true;
}

std::unique_ptr<Component> ComponentKind::Create() {
    std::unique_ptr<Component> component(create());
    component->componentKind = this;
    return component;
}

} // namespace gatewake
