/*
 * Checks a trader's prices class by class and logs an error wherever it would pay more than it
 * asks. Validate walks the engine's cargo classes and leaves the comparison to
 * IsBuyPriceHigherThanSellPrice; it changes nothing on the trader.
 */
#include "game/economy/trade/CargoTraderPriceValidator.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Log.h"

namespace gatewake {

void CargoTraderPriceValidator::Validate(CargoTrader& unitTrader) const {
    const Ref<UnitComponentHolder> holder = unitTrader.GetUnitComponents();
    const Ref<EngineWQD> engine = holder && holder->GetEngine() ? holder->GetEngine() : EngineWQD::GetInstance();
    if (!engine)
        return;
    const Ref<Unit> unit = unitTrader.GetUnit();
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        if (!cargoClass)
            continue;
        const std::optional<Inversion> inversion = IsBuyPriceHigherThanSellPrice(unitTrader, *cargoClass);
        if (!inversion)
            continue;
        // The figures logged are multipliers of the base price, not credits.
        Log::Error("{0}: buying cargo {1} at greater price {2} than asking {3}. Will result in infinite money exploit",
                   unit ? UnitExtensions::GetFriendlyName(*unit, false) : std::string(), cargoClass->ClassName,
                   inversion->buyPrice, inversion->sellPrice);
    }
}

std::optional<CargoTraderPriceValidator::Inversion>
CargoTraderPriceValidator::IsBuyPriceHigherThanSellPrice(const CargoTrader& unitTrader,
                                                         const CargoClass& cargoClass) const {
    // Both sides are asked for one unit without a trading faction, so opinions stay out of the
    // comparison and the current stock counts.
    const std::optional<float> buy = unitTrader.GetBuyPriceMultiplier(cargoClass, nullptr, 1);
    const std::optional<float> sell = unitTrader.GetSellPriceMultiplier(cargoClass, nullptr, 1);
    // A class traded in one direction only cannot be inverted, and equal multipliers pass: 1.1
    // against 1.0 is reported, 1.0 against 1.0 is not.
    if (!buy || !sell || !(*sell < *buy))
        return std::nullopt;
    return Inversion{*buy, *sell};
}

} // namespace gatewake
