#pragma once

namespace gatewake {

class Unit;

/// Passenger rules shared by the manager, the seeding and the transports.
class PasssengerGroupHelper {
public:
    /// The class's passenger group multiplier times the preferred group count, rounded up.
    static int GetMaxPassengerGroupCountAtUnit(const Unit& unit);
};

} // namespace gatewake
