#pragma once

#include <string>
#include <vector>

namespace gatewake {

/// Spawns every unit class that has a template with its designed fit and reports, one line each, a ship or station
/// without a template, an in-sector template or construction form that is not there, a fit that does not fit its
/// bays or its hull, has a bay id that saves keep for their own or that another bay has, breaks a ship's component
/// count or cannot power a ship or an armed station, a ship or station worth more than its price, a station hull beyond
/// twice its radius, and a hangar that cannot take a whole group or has a bay that opens towards the hull. The content
/// must be mounted and free of load errors.
std::vector<std::string> CheckUnitFits();

class ComponentClass;
class GameSettings;

/// Energy a second that the fit's recharge pass asks of the generator when every part recharges at full supply:
/// each charged turret, cloak or hyperdrive at its charge rate, and the shield regaining every facing at its full rate.
float FullLoadRecharge(const std::vector<const ComponentClass*>& fit, const GameSettings& settings);

} // namespace gatewake
