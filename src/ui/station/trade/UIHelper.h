#pragma once

#include "game/economy/cargo/CargoBayItem.h"

#include <vector>

namespace gatewake {

class CargoBayComponent;

/// Small helpers of the screens' lists.
class UIHelper {
public:
    /// The hold's entries, largest volume first; entries of equal volume keep the hold's order.
    static std::vector<CargoBayItem> GetCargoItems(const CargoBayComponent& bay);
};

} // namespace gatewake
