#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Faction;
class Person;

/// Picks a faction's leader from its people when it has no station to seat one at.
class FactionLeaderPicker {
public:
    /// The pilot aboard the dearest ship, the first on a tie; none without people.
    static Ref<Person> PickBasedOnShipSize(const Faction& faction);
};

} // namespace gatewake
