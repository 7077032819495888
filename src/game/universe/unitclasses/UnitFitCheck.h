#pragma once

#include <string>
#include <vector>

namespace gatewake {

/// Spawns every ship class from its template with its designed fit and reports, one line each, a fit that does not
/// fit its bays or its hull, breaks a component count, cannot be powered, or makes the ship worth more than its price.
/// The content must be mounted and free of load errors.
std::vector<std::string> CheckUnitFits();

class ComponentClass;
class GameSettings;

/// Energy a second that the fit's recharge pass asks of the generator when every part recharges at full supply:
/// each charged turret, cloak or hyperdrive at its charge rate, and the shield regaining every facing at its full rate.
float FullLoadRecharge(const std::vector<const ComponentClass*>& fit, const GameSettings& settings);

} // namespace gatewake
