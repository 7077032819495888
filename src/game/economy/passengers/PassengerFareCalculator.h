#pragma once

namespace gatewake {

class PassengerFareSettings;
class Unit;

/// What a group of passengers pays for a journey between two stations.
class PassengerFareCalculator {
public:
    /// Credits, a multiple of the settings' rounding; over the station distance, or the base alone when that is
    /// unknown (an error).
    static int CalculateFare(const Unit& source, const Unit& destination, int passengerCount,
                             const PassengerFareSettings& settings);
};

} // namespace gatewake
