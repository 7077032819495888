#pragma once

namespace gatewake {

/// The screens that a button can open for a unit.
enum class UIScreenType : int {
    None = 0,
    OrdersScreen = 1,
    ShipInfoScreen = 2,
    SectorMapScreen = 3,
    UniverseMapScreen = 4,
    PropertyScreen = 5,
};

} // namespace gatewake
