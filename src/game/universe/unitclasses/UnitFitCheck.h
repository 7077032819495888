#pragma once

#include <string>
#include <vector>

namespace gatewake {

/// Spawns every unit class that has a template with its designed fit and reports, one line each, a ship without a
/// template, a fit that does not fit its bays or its hull, breaks a component count or cannot be powered, and a ship
/// worth more than its price. The content must be mounted and free of load errors.
std::vector<std::string> CheckUnitFits();

class ComponentClass;
class GameSettings;

/// Energy a second that the fit's recharge pass asks of the generator when every part recharges at full supply:
/// each charged turret, cloak or hyperdrive at its charge rate, and the shield regaining every facing at its full rate.
float FullLoadRecharge(const std::vector<const ComponentClass*>& fit, const GameSettings& settings);

} // namespace gatewake
