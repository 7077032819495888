#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class Component;

/// A class of component: how content names it and how one is made.
class ComponentKind {
public:
    template <class T>
    static ComponentKind& Of() {
        static ComponentKind type(TypeName(typeid(T)), []() -> Component* { return new T(); });
        return type;
    }

    /// Null when no such class is registered.
    static ComponentKind* Find(std::string_view name);
    static std::vector<std::string> GetRegisteredNames();

    /// Makes the class known to content. Use `GATEWAKE_COMPONENT`.
    bool Register();

    const std::string& GetName() const { return name; }
    std::unique_ptr<Component> Create();

private:
    friend class Component;

    ComponentKind(std::string name, Component* (*create)()) : name(std::move(name)), create(create) {}

    std::string name;
    Component* (*create)();
    /// A bit for each per-frame hook that the class has been found not to override.
    unsigned absentHooks = 0;
};

/// Stands once in the source file of each component that content may name.
#define GATEWAKE_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool Is##Class##Registered = ::gatewake::ComponentKind::Of<Class>().Register()

} // namespace gatewake
