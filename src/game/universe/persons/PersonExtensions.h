#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class AIGroup;
class Person;
class Unit;

/// Questions about a person that reach beyond it.
class PersonExtensions {
public:
    /// The outermost carrier of the person's unit; none without a unit.
    static Ref<Unit> GetRootUnit(const Person& person);
    /// The group of the person's AI pilot; none for any other controller.
    static Ref<AIGroup> GetGroup(const Person& person);
};

} // namespace gatewake
