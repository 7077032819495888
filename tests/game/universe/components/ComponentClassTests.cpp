/*
 * Checks the definitions that describe kinds of components: their prices, display names and icons,
 * how they load from YAML, and the sums that turrets and engines do with their tuning numbers.
 * Most tests make a definition through one helper that adds it to a fresh object and lets the test
 * adjust its defaults. One long test loads a small tree of definitions instead and reads the
 * fields back, including the references between them. Nothing here is installed on a ship, so the
 * results depend on the definitions and the arguments alone.
 */
#include "support/TestSupport.h"

#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/components/drives/HyperdriveClass.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "platform/core/DataNode.h"
#include "platform/core/Scalar.h"
#include "platform/physics/Rigidbody.h"

#include <functional>
#include <limits>

namespace gatewake {

namespace {

// Adds the definition first and then lets the caller adjust it, so fields that a test leaves alone
// keep their defaults. The name becomes the object's name, from which the icon name is taken.
template <class T>
Ref<T> MakeClass(const std::function<void(T&)>& tune = {}, std::string name = "Definition") {
    const Ref<T> definition = GameObject::Create(std::move(name))->AddComponent<T>();
    // With no adjustment given the function is empty, and calling an empty std::function throws.
    if (tune)
        tune(*definition);
    return definition;
}

TEST(ComponentClassCost, ANegativeBaseCostIsComputedFromTheTuningNumbersInStepsOf25) {
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    // The table holds functions that make definitions, so different kinds fit into one column
    // through their common base and each is made only when its row runs. The last three rows use
    // untouched defaults. For the infinite capacity the expected value uses integer division: with
    // a 32-bit int, 2147483647 / 25 gives 85899345, and times 25 that is 2147483625.
    const struct {
        const char* what;
        std::function<Ref<ComponentClass>()> make;
        int expected;
    } cases[] = {
        {"capacitor 1300", [] { return MakeClass<CapacitorClass>([](auto& c) { c.Capacity = 1300; }); }, 9225},
        {"generator 40", [] { return MakeClass<PwrGeneratorClass>([](auto& c) { c.PowerGenRate = 40; }); }, 15150},
        {"shield 100", [] { return MakeClass<ShieldClass>([](auto& c) { c.Capacities[0] = 100; }); }, 4125},
        {"frigate engine 30",
         [] {
             return MakeClass<UnitEngineClass>([](auto& c) {
                 c.EnginePower = 30;
                 c.MinHullType = ShipHullType::Frigate;
             });
         },
         16350},
        // Below the formulas' reference values the excess counts as nothing rather than making the power NaN.
        {"default capacitor 100", [] { return MakeClass<CapacitorClass>(); }, 100},
        {"capacitor at its reference", [] { return MakeClass<CapacitorClass>([](auto& c) { c.Capacity = 300; }); },
         100},
        {"generator -100", [] { return MakeClass<PwrGeneratorClass>([](auto& c) { c.PowerGenRate = -100; }); }, 500},
        {"default shield", [] { return MakeClass<ShieldClass>(); }, 1750},
        {"fighter engine 4", [] { return MakeClass<UnitEngineClass>([](auto& c) { c.EnginePower = 4; }); },
         2 * 400 + 750},
        // Saturates at the largest multiple of 25 instead of overflowing.
        {"infinite capacitor", [] { return MakeClass<CapacitorClass>([](auto& c) { c.Capacity = Infinite; }); },
         MaxInt / 25 * 25},
        {"passenger module", [] { return MakeClass<PassengerModuleClass>(); }, 1000},
        {"laser", [] { return MakeClass<LaserTurretClass>(); }, 1000},
        {"hyperdrive", [] { return MakeClass<HyperdriveClass>(); }, 1000},
    };
    for (const auto& test : cases) {
        const Ref<ComponentClass> definition = test.make();
        // Set after the row's own adjustments, so that each row takes the computed price instead
        // of a fixed one.
        definition->BaseCost = -1;
        EXPECT_EQ(definition->GetActualCost(), test.expected) << test.what;
    }
}

TEST(ComponentClassCost, ABaseCostOfZeroOrMoreIsThePriceWhateverTheFormulaSays) {
    // The same capacitor as in the table above, where its computed price is 9225; none of the
    // prices below can come from the formula.
    const Ref<CapacitorClass> capacitor = MakeClass<CapacitorClass>([](auto& c) { c.Capacity = 1300; });
    // Zero is a real price and not a sign to compute one, and 1 stays 1, so fixed prices are not
    // rounded to steps of 25.
    for (const int baseCost : {0, 1, 2500}) {
        capacitor->BaseCost = baseCost;
        EXPECT_EQ(capacitor->GetActualCost(), baseCost);
    }
}

TEST(ComponentClassNames, EachKindBuildsItsDisplayNameFromItsTuningOrTakesName) {
    // Each kind has its own number format: the capacitor shortens 2500 to 2.5k, the generator
    // writes two decimals, and both generator and shield group thousands. The shield's six
    // capacities add up to 1505, but its name shows 1,500, the value of the first.
    const struct {
        std::function<Ref<ComponentClass>()> make;
        std::string expected;
    } cases[] = {
        {[] { return MakeClass<CapacitorClass>([](auto& c) { c.Capacity = 250; }); }, "Capacitor 250"},
        {[] { return MakeClass<CapacitorClass>([](auto& c) { c.Capacity = 2500; }); }, "Capacitor 2.5k"},
        {[] { return MakeClass<PwrGeneratorClass>([](auto& c) { c.PowerGenRate = 1234.5f; }); }, "Generator 1,234.50"},
        {[] { return MakeClass<ShieldClass>([](auto& c) { c.Capacities = {1500, 1, 1, 1, 1, 1}; }); }, "Shield 1,500"},
        {[] {
             return MakeClass<UnitEngineClass>([](auto& c) {
                 // 30.25 is exact in binary and lies midway between 30.2 and 30.3, so the expected
                 // name also settles that such a tie is rounded up.
                 c.EnginePower = 30.25f;
                 // The hull in the name is the lower end of the engine's range.
                 c.MinHullType = ShipHullType::Destroyer;
             });
         },
         "Destroyer Engine 30.3"},
        {[] { return MakeClass<PassengerModuleClass>([](auto& c) { c.Name = "Cabin Block"; }); }, "Cabin Block"},
        {[] { return MakeClass<TractorTurretClass>([](auto& c) { c.Name = "Grabber"; }); }, "Grabber"},
        {[] { return MakeClass<CloakComponentClass>([](auto& c) { c.Name = "Veil"; }); }, "Veil"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.make()->GetFriendlyName(), test.expected);
}

TEST(ComponentClassNames, IconsAreNamedAfterTheDefinitionsObjectUnlessOverridden) {
    // The object's name is given here because the icon falls back to it; the Name field plays no
    // part.
    const Ref<LaserTurretClass> laser = MakeClass<LaserTurretClass>({}, "PulseLaserS1");
    EXPECT_EQ(laser->GetIconSpriteName(), "PulseLaserS1");
    // The override is read when the icon name is asked for, so setting it later still takes
    // effect.
    laser->IconSpriteNameOverride = "GenericLaser";
    EXPECT_EQ(laser->GetIconSpriteName(), "GenericLaser");

    // Bay types follow the same fallback to the object's name, though they are not component
    // classes.
    const Ref<ComponentBayType> bayType = GameObject::Create("ShieldBay")->AddComponent<ComponentBayType>();
    EXPECT_EQ(bayType->GetIconSpriteName(), "ShieldBay");
}

TEST(ComponentClassContent, EveryKindReadsItsOwnFieldsAndThoseOfItsBases) {
    // Definitions refer to each other by object name. Each component class names both a bay type
    // and a component type, since loading fails without either; the same pair serves them all,
    // whatever their kind, to keep the text short. Cap is also used as a prefab, where any object
    // in the tree will do.
    const Ref<GameObject> root = LoadYaml(R"(
children:
  - name: ShieldBay
    ComponentBayType: {UniqueId: 7, BayType: Shield, FriendlyName: Shield Bay, UseCustomBayNames: true,
                       IgnoreInTradeUI: true, OrderInTradeUI: 3, ShowInInfoUI: false}
  - name: Shields
    ComponentType: {FriendlyName: Shield, Description: Stops hits, MinCount: 1, MaxCount: 1, RechargePriority: 5,
                    RequiresRecharge: true, InitialAutoChargeValue: false, CanBeDamaged: false,
                    CanSetUserPower: false, AllowSell: false}
  - name: Aegis
    ShieldClass: {ComponentBayType: ShieldBay, ComponentType: Shields, IconSpriteNameOverride: ShieldIcon,
                  AllowBuy: false, BaseCost: -1, Description: Sturdy, EnergyChargeRate: 2, IgnoreFiringArc: true,
                  MaxHealthPoints: 80, MaxHullType: Cruiser, MinHullType: Frigate, Name: Aegis,
                  RepairCostFactor: 1.5, UniqueId: 12, Capacities: [100, 90, 80, 70, 60, 50],
                  RegenEnergyCost: 2, RegenRateMultiplier: 4, ShieldRestoreMultiplier: 0.5}
  - {name: Cap, CapacitorClass: {ComponentBayType: ShieldBay, ComponentType: Shields, Capacity: 1300}}
  - {name: Gen, PwrGeneratorClass: {ComponentBayType: ShieldBay, ComponentType: Shields, PowerGenRate: 40}}
  - {name: Drive, UnitEngineClass: {ComponentBayType: ShieldBay, ComponentType: Shields, EnginePower: 30}}
  - {name: Cabins, PassengerModuleClass: {ComponentBayType: ShieldBay, ComponentType: Shields, PassengerCapacity: 8}}
  - name: Jump
    HyperdriveClass: {ComponentBayType: ShieldBay, ComponentType: Shields, ChargeTime: 12, RequiresTarget: false}
  - name: Veil
    CloakComponentClass: {ComponentBayType: ShieldBay, ComponentType: Shields, CloakTime: 4, DecloakTime: 1}
  - name: Lance
    LaserTurretClass: {ComponentBayType: ShieldBay, ComponentType: Shields, AIConventionalWeapon: false,
                       AiFireProbabilityPower: 2, AIMaxTimeBeforeFire: 60, AIMinTimeBeforeFire: 1,
                       AIPointDefenseEffectiveness: 3, AIUseAsPointDefense: true, DefaultTurretGroup: Important,
                       EnergyCost: 40, EnergyCostPerSecond: 6, EnergyToDamageConversion: 2, FirePrewarmTime: 0.5,
                       InaccuracyPower: 3, MaxFiringRange: 400, InaccuracyMultiplier: 0.5, MinAppliedDamage: 0.9,
                       MinFiringRange: 20, RestrictAIUsage: true, ShieldDamageType: Spread, TurretPrefab: Cap,
                       Duration: 3, FadeOutTime: 0.25, FiringTimeout: 7, LaserLineRendererPrefab: Cap,
                       LaserMaterialScaleRate: [-2, 1], LaserMoveSpd: 30, LaserTextureRealWorldSize: 4,
                       MaxRangeMaxDamageMultiplier: 0.5, MaxRangeMinDamageMultiplier: 0.4,
                       MiningDamageMultiplier: 0.3}
  - {name: Grab, TractorTurretClass: {ComponentBayType: ShieldBay, ComponentType: Shields, MiningDamageMultiplier: 0}}
  - {name: Rack, ProjectileTurretClass: {ComponentBayType: ShieldBay, ComponentType: Shields,
                                         ProjectileTurretType: Missiles}}
)");
    // A lambda's template argument cannot be written in angle brackets at an ordinary call, so the
    // wanted type travels in an empty std::type_identity argument from which T is deduced.
    const auto find = [&root]<class T>(std::type_identity<T>, const char* name) {
        const Ref<T> found = root->Find(name)->GetComponent<T>();
        EXPECT_TRUE(found) << name;
        return found;
    };

    // Bay type and component type are fetched first, because the shield's references are compared
    // with them below.
    const Ref<ComponentBayType> bay = find(std::type_identity<ComponentBayType>{}, "ShieldBay");
    EXPECT_EQ(bay->UniqueId, 7);
    // Enum values are written by name in the text and arrive as the matching enumerator.
    EXPECT_EQ(bay->bayType, BayType::Shield);
    EXPECT_EQ(bay->FriendlyName, "Shield Bay");
    EXPECT_TRUE(bay->UseCustomBayNames);
    EXPECT_TRUE(bay->IgnoreInTradeUI);
    EXPECT_EQ(bay->OrderInTradeUI, 3);
    EXPECT_FALSE(bay->ShowInInfoUI);

    const Ref<ComponentType> type = find(std::type_identity<ComponentType>{}, "Shields");
    EXPECT_EQ(type->FriendlyName, "Shield");
    EXPECT_EQ(type->Description, "Stops hits");
    EXPECT_EQ(type->MinCount, 1);
    EXPECT_EQ(type->MaxCount, 1);
    EXPECT_EQ(type->RechargePriority, 5);
    EXPECT_TRUE(type->RequiresRecharge);
    EXPECT_FALSE(type->InitialAutoChargeValue);
    EXPECT_FALSE(type->CanBeDamaged);
    EXPECT_FALSE(type->CanSetUserPower);
    EXPECT_FALSE(type->AllowSell);

    const Ref<ShieldClass> shield = find(std::type_identity<ShieldClass>{}, "Aegis");
    // The reference has to lead to the same object that the tree holds under that name, not to
    // another with equal fields.
    EXPECT_EQ(shield->componentBayType, bay);
    EXPECT_EQ(shield->componentType, type);
    EXPECT_EQ(shield->GetIconSpriteName(), "ShieldIcon");
    EXPECT_FALSE(shield->AllowBuy);
    // The text gives a BaseCost of -1, so the price is computed: a first capacity of 100 leads to
    // 4125 here as in the cost table.
    EXPECT_EQ(shield->GetActualCost(), 4125);
    EXPECT_EQ(shield->Description, "Sturdy");
    // From EnergyChargeRate to the names and ids, these fields sit beside the shield's own in one
    // block of the text; a class and its bases are not split up there.
    EXPECT_EQ(shield->EnergyChargeRate, 2);
    EXPECT_TRUE(shield->IgnoreFiringArc);
    EXPECT_EQ(shield->MaxHealthPoints, 80);
    EXPECT_EQ(shield->MaxHullType, ShipHullType::Cruiser);
    EXPECT_EQ(shield->MinHullType, ShipHullType::Frigate);
    EXPECT_EQ(shield->Name, "Aegis");
    EXPECT_EQ(shield->RepairCostFactor, 1.5f);
    EXPECT_EQ(shield->UniqueId, 12);
    // The sum of all six capacities: 100 + 90 + 80 + 70 + 60 + 50 = 450.
    EXPECT_EQ(shield->GetTotalCapacity(), 450);
    EXPECT_EQ(shield->RegenEnergyCost, 2);
    EXPECT_EQ(shield->RegenRateMultiplier, 4);
    EXPECT_EQ(shield->ShieldRestoreMultiplier, 0.5f);

    EXPECT_EQ(find(std::type_identity<CapacitorClass>{}, "Cap")->Capacity, 1300);
    EXPECT_EQ(find(std::type_identity<PwrGeneratorClass>{}, "Gen")->PowerGenRate, 40);
    EXPECT_EQ(find(std::type_identity<UnitEngineClass>{}, "Drive")->EnginePower, 30);
    EXPECT_EQ(find(std::type_identity<PassengerModuleClass>{}, "Cabins")->PassengerCapacity, 8);
    const Ref<HyperdriveClass> hyperdrive = find(std::type_identity<HyperdriveClass>{}, "Jump");
    EXPECT_EQ(hyperdrive->ChargeTime, 12);
    // ChargeTime and RequiresTarget are written in the same block of the text; the drive can be
    // told to work without a target, while the laser below leaves that field out.
    EXPECT_FALSE(hyperdrive->RequiresTarget);
    const Ref<CloakComponentClass> cloak = find(std::type_identity<CloakComponentClass>{}, "Veil");
    EXPECT_EQ(cloak->CloakTime, 4);
    EXPECT_EQ(cloak->DecloakTime, 1);

    const Ref<LaserTurretClass> laser = find(std::type_identity<LaserTurretClass>{}, "Lance");
    EXPECT_FALSE(laser->AIConventionalWeapon);
    EXPECT_EQ(laser->AiFireProbabilityPower, 2);
    EXPECT_EQ(laser->AIMaxTimeBeforeFire, 60);
    EXPECT_EQ(laser->AIMinTimeBeforeFire, 1);
    EXPECT_EQ(laser->AIPointDefenseEffectiveness, 3);
    EXPECT_TRUE(laser->AIUseAsPointDefense);
    EXPECT_EQ(laser->DefaultTurretGroup, TurretGroups::Important);
    EXPECT_EQ(laser->EnergyCost, 40);
    EXPECT_EQ(laser->EnergyCostPerSecond, 6);
    EXPECT_EQ(laser->EnergyToDamageConversion, 2);
    EXPECT_EQ(laser->FirePrewarmTime, 0.5f);
    EXPECT_EQ(laser->InaccuracyPower, 3);
    EXPECT_EQ(laser->MaxFiringRange, 400);
    EXPECT_EQ(laser->InaccuracyMultiplier, 0.5f);
    // The f suffix matters in an exact comparison: 0.9 has no exact binary form, and the float
    // nearest to it differs from the double.
    EXPECT_EQ(laser->MinAppliedDamage, 0.9f);
    EXPECT_EQ(laser->MinFiringRange, 20);
    // The text does not mention this field for the laser, so this checks that the default survives
    // loading.
    EXPECT_TRUE(laser->RequiresTarget);
    EXPECT_TRUE(laser->RestrictAIUsage);
    EXPECT_EQ(laser->shieldDamageType, ShieldDamageType::Spread);
    // The prefab reference resolves to the object itself rather than to one of its components.
    EXPECT_EQ(laser->TurretPrefab, root->Find("Cap"));
    EXPECT_EQ(laser->Duration, 3);
    EXPECT_EQ(laser->FadeOutTime, 0.25f);
    EXPECT_EQ(laser->FiringTimeout, 7);
    EXPECT_TRUE(laser->LaserLineRendererPrefab);
    // A list of two numbers becomes a vector, first x and then y, and a negative rate is kept.
    EXPECT_EQ(laser->LaserMaterialScaleRate, Vec2(-2, 1));
    EXPECT_EQ(laser->LaserMoveSpd, 30);
    EXPECT_EQ(laser->LaserTextureRealWorldSize, 4);
    EXPECT_EQ(laser->MaxRangeMaxDamageMultiplier, 0.5f);
    EXPECT_EQ(laser->MaxRangeMinDamageMultiplier, 0.4f);
    EXPECT_EQ(laser->MiningDamageMultiplier, 0.3f);

    // A zero written in the text is taken as a value, not as a missing entry.
    EXPECT_EQ(find(std::type_identity<TractorTurretClass>{}, "Grab")->MiningDamageMultiplier, 0);
    EXPECT_EQ(find(std::type_identity<ProjectileTurretClass>{}, "Rack")->ProjectileTurretType, TurretType::Missiles);
}

TEST(ComponentClassContent, ADefinitionWithoutItsBayTypeOrComponentTypeIsAFault) {
    // Each text gives one of the two references and leaves out the other, so each failure has a
    // single cause. The exception comes from loading itself, before anything uses the definition.
    for (const char* text : {
             "children:\n  - {name: T, ComponentType: {}}\n  - {name: C, CapacitorClass: {ComponentType: T}}\n",
             "children:\n  - {name: B, ComponentBayType: {}}\n  - {name: C, CapacitorClass: {ComponentBayType: B}}\n",
         })
        EXPECT_THROW(LoadYaml(text), ContentError) << text;
}

TEST(TurretClass, EachKindNeedsItsOwnShareOfAChargeBeforeItCanFire) {
    // Takes its argument as auto, so that the one lambda can adjust every kind of class below.
    const auto withCost = [](auto& turret) { turret.EnergyCost = 100; };
    EXPECT_EQ(MakeClass<ProjectileTurretClass>(withCost)->GetMinFireRequiredEnergy(), 100);
    // The laser may fire on part of its charge, 32.5 of 100, while the other kinds wait for the
    // full cost.
    EXPECT_FLOAT_EQ(MakeClass<LaserTurretClass>(withCost)->GetMinFireRequiredEnergy(), 32.5f);
    EXPECT_EQ(MakeClass<TractorTurretClass>(withCost)->GetMinFireRequiredEnergy(), 100);
    EXPECT_EQ(MakeClass<HyperdriveClass>(withCost)->GetMinFireRequiredEnergy(), 100);
}

TEST(TurretClass, AShotTakesAFireIntervalToChargeAndDealsARandomShareOfItsEnergy) {
    const Ref<LaserTurretClass> laser = MakeClass<LaserTurretClass>([](auto& c) {
        c.EnergyCost = 100;
        c.EnergyChargeRate = 20;
    });
    // The cost divided by the charge rate: 100 / 20 = 5 seconds.
    EXPECT_EQ(laser->GetFireInterval(), 5);

    // Both start outside the range of possible damage, on the far side, so the first shot already
    // replaces them.
    float lowest = 1000;
    float highest = 0;
    // The bounds of 80 and 100 are checked from both sides, which takes many shots. If the damage
    // is spread evenly, one point at either end is a twentieth of the range, and the chance that
    // 2000 shots all miss it is 0.95 to the power of 2000, far too small to make the test fail by
    // chance.
    for (int shot = 0; shot < 2000; ++shot) {
        const float damage = laser->GetDamageFromEnergy();
        lowest = std::min(lowest, damage);
        highest = std::max(highest, damage);
    }
    EXPECT_GE(lowest, 80);
    EXPECT_LT(lowest, 81);
    EXPECT_LE(highest, 100);
    EXPECT_GT(highest, 99);

    laser->EnergyToDamageConversion = 2;
    // With a smallest share of 1 there is no range left to draw from, so the result is exact: 100
    // * 2 = 200.
    laser->MinAppliedDamage = 1;
    EXPECT_EQ(laser->GetDamageFromEnergy(), 200);
}

TEST(TractorTurretClass, TakesHoldOfTractorableUnitsThatCarryNoComponentsOrHaveNoPilot) {
    // Unit types combine as bit flags, so one value can name several types that may be taken hold
    // of.
    constexpr UnitType Tractorable = UnitType::Ship | UnitType::Cargo;
    // For a type in the mask, only holder and controller together protect the unit; lacking either
    // is enough to be taken. Debris and Station are outside the mask and are refused even though
    // they lack one or both.
    const struct {
        UnitType type;
        bool hasComponentHolder;
        bool hasController;
        bool expected;
    } cases[] = {
        {UnitType::Cargo, false, false, true},   {UnitType::Ship, true, false, true},
        {UnitType::Ship, false, true, true},     {UnitType::Ship, true, true, false},
        {UnitType::Debris, false, false, false}, {UnitType::Station, true, false, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(
            TractorTurretClass::IsTractorable(test.type, Tractorable, test.hasComponentHolder, test.hasController),
            test.expected)
            << EnumName(test.type) << " " << test.hasComponentHolder << test.hasController;
}

TEST(UnitEngineClass, ABodyWithoutDragOrMassHasNoTopSpeedRatherThanAnInfiniteOne) {
    // Plain division would give infinity for the first two rows, NaN for 0 / 0 and a negative
    // speed of -60 for the negative drag. In the last row neither divisor is zero, but 30 / 1e-30
    // / 1e-30 is about 3e61, beyond the largest float, so testing the inputs for zero would not be
    // enough.
    const struct {
        float power, drag, mass;
    } cases[] = {{30, 0, 1}, {30, 0.5f, 0}, {0, 0, 0}, {30, -0.5f, 1}, {30, 1e-30f, 1e-30f}};
    for (const auto& c : cases)
        EXPECT_EQ(UnitEngineClass::CalculateMaxSpeed(c.power, c.drag, c.mass), 0) << c.drag << " " << c.mass;
}

TEST(UnitEngineClass, TopSpeedIsPowerOverDragOverMassAndEnergyGrowsWithPower) {
    const Ref<UnitEngineClass> engine = MakeClass<UnitEngineClass>([](auto& c) { c.EnginePower = 30; });
    // 30 / 0.5 / 2 = 30, with the power passed in rather than taken from a definition.
    EXPECT_EQ(UnitEngineClass::CalculateMaxSpeed(30, 0.5f, 2), 30);
    // Here the engine supplies its own power of 30, and drag and mass are the arguments: 30 / 2 /
    // 3 = 5.
    EXPECT_EQ(engine->CalculateMaxSpeed(2, 3), 5);

    const Ref<Rigidbody> body = GameObject::Create("Hull")->AddComponent<Rigidbody>();
    body->Drag = 0.25f;
    body->Mass = 4;
    // Drag and mass are read from the body: 30 / 0.25 / 4 = 30.
    EXPECT_EQ(engine->CalculateMaxSpeed(body.Get()), 30);
    // Without a body the top speed is 0, so a caller may pass null.
    EXPECT_EQ(engine->CalculateMaxSpeed(nullptr), 0);

    GameSettings settings;
    EXPECT_EQ(engine->GetMaxEnergyUsage(settings), 120);
    // The settings are passed to each call and the engine keeps no earlier result, so the new
    // value counts at once.
    settings.EnginePowerToEnergyUsage = 2;
    EXPECT_EQ(engine->GetMaxEnergyUsage(settings), 60);
}

} // namespace

} // namespace gatewake
