#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class CargoTrader;
class SellCargoObjective;

/// Sells what the group carries, one class at a time: the class that fills the most volume goes to the buyer that
/// pays best, or the next class when nobody in reach takes it, and the objective completes when nothing is left to
/// sell.
class AIActiveSellCargoObjective : public AIActiveObjective {
public:
    /// The machine's states; saves store the values.
    enum class SellCargoState : int {
        None = 0,
        MoveToDock = 1,
        Selling = 2,
    };

    /// Seconds of game time between two buyer searches.
    static constexpr float timeBeforeFindBuyer = 4;

    /// The definition being run.
    Ref<SellCargoObjective> GetSellCargoObjective() const;

    SellCargoState GetState() const { return state; }
    void SetState(SellCargoState value);
    Ref<CargoClass> GetSellCargoClass() const { return curSellCargoClass; }
    void SetSellCargoClass(CargoClass* value);
    Ref<CargoTrader> GetTraderTarget() const { return curTraderTarget; }
    void SetTraderTarget(CargoTrader* value);
    /// Scenario time at which the current sale is carried out.
    double GetSellExpireTime() const { return sellExpireTime; }
    void SetSellExpireTime(double value) { sellExpireTime = value; }
    /// Restores a saved game's state and keeps its saved selling time, which the Selling entry would otherwise
    /// start afresh.
    void RestoreState(CargoClass* cargoClass, CargoTrader* trader, SellCargoState savedState,
                      double savedSellExpireTime);

    /// The candidates that are aboard, the one that fills the most volume first.
    std::vector<Ref<CargoClass>> FindCargoToSell() const;
    /// The candidate that fills the most volume aboard; a class of which nothing is aboard is never chosen.
    Ref<CargoClass> FindBestCargoToSell() const;
    Ref<CargoTrader> FindBestBuyer(const CargoClass* cargoClass) const;

    std::string GetStatusText() const override;

protected:
    void onFinalizeObjective() override;
    void onGroupReachedTarget() override;
    void update(float elapsedTime) override;
    void onInit() override;
    void resetTargetPosition() override;

private:
    void updateNone();
    void updateSelling();
    /// Sets the idle flag when not yet set, restarting the time-out.
    void goIdle();

    Ref<CargoClass> curSellCargoClass;
    Ref<CargoTrader> curTraderTarget;
    /// Game time after which the next buyer search may run.
    float nextBuyerFind = 0;
    double sellExpireTime = 0;
    SellCargoState state = SellCargoState::None;
};

} // namespace gatewake
