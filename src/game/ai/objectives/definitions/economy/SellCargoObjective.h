#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class CargoClass;
class CargoTrader;

/// Has a group sell what it carries.
class SellCargoObjective : public AIObjective {
public:
    bool CompleteWhenNoBuyerFound = false;
    bool CompleteWhenNoCargoToSell = true;
    /// Seconds a sale takes, when above 0.
    float CustomSellCargoTime = 0;
    /// Stored and saved; nothing reads it.
    int FreeUnitsCompleteThreshold = -1;
    /// Sold to instead of searching for a buyer.
    Ref<CargoTrader> ManualBuyer;
    float MinBuyPriceMultiplier = 0;
    bool SellEquipment = false;
    bool SellOnlyListedCargos = false;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::SellCargo; }
    std::string GetDescription() const override;

    const std::vector<Ref<CargoClass>>& GetSellCargoClasses() const { return sellCargoClasses; }
    std::vector<Ref<CargoClass>>& GetSellCargoClasses() { return sellCargoClasses; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;

private:
    std::vector<Ref<CargoClass>> sellCargoClasses;
};

} // namespace gatewake
