#pragma once

namespace gatewake {

/// Whether a ship class is an ordinary ship or a container, which cannot dock and takes no orders.
enum class ShipType : int {
    Normal = 0,
    Container = 1,
};

} // namespace gatewake
