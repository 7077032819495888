#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Sector;
class Unit;

/// One choice of the unit picker: a unit, or none for the "None" choice, with the sector its distance counts from.
struct UnitPickerItem {
    Ref<gatewake::Unit> Unit;
    /// Distances are counted from here; none for no distances.
    Ref<Sector> LocalSector;
};

} // namespace gatewake
