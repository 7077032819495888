#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class ComponentBay;
class ComponentClass;
class UnitComponentHolder;

/// Makes a station an equipment dealer: it says which component classes the dealer offers. It holds no stock and no
/// prices; those come from the economy.
class UnitComponentTrader : public Component {
public:
    /// Offer only `AvailableComponentClasses` instead of every component class of the game.
    bool SellsSpecificComponents = false;
    /// Missing entries are skipped.
    std::vector<Ref<ComponentClass>> AvailableComponentClasses;
    /// The dealer's own holder, taken at initialisation.
    Ref<UnitComponentHolder> UnitComponents;

    void Describe(Fields& fields) override;

    /// Takes the holder on the same object.
    void Init();

    /// The buyable classes of the bay's type that the dealer offers for that bay, in the order of its candidates;
    /// with `compatibleOnly`, only those that fit the bay's unit as well.
    std::vector<Ref<ComponentClass>> GetOfferedComponentClasses(const ComponentBay& bay, bool compatibleOnly) const;
};

} // namespace gatewake
