/*
 * Plays both halves of a component trade against a station of a running universe, and checks that
 * each buyable component class has a seller. The first test charges the player the dealer's price,
 * creates the component, credits the dealer's offer for it and compares the balance before and
 * after. One station plays four dealers in turn, by changes to its faction and to its owner's
 * opinion. The second test starts from the buyable classes and strikes out what each dealer
 * stocks, so whatever remains is a failure.
 */
#include "game/engine/NineSectorUniverse.h"

#include "game/economy/trade/ComponentTradeHelper.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The equipment dealers of a newcomer's universe of nine sectors, on the game's content.
class ComponentDealersOnRealContent : public NineSectorUniverse {
protected:
    // Keeps the engine's unit order, which decides the station that the first test takes from the
    // front.
    std::vector<Ref<Unit>> dealers() const {
        std::vector<Ref<Unit>> found;
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit && unit->GetUnitType() == UnitType::Station && unit->GetComponentTrader())
                found.push_back(unit);
        return found;
    }
};

// The opinion is not read when own is true; kind just labels failure messages.
struct Dealer {
    const char* kind;
    bool own;
    float opinion;
};

// A component bought new and sold straight back never pays, at any dealer, after the dealer's owner takes its tax.
TEST_F(ComponentDealersOnRealContent, BuyingAComponentAndSellingItBackNeverGains) {
    const std::vector<Ref<Unit>> stations = dealers();
    ASSERT_FALSE(stations.empty()) << "no station sells components";
    const Ref<Unit> station = stations.front();
    // Taken before the loop, because the loop reassigns the station's faction and the later rows
    // put this owner back.
    const Ref<Faction> owner = station->GetFaction();
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Faction> playerFaction = player->GetFaction();
    // With the player's faction as owner, the three foreign rows would deal with the player's own
    // station again.
    ASSERT_TRUE(owner && owner != playerFaction);
    player->SetCredits(100'000'000);
    const Dealer kinds[] = {
        {"own", true, 0},
        {"allied", false, Faction::BestOpinion},
        {"neutral", false, Faction::NeutralOpinion},
        {"unfriendly", false, Faction::UnfriendlyOpinion},
    };
    const Ref<GameObject> bench = GameObject::Create("Bench");
    for (const Dealer& kind : kinds) {
        station->SetFaction(kind.own ? playerFaction.Get() : owner.Get());
        if (!kind.own)
            owner->SetOpinionWith(*playerFaction, kind.opinion);
        for (const Ref<ComponentClass>& componentClass : engine->ComponentClasses) {
            if (!componentClass || !componentClass->AllowBuy)
                continue;
            const std::string what = std::string(kind.kind) + " " + componentClass->GetObjectName();
            // Read afresh for each class, as the balance carries over from one round trip to the
            // next.
            const std::int64_t before = player->GetCredits();
            // Seller first, buyer second: dealer then player here, and player then dealer for the
            // offer below.
            const int price = ComponentTradeHelper::GetComponentSaleCost(
                *engine, *componentClass, station->GetFaction().Get(), playerFaction.Get());
            // A negative amount is the player paying, so a price of 300 goes in as -300; the offer
            // below goes in positive.
            engine->RegisterTaxedPlayerTrade(*station, static_cast<float>(-price),
                                             FactionTransactionType::EquipmentPurchase, nullptr, nullptr);
            const Ref<ComponentBase> bought = componentClass->CreateComponent(*GameObject::Create("New", bench));
            ASSERT_TRUE(bought) << what;
            const int offer = ComponentTradeHelper::GetComponentBuyCost(*engine, *bought, playerFaction.Get(),
                                                                        station->GetFaction().Get());
            engine->RegisterTaxedPlayerTrade(*station, static_cast<float>(offer),
                                             FactionTransactionType::EquipmentPurchase, nullptr, nullptr);
            EXPECT_GT(price, 0) << what;
            // Breaking even passes, since the balance may equal the earlier one but not exceed it.
            EXPECT_LE(player->GetCredits(), before) << what << " bought at " << price << " and sold at " << offer;
        }
    }
}

// Whatever the dealers of the universe stock, every class that a player can buy is sold somewhere in it.
TEST_F(ComponentDealersOnRealContent, EveryBuyableClassIsSoldSomewhere) {
    std::vector<Ref<ComponentClass>> unsold;
    for (const Ref<ComponentClass>& componentClass : engine->ComponentClasses)
        if (componentClass && componentClass->AllowBuy)
            unsold.push_back(componentClass);
    for (const Ref<Unit>& station : dealers()) {
        const UnitComponentTrader& trader = *station->GetComponentTrader();
        // A dealer without a specific list counts as selling everything, so nothing can stay
        // unsold and the remaining dealers need no look.
        if (!trader.SellsSpecificComponents) {
            unsold.clear();
            break;
        }
        // The list shrinks from dealer to dealer; with no dealers it stays full and each class in
        // it fails.
        std::erase_if(unsold, [&](const Ref<ComponentClass>& componentClass) {
            return std::find(trader.AvailableComponentClasses.begin(), trader.AvailableComponentClasses.end(),
                             componentClass) != trader.AvailableComponentClasses.end();
        });
    }
    for (const Ref<ComponentClass>& componentClass : unsold)
        ADD_FAILURE() << componentClass->GetObjectName() << " is sold nowhere in the universe";
}

} // namespace
} // namespace gatewake
