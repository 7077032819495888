/*
 * Checks how the engine turns game values into colours: shield charge, hull damage, prices and the
 * relations between factions. The fixture gives the four gradients the same three stops, so an
 * expected First, Middle or Last tells where on the scale a value landed, while a named engine
 * colour such as NoShieldColor or OwnedColor tells that the scale was passed over. The engine and
 * its economy settings hang below a switched-off object, and each test prepares the shields,
 * prices or stances it needs before it asks for a colour.
 */
#include "support/TestSupport.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/persons/Person.h"

namespace gatewake {
namespace {

// Each stop fills a channel of its own, so a blend of two stops has two channels above zero and
// equals none of the three. An exact match therefore shows that a value landed on a stop and not
// near it.
const Color First{1, 0, 0, 1};
const Color Middle{0, 1, 0, 1};
const Color Last{0, 0, 1, 1};

/// An engine that never starts, with a three-colour scale for every gradient; the middle colour sits at 0.5.
class EngineColours : public testing::Test {
protected:
    void SetUp() override {
        // The parent is switched off before anything is created below it; a child added to an
        // active parent could start first.
        const Ref<GameObject> dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        engine = GameObject::Create("Engine", dormant)->AddComponent<EngineWQD>();
        engine->ShieldColors = engine->HullColors = engine->PriceColors =
            engine->AttitudeColors = {First, Middle, Last};
        economy = GameObject::Create("Economy", dormant)->AddComponent<EngineEconomySettings>();
        engine->EconomySettings = economy;
    }

    Ref<EngineWQD> engine;
    Ref<EngineEconomySettings> economy;
};

TEST_F(EngineColours, AShieldFacingIsColouredByItsChargeOnlyWhileTheShieldWorks) {
    TestShip ship;
    EXPECT_EQ(engine->GetUnitShieldColor(*ship.unit, 0), engine->NoShieldColor);
    const Ref<ShieldClass> shieldClass = MakeComponentClass<ShieldClass>("Shield");
    // One capacity for each of the six facings, so the valid indices are 0 to 5.
    shieldClass->Capacities = {100, 100, 100, 100, 100, 100};
    const Ref<ShieldComponent> shield = ship.Install<ShieldComponent>(*shieldClass);
    // The scale runs from full to empty: the untouched facing 0 gives First, and a charge of 0.5
    // gives Middle.
    shield->SetNormalizedShieldPoints(1, 0.5f);
    shield->SetNormalizedShieldPoints(2, 0);

    EXPECT_EQ(engine->GetUnitShieldColor(*ship.unit, 0), First);
    EXPECT_EQ(engine->GetUnitShieldColor(*ship.holder, 1), Middle);
    // Facing 2 exists but is drained, while -1 and 6 lie just outside the range. A drained facing
    // gets the no-shield colour and not Last, the end of the scale.
    const int empty[] = {2, -1, 6};
    for (const int index : empty)
        EXPECT_EQ(engine->GetUnitShieldColor(*ship.holder, index), engine->NoShieldColor) << index;

    // Facing 0 is still fully charged here, so losing its colour can come only from the power
    // being off.
    shield->SetUserPowered(false);
    for (int index = 0; index < EngineWQD::UnitShieldPoints; ++index)
        EXPECT_EQ(engine->GetUnitShieldColor(*ship.holder, index), engine->NoShieldColor) << index;
}

TEST_F(EngineColours, ShieldIndicesWrapIntoTheSixFacings) {
    // In C++ -7 % 6 is -1, so the remainder alone would give a negative index; adding 6 gives the
    // expected 5. 13 goes round twice: 13 - 12 = 1.
    const std::pair<int, int> cases[] = {{-1, 5}, {6, 0}, {3, 3}, {-7, 5}, {13, 1}};
    for (const auto& [index, wrapped] : cases)
        EXPECT_EQ(engine->WrapShieldIndex(index), wrapped) << index;
}

TEST_F(EngineColours, AHullIsColouredByItsDamageAndAUnitWithoutOneAsUndamaged) {
    // The argument is the share of the hull that is left, so 1 is the undamaged end of the scale
    // and 0 the destroyed one.
    EXPECT_EQ(engine->GetHullColor(1), First);
    EXPECT_EQ(engine->GetHullColor(0.5f), Middle);
    EXPECT_EQ(engine->GetHullColor(0), Last);
    TestShip ship;
    EXPECT_EQ(engine->GetUnitHullColor(*ship.unit), First);
}

TEST_F(EngineColours, APriceIsColouredByHowFarItStraysFromTheBasePriceInTheTradersFavour) {
    const Ref<CargoClass> ore = GameObject::Create("Ore")->AddComponent<CargoClass>();
    const Ref<CargoClass> free = GameObject::Create("Free")->AddComponent<CargoClass>();
    ore->BasePrice = 20;
    // With this factor a price of 10, half the base price of 20, already reaches one end of the
    // scale, and 40, twice the base, reaches the other.
    economy->CargoPriceMultiplierColorAffect = 1;
    const struct {
        TradeType type;
        const CargoClass* cargo;
        float price;
        Color color;
    } cases[] = {
        {TradeType::Sell, ore.Get(), 20, Middle},
        {TradeType::Buy, ore.Get(), 20, Middle},
        {TradeType::Sell, ore.Get(), 40, Last},
        {TradeType::Buy, ore.Get(), 40, First},
        {TradeType::Sell, ore.Get(), 10, First},
        {TradeType::Buy, ore.Get(), 10, Last},
        // Without a base price no price is good or bad.
        {TradeType::Sell, free.Get(), 0, Middle},
        {TradeType::Buy, free.Get(), 5, Middle},
    };
    // Sell and Buy mirror each other: 40 gives Last for Sell and First for Buy, and 10 the
    // reverse. Last is thus the end in the trader's favour, and both types meet at Middle when the
    // price equals the base.
    for (const auto& c : cases)
        EXPECT_EQ(engine->GetPriceColor(c.type, *c.cargo, c.price), c.color)
            << static_cast<int>(c.type) << " " << c.cargo->GetGameObject().GetName() << " " << c.price;
}

TEST_F(EngineColours, AFactionsColourShowsOwnershipThenHostilityAllianceAndOpinion) {
    const auto make = [&](const char* name) {
        const Ref<Faction> faction = GameObject::Create(name)->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    };
    const Ref<Faction> guild = make("Guild");
    const Ref<Faction> pirates = make("Pirates");
    const Ref<Faction> navy = make("Navy");
    const Ref<Faction> miners = make("Miners");
    const Ref<Faction> strangers = make("Strangers");
    // Set as a stance alone: a declaration of war would read the faction settings of a running game.
    guild->CreateOrSetAttitude(*pirates, 0, Neutrality::Hostile);
    guild->SetNeutralityWith(*navy, Neutrality::Allied);
    // The full opinion leads to Last below, while the strangers, given neither opinion nor stance,
    // stay at Middle.
    guild->SetOpinionWith(*miners, 1);

    // Sameness is decided before anything else, so two missing factions also count as one owner.
    // With one side missing there is no relation to read, and the neutral middle is used.
    EXPECT_EQ(engine->GetFactionHostilityColor(guild.Get(), guild.Get()), engine->OwnedColor);
    EXPECT_EQ(engine->GetFactionHostilityColor(nullptr, nullptr), engine->OwnedColor);
    EXPECT_EQ(engine->GetFactionHostilityColor(guild.Get(), nullptr), Middle);
    EXPECT_EQ(engine->GetFactionHostilityColor(guild.Get(), pirates.Get()), engine->HostilityColor);
    // One-way: the pirates have no stance toward the guild.
    EXPECT_EQ(engine->GetFactionHostilityColor(pirates.Get(), guild.Get()), Middle);
    EXPECT_EQ(engine->GetFactionHostilityColor(guild.Get(), navy.Get()), engine->AlliedColor);
    EXPECT_EQ(engine->GetFactionHostilityColor(guild.Get(), miners.Get()), Last);
    EXPECT_EQ(engine->GetFactionHostilityColor(guild.Get(), strangers.Get()), Middle);
    // This overload takes a place on the gradient, where 0 is the start. It is not a neutral
    // opinion, which sits at the middle.
    EXPECT_EQ(engine->GetFactionHostilityColor(0.0f), First);
    EXPECT_EQ(engine->GetAttitudeNeutralColor(), Middle);

    const Ref<Person> factioned = GameObject::Create("Pilot")->AddComponent<Person>();
    factioned->SetFaction(pirates.Get());
    const Ref<Person> loner = GameObject::Create("Loner")->AddComponent<Person>();
    const Ref<Person> hermit = GameObject::Create("Hermit")->AddComponent<Person>();
    // A pilot without a faction and a missing pilot are treated alike: against a pilot of the
    // pirates both give the neutral colour.
    EXPECT_EQ(engine->GetPilotHostilityColor(loner.Get(), factioned.Get()), Middle);
    EXPECT_EQ(engine->GetPilotHostilityColor(nullptr, factioned.Get()), Middle);
    // Neither pilot has a faction, which comes down to the comparison of two missing factions
    // above and so gives the owned colour.
    EXPECT_EQ(engine->GetPilotHostilityColor(loner.Get(), hermit.Get()), engine->OwnedColor);
}

} // namespace
} // namespace gatewake
