/*
 * Follows money through a trade: what is booked on each side, what tax the station's owner
 * receives, and how the trader's opinion of the other faction grows. RegisterTaxedTradeWithFaction
 * and RegisterNormalTradeWithFaction leave entries in the same newest-first history that
 * ApplyTransaction writes, and the tests read the outcome from there. The later tests cover which
 * goods a faction trades and how greed and opinion shape the quoted price. The fixture sets up
 * settings, economy, world and local player first, since the bookings depend on who is the player
 * and on the world's credit rule.
 */
#include "game/universe/support/RunningGame.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Time.h"

#include <limits>
#include <optional>

namespace gatewake {
namespace {

/// A running engine with its economy settings and world, the player's faction, two rich AI factions and a station,
/// all registered; and a cargo class of ore.
class FactionTrade : public RunningGame {
protected:
    // The base class must run first, because everything here is attached to the engine and
    // settings it provides.
    void SetUp() override {
        RunningGame::SetUp();
        settings().factionSettings = GameObject::Create("FactionSettings")->AddComponent<FactionSettings>();
        economy = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();
        engine->EconomySettings = economy;
        // Objects made under this inactive parent stay inactive too, so the world and the pilot
        // can be used as plain data without waking.
        const Ref<GameObject> dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        world = GameObject::Create("World", dormant)->AddComponent<WorldBase>();
        engine->world = world;

        player = makeFaction("Player");
        guild = makeFaction("Guild");
        navy = makeFaction("Navy");
        // A million each keeps the large AI payments below, up to 200000 at a time, from being cut
        // off at an empty balance.
        guild->SetCredits(1000000);
        navy->SetCredits(1000000);
        const Ref<GameObject> playerObject = GameObject::Create("Pilot", dormant);
        const Ref<Person> person = playerObject->AddComponent<Person>();
        // The local player's person decides which faction is the player's. The check below stops a
        // test early if that link is missing, since several results differ for the player's side.
        person->SetFaction(player.Get());
        engine->SetLocalPlayer(playerObject->AddComponent<GamePlayer>());
        ASSERT_TRUE(player->IsPlayerFaction());

        station = GameObject::Create("Station")->AddComponent<Unit>();
        ore = GameObject::Create("Ore")->AddComponent<CargoClass>();
    }

    // Factions made here start with the default 10000 credits and an empty history, which the
    // tests count on.
    Ref<Faction> makeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    }

    // Returns the booked values newest first, in the order of the history itself.
    static std::vector<std::int64_t> valuesOf(const Faction& faction) {
        std::vector<std::int64_t> values;
        for (const FactionTransaction& transaction : faction.GetRecentTransactions())
            values.push_back(transaction.Value);
        return values;
    }

    Ref<EngineEconomySettings> economy;
    Ref<WorldBase> world;
    Ref<Faction> player;
    Ref<Faction> guild;
    Ref<Faction> navy;
    Ref<Unit> station;
    Ref<CargoClass> ore;
};

TEST_F(FactionTrade, ATransactionRecordsTheMovementAndTheHistoryKeepsTheNewestUpToItsLimit) {
    // Moves the clock off zero, so that the transaction time compared below cannot match by being
    // unset.
    RunSeconds(2);
    guild->SetCredits(0);
    // These thirty fill the history to its limit. The gift of 31 then pushes out the oldest entry,
    // so the last value left is 2, and the balance is 1 + 2 + ... + 31 = 496.
    for (int i = 1; i <= 30; ++i)
        guild->ApplyTransaction(i, FactionTransactionType::Trade, nullptr, nullptr, nullptr, nullptr);
    guild->ApplyTransaction(31, FactionTransactionType::Gift, navy.Get(), station.Get(), ore.Get(), nullptr);

    // This refers to the faction's live history, so the overspend booked further down shows up at
    // its front without another call.
    const std::vector<FactionTransaction>& history = guild->GetRecentTransactions();
    ASSERT_EQ(history.size(), 30u);
    EXPECT_EQ(history.front().Value, 31);
    EXPECT_EQ(history.back().Value, 2);
    EXPECT_EQ(history.front().TransactionType, FactionTransactionType::Gift);
    EXPECT_EQ(history.front().CurrentBalance, 496);
    EXPECT_EQ(history.front().OtherFaction, navy);
    EXPECT_EQ(history.front().Location, station);
    EXPECT_EQ(history.front().RelatedCargoClass, ore);
    // The record is stamped with the game world's time, still 0 here, while the faction's last
    // transaction time follows the running clock.
    EXPECT_EQ(history.front().GameWorldTime, 0);
    EXPECT_FLOAT_EQ(guild->GetLastTransactionTime(), static_cast<float>(Time::Now()));

    // An overspend leaves nothing, and the record still shows what was asked.
    guild->ApplyTransaction(-1000, FactionTransactionType::MiscPurchase, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(guild->GetCredits(), 0);
    EXPECT_EQ(history.front().Value, -1000);
    EXPECT_EQ(history.front().CurrentBalance, 0);

    // The limit is applied when a transaction is booked, so lowering it takes effect on the next
    // ones. Of navy's three entries the oldest is dropped.
    settings().NumberOfFactionTransactionsHistory = 2;
    navy->ApplyTransaction(1, FactionTransactionType::Trade, nullptr, nullptr, nullptr, nullptr);
    navy->ApplyTransaction(2, FactionTransactionType::Trade, nullptr, nullptr, nullptr, nullptr);
    navy->ApplyTransaction(3, FactionTransactionType::Trade, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(valuesOf(*navy), (std::vector<std::int64_t>{3, 2}));
}

TEST_F(FactionTrade, AnIncomePastTheLargestBalanceStopsThereInsteadOfWrappingAndLosingEverything) {
    // 2147000000 plus 1000000 is more than a balance may hold, so the balance stops at MaxCredits.
    // The record keeps the full million as its value and shows the capped balance beside it.
    guild->SetCredits(2147000000);
    guild->ApplyTransaction(1000000, FactionTransactionType::Trade, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(guild->GetCredits(), Faction::MaxCredits);
    EXPECT_EQ(guild->GetRecentTransactions().front().Value, 1000000);
    EXPECT_EQ(guild->GetRecentTransactions().front().CurrentBalance, Faction::MaxCredits);

    // This amount brings the cap of 2147483647 down to a round 2000000000, which shows that the
    // balance really stood at the cap.
    guild->ApplyTransaction(-147483647, FactionTransactionType::Trade, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(guild->GetCredits(), 2000000000);
    // The most negative 64-bit value has no positive counterpart, so negating it would overflow.
    // The booking has to cope with it and end at 0.
    guild->ApplyTransaction(std::numeric_limits<std::int64_t>::min(), FactionTransactionType::Trade, nullptr, nullptr,
                            nullptr, nullptr);
    EXPECT_EQ(guild->GetCredits(), 0);
}

TEST_F(FactionTrade, ATaxedPurchaseChargesTheBuyerAndPaysTheStationsOwnerATaxAtTheRateOfItsKind) {
    // The buyer pays the 100 and no more. The owner's history shows just the tax of 10, a tenth of
    // the trade, and the price itself is not booked there.
    player->RegisterTaxedTradeWithFaction(station.Get(), guild.Get(), -100, FactionTransactionType::Trade, ore.Get(),
                                          nullptr);
    EXPECT_EQ(player->GetCredits(), 9900);
    EXPECT_EQ(player->GetRecentTransactions().front().OtherFaction, guild);
    EXPECT_EQ(player->GetRecentTransactions().front().RelatedCargoClass, ore);
    ASSERT_EQ(valuesOf(*guild), std::vector<std::int64_t>{10});
    const FactionTransaction& tax = guild->GetRecentTransactions().front();
    EXPECT_EQ(tax.TransactionType, FactionTransactionType::Tax);
    EXPECT_EQ(tax.OtherFaction, player);
    EXPECT_EQ(tax.Location, station);
    // The tax entry names the payer and the station but not the cargo, although the buyer's own
    // entry does.
    EXPECT_FALSE(tax.RelatedCargoClass);
    // A trade of 100 credits is worth 0.000025 of opinion, in proportion to the 0.025 that 100000
    // credits give in the tests below.
    EXPECT_NEAR(player->GetOpinion(*guild), 0.000025f, 1e-9);

    // 200000 gives 5000 for a ship purchase, which is 2.5 percent, and 20000 for repairs, which is
    // 10 percent. The fare of 59 shows that a positive value is taxed too and that the tax is cut
    // to whole credits: 5.9 becomes 5.
    const struct {
        FactionTransactionType type;
        float value;
        std::optional<std::int64_t> tax;
    } cases[] = {
        {FactionTransactionType::ShipPurchase, -200000, 5000},
        {FactionTransactionType::ShipRepairs, -200000, 20000},
        {FactionTransactionType::PassengerFare, 59, 5},
        // A tax below one credit is not booked.
        {FactionTransactionType::Trade, -9, std::nullopt},
    };
    for (const auto& c : cases) {
        // A new owner for each case has an empty history, so the one entry found can come from
        // this trade alone.
        const Ref<Faction> owner = makeFaction("Owner");
        navy->RegisterTaxedTradeWithFaction(station.Get(), owner.Get(), c.value, c.type, nullptr, nullptr);
        EXPECT_EQ(valuesOf(*owner), c.tax ? std::vector<std::int64_t>{*c.tax} : std::vector<std::int64_t>{}) << c.value;
    }
}

TEST_F(FactionTrade, ANormalTradeBooksTheTruncatedValueOnBothSidesButEquipmentOnlyOnTheTradersSide) {
    const Ref<CargoClass> ammo = GameObject::Create("Ammo")->AddComponent<CargoClass>();
    ammo->IsEquipment = true;
    const Ref<CargoClass> kit = GameObject::Create("Kit")->AddComponent<CargoClass>();
    kit->IsDeployable = true;
    // -99.9 is cut toward zero to -99, where rounding or flooring would give -100, and the
    // counterpart gets exactly 99. For equipment and deployables the counterpart's history stays
    // empty.
    const struct {
        const char* what;
        CargoClass* cargo;
        std::vector<std::int64_t> counterpart;
    } cases[] = {
        {"ore", ore.Get(), {99}},
        {"no cargo", nullptr, {99}},
        {"equipment", ammo.Get(), {}},
        {"deployable", kit.Get(), {}},
    };
    for (const auto& c : cases) {
        const Ref<Faction> trader = makeFaction("Trader");
        const Ref<Faction> counterpart = makeFaction("Counterpart");
        trader->RegisterNormalTradeWithFaction(station.Get(), counterpart.Get(), -99.9f, FactionTransactionType::Trade,
                                               c.cargo, nullptr);
        EXPECT_EQ(valuesOf(*trader), std::vector<std::int64_t>{-99}) << c.what;
        EXPECT_EQ(valuesOf(*counterpart), c.counterpart) << c.what;
        if (!c.counterpart.empty())
            EXPECT_EQ(counterpart->GetRecentTransactions().front().OtherFaction, trader) << c.what;
    }

    // Without a counterpart, or with oneself, only this side is booked.
    guild->RegisterNormalTradeWithFaction(station.Get(), nullptr, 50, FactionTransactionType::Trade, nullptr, nullptr);
    guild->RegisterNormalTradeWithFaction(station.Get(), guild.Get(), 50, FactionTransactionType::Trade, nullptr,
                                          nullptr);
    EXPECT_EQ(valuesOf(*guild), (std::vector<std::int64_t>{50, 50}));
    // Trading with oneself must not create an opinion of oneself either.
    EXPECT_FALSE(guild->HasAttitudeToFaction(*guild));
}

TEST_F(FactionTrade, WhenAITradesNeedNoCreditsOnlyThePlayersSideIsBooked) {
    // With this off, trades between AI factions move no credits. The four trades below put the
    // player on neither side, then on the trader's side, then on the counterpart's.
    world->AITradePurchaseRequiresCredits = false;
    guild->RegisterNormalTradeWithFaction(station.Get(), navy.Get(), 100000, FactionTransactionType::Trade, nullptr,
                                          nullptr);
    navy->RegisterTaxedTradeWithFaction(station.Get(), guild.Get(), -100000, FactionTransactionType::Trade, nullptr,
                                        nullptr);
    player->RegisterNormalTradeWithFaction(station.Get(), guild.Get(), -300, FactionTransactionType::Trade, nullptr,
                                           nullptr);
    guild->RegisterNormalTradeWithFaction(station.Get(), player.Get(), -400, FactionTransactionType::Trade, nullptr,
                                          nullptr);
    // Newest first: the 400 received from guild, then the 300 paid to it. Guild's own sides of
    // both trades are missing from its history.
    EXPECT_EQ(valuesOf(*player), (std::vector<std::int64_t>{400, -300}));
    // The tax is the station owner's income, whoever traded.
    EXPECT_EQ(valuesOf(*guild), std::vector<std::int64_t>{10000});
    EXPECT_TRUE(valuesOf(*navy).empty());
    // The opinions move all the same.
    EXPECT_NEAR(guild->GetOpinion(*navy), 0.025f, 1e-7);
    EXPECT_NEAR(navy->GetOpinion(*guild), 0.025f, 1e-7);
}

TEST_F(FactionTrade, ATradeRaisesTheTradersOpinionOfTheCounterpartAndRollsOverAtTheFullFactor) {
    // The scale is set to a tenth to show that it does not shrink this rollover: the ally gains
    // the full 0.025 and not 0.0025.
    settings().factionSettings->OpinionRolloverScale = 0.1f;
    const Ref<Faction> ally = makeFaction("Ally");
    // The ally is allied to guild, while guild just has an attitude to the ally. That is enough
    // for the ally to share in guild's gain toward navy.
    ally->SetNeutralityWith(*guild, Neutrality::Allied);
    guild->CreateAttitudeIfNone(*ally);
    guild->RegisterNormalTradeWithFaction(station.Get(), navy.Get(), -100000, FactionTransactionType::Trade, nullptr,
                                          nullptr);
    EXPECT_NEAR(guild->GetOpinion(*navy), 0.025f, 1e-7);
    // Opinion grows in one direction: the faction that registers the trade thinks better of the
    // counterpart, not the other way round.
    EXPECT_EQ(navy->GetOpinion(*guild), 0);
    EXPECT_NEAR(ally->GetOpinion(*navy), 0.025f, 1e-7);
}

TEST_F(FactionTrade, AFactionTradesIllegalGoodsOnlyWhenItDealsInThemAndNeverRestrictedOnes) {
    // Legal goods are traded by anyone and illegal ones by factions that deal in them. A
    // restriction overrides both, as the last two cases show.
    const struct {
        bool legal;
        bool tradesIllegal;
        bool restricted;
        bool trades;
    } cases[] = {
        {true, false, false, true}, {false, false, false, false}, {false, true, false, true},
        {false, true, true, false}, {true, false, true, false},
    };
    for (const auto& c : cases) {
        ore->Legal = c.legal;
        guild->TradeIllegalGoods = c.tradesIllegal;
        // The same faction serves all cases, so the last case's restriction has to go first.
        guild->RestrictedTradeGoods.clear();
        // The ore is the second entry, so the whole list has to be searched and not just its head.
        if (c.restricted)
            guild->RestrictedTradeGoods = {GameObject::Create("Other")->AddComponent<CargoClass>(), ore};
        EXPECT_EQ(guild->WillTradeCargoType(*ore), c.trades) << c.legal << c.tradesIllegal << c.restricted;
        // Willingness to buy is a separate question and stays true even for goods the faction will
        // not trade.
        EXPECT_TRUE(guild->WillBuyCargoType(*ore));
    }
}

TEST_F(FactionTrade, PricesAreMarkedUpByGreedAndRoundedHalfToEven) {
    // The default markup is a fifth here: buying offers 12.5 x 0.8 = 10 and selling asks 12.5 x
    // 1.2 = 15.
    EXPECT_EQ(guild->GetMarkedUpPrice(TradeType::Buy, 12.5f), 10);
    EXPECT_EQ(guild->GetMarkedUpPrice(TradeType::Sell, 12.5f), 15);

    economy->TraderMarkupLower = 0.1f;
    economy->TraderMarkupUpper = 0.3f;
    // Greed picks a point between the lower and the upper markup, so 0.5 gives 0.2 and a buying
    // multiplier of 0.8. A greed of 3 is held at the upper end.
    const std::pair<float, float> greeds[] = {{0, 0.9f}, {0.5f, 0.8f}, {1, 0.7f}, {3, 0.7f}};
    for (const auto& [greed, multiplier] : greeds) {
        guild->Greed = greed;
        EXPECT_FLOAT_EQ(guild->MarkupPriceMultiplier(TradeType::Buy, 1), multiplier) << greed;
    }

    // Without the markup the given multiplier passes through unchanged. The prices then show the
    // rounding alone: 2.5 goes to the even 2, and 3.5 to the even 4.
    economy->ApplyTraderMarkup = false;
    EXPECT_FLOAT_EQ(guild->MarkupPriceMultiplier(TradeType::Sell, 1.5f), 1.5f);
    EXPECT_EQ(guild->GetMarkedUpPrice(TradeType::Sell, 2.5f), 2);
    EXPECT_EQ(guild->GetMarkedUpPrice(TradeType::Sell, 3.5f), 4);
}

TEST_F(FactionTrade, AQuoteMovesWithTheSellersOpinionOfTheBuyerButNotForItsOwnFaction) {
    // Half an opinion either way shifts the multiplier by 0.05. Selling at 1.2 becomes 1.15 for a
    // friend and 1.25 for someone disliked, and buying at 0.8 from a friend becomes 0.85.
    guild->SetOpinionWith(*navy, 0.5f);
    guild->SetOpinionWith(*player, -0.5f);
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 100, navy.Get()), 115);
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 100, player.Get()), 125);
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Buy, 100, navy.Get()), 85);
    // Its own faction gets the plain price without any markup, while a missing buyer pays the
    // markup with no change for opinion.
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 100, guild.Get()), 100);
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 100, nullptr), 120);
    // No attitude is no opinion.
    const Ref<Faction> stranger = makeFaction("Stranger");
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 100, stranger.Get()), 120);

    // A multiplier driven below nothing asks nothing.
    economy->CargoGoodOpinionMultiplier = 5;
    // The opinion of -0.5 now takes 0.25 x 5 = 1.25 off the multiplier of 0.8. That would be
    // -0.45, and the price stops at 0 instead of turning negative.
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Buy, 100, player.Get()), 0);

    // The factor of 5 is still set, so the return to 120 shows that the opinion is left out
    // altogether.
    economy->ApplyGoodRelationsMarkup = false;
    EXPECT_EQ(guild->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 100, navy.Get()), 120);
}

TEST(FactionOpinionPrice, TheChangeKeepsTheOpinionsSignAndStaysFiniteForAnyPower) {
    EngineEconomySettings economy;
    // The power is applied to the size of the opinion and the sign is put back afterwards. At
    // power 2, -0.5 would otherwise turn positive; at 0.5, the root of -0.25 would not be a
    // number; at -1, an opinion of 0 would give infinity. Selling reverses the sign.
    const struct {
        float power;
        TradeType type;
        float opinion;
        float change;
    } cases[] = {
        {2, TradeType::Buy, 0.5f, 0.05f}, {2, TradeType::Buy, -0.5f, -0.05f},  {2, TradeType::Sell, 0.5f, -0.05f},
        {2, TradeType::Sell, 0, 0},       {3, TradeType::Buy, -0.5f, -0.025f}, {0.5f, TradeType::Buy, -0.25f, -0.1f},
        {-1, TradeType::Buy, 0, 0},
    };
    for (const auto& c : cases) {
        economy.CargoGoodOpinionPower = c.power;
        EXPECT_NEAR(Faction::GetOpinionPriceMultiplierChange(c.type, economy, c.opinion), c.change, 1e-6)
            << c.power << " " << c.opinion;
    }
}

} // namespace
} // namespace gatewake
