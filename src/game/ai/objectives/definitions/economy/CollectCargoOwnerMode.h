#pragma once

namespace gatewake {

/// Whose loose cargo a collecting group may take. Saves store the values.
enum class CollectCargoOwnerMode : int {
    OwnedOrNoFaction = 0,
    OwnedOnly = 1,
    AnyOwnership = 2,
    OwnedNoFactionOrHostile = 3,
};

} // namespace gatewake
