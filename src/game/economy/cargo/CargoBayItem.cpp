#include "game/economy/cargo/CargoBayItem.h"

#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void CargoBayItem::Describe(Fields& fields) {
    // Loadouts skip an item without a class, so content may leave it out.
    fields("CargoClass", cargoClass, Optional);
    fields("Quantity", Quantity);
}

float CargoBayItem::GetLoad() const {
    // An item without a class holds nothing.
    const CargoClass* type = cargoClass.Get();
    if (!type)
        return 0;
    return type->Volume * static_cast<float>(Quantity);
}

} // namespace gatewake
