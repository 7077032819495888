#pragma once

namespace gatewake {

/// The kinds of mission offer that the mission manager's generators make.
enum class MissionManagerMissionType : int {
    DestroyGroup = 0,
    Courier = 1,
    DeliverShip = 2,
    Breakdown = 3,
};

} // namespace gatewake
