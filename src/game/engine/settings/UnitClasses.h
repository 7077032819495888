#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class UnitClass;

/// The unit classes that the game refers to by their role.
class UnitClasses : public Component {
public:
    Ref<UnitClass> Refinery;
    Ref<UnitClass> Shipyard;
    Ref<UnitClass> AdvShipyard;
    Ref<UnitClass> TradeStation;
    Ref<UnitClass> MilitaryOutpost;
    Ref<UnitClass> RepairShop;
    Ref<UnitClass> RationsFactory;
    Ref<UnitClass> LaserVTurret;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
