#pragma once

#include <string>

namespace gatewake {

class UnitComponentHolder;

/// Questions about a component holder that the save writer and the display names ask.
class UnitComponentHolderExtensions {
public:
    /// Some component has less health than its class's maximum.
    static bool AnyComponentDamaged(const UnitComponentHolder& holder);
    /// For a named ship the class-and-series name, then "class " unless `shortName`, then the ship name in double
    /// quotes; for anything else the class-and-series name alone.
    static std::string GetClassAndName(const UnitComponentHolder& holder, bool shortName);
};

} // namespace gatewake
