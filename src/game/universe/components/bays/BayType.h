#pragma once

namespace gatewake {

/// The category of a component bay.
enum class BayType : int {
    Capacitor = 0,
    Countermeasure = 1,
    Electronics = 2,
    Engine = 3,
    Hyperdrive = 4,
    Mine = 5,
    Turret = 6,
    PowerGenerator = 7,
    Shield = 8,
    TractorBeam = 9,
    PassengerModule = 10,
    Mining = 11,
};

} // namespace gatewake
