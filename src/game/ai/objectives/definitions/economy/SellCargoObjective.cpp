/*
 * Describes the conditions of a cargo sale, words the order's text and creates the running
 * objective that sells.
 */
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"

#include "game/ai/objectives/economy/AIActiveSellCargoObjective.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SellCargoObjective);

void SellCargoObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("CompleteWhenNoBuyerFound", CompleteWhenNoBuyerFound);
    fields("CompleteWhenNoCargoToSell", CompleteWhenNoCargoToSell);
    fields("CustomSellCargoTime", CustomSellCargoTime);
    fields("FreeUnitsCompleteThreshold", FreeUnitsCompleteThreshold);
    fields("MinBuyPriceMultiplier", MinBuyPriceMultiplier);
    fields("SellEquipment", SellEquipment);
    fields("SellOnlyListedCargos", SellOnlyListedCargos);
    // The field name starts with a capital, unlike the private member it describes.
    fields("SellCargoClasses", sellCargoClasses);
    fields("ManualBuyer", ManualBuyer, Optional);
}

std::string SellCargoObjective::GetDescription() const {
    // The size test comes first because `front` needs a non-empty list, and the second test keeps
    // a null entry from being dereferenced. One set class gives its name; an empty list or two
    // classes give the general text.
    if (sellCargoClasses.size() == 1 && sellCargoClasses.front())
        return Format("Sell {0}", sellCargoClasses.front()->ClassName);
    return "Sell cargo";
}

Ref<AIActiveObjective> SellCargoObjective::createActiveObject() {
    return addActiveForm<AIActiveSellCargoObjective>();
}

} // namespace gatewake
