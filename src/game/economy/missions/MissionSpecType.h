#pragma once

namespace gatewake {

/// The kind of a mission offer, as save records tag it.
enum class MissionSpecType : int {
    Courier = 1,
    DeliverShip = 2,
    DestroyGroup = 3,
    Breakdown = 4,
};

} // namespace gatewake
