/*
 * Leaves a damaged ship in a sector for the player to come across. Generate draws a class from a
 * weighted list that favours low money value, draws a sector, and has CreateAndSetupUnit spawn the
 * ship, set its hull health and load equipment. Component and shield health are then lowered at
 * random on the finished ship. A loud run ends with a message and the discovery of the sector by
 * the local faction. The weights are computed on first use and kept in the object, so they reflect
 * the class list as it stood then.
 */
#include "game/worldgen/events/NewDerilectShip.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/worldgen/events/NewCargoEvent.h"
#include "game/worldgen/seeding/ModdedUnitSeeder.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(NewDerilectShip);

namespace {

// Facings are addressed by index, 0 to 5.
constexpr int ShieldFacings = 6;

} // namespace

void NewDerilectShip::Describe(Fields& fields) {
    RandomUniverseEvent::Describe(fields);
    fields("MinRandomCargoPercentage", MinRandomCargoPercentage);
    fields("MaxRandomCargoPercentage", MaxRandomCargoPercentage);
    fields.Ordered("MinRandomCargoPercentage", "MaxRandomCargoPercentage");
    fields("NewShipSizePower", NewShipSizePower);
    fields("SpawnInActiveScene", SpawnInActiveScene);
    fields("MinShieldHealth", MinShieldHealth);
    fields("MaxShieldHealth", MaxShieldHealth);
    fields.Ordered("MinShieldHealth", "MaxShieldHealth");
    fields("MaxShipHealth", MaxShipHealth);
    fields("MinShipHealth", MinShipHealth);
    fields.Ordered("MinShipHealth", "MaxShipHealth");
    fields("MinComponentHealth", MinComponentHealth);
    fields("MaxComponentHealth", MaxComponentHealth);
    fields.Ordered("MinComponentHealth", "MaxComponentHealth");
    fields("PossibleUnitClasses", PossibleUnitClasses);
    fields("MessageText", MessageText);
    fields("SubjectText", SubjectText);
}

// A result of 0 also stands for a missing engine, economy settings or template. In the weighting
// such a class counts as a free one.
float NewDerilectShip::defaultMoneyValue(const UnitClass& unitClass) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !engine->EconomySettings || !unitClass.UnitPrefab)
        return 0;
    return static_cast<float>(unitClass.UnitPrefab->CalculateDefaultMoneyValue(*engine->EconomySettings, true, true));
}

const std::vector<NewDerilectShip::NewDerilectShipItem>& NewDerilectShip::GetWeightedClasses() {
    // An empty class list is not treated as built, so classes filled in later are still picked up.
    // Once weights exist, changes to PossibleUnitClasses or NewShipSizePower have no effect on
    // them.
    if (!weightedClasses.empty() || PossibleUnitClasses.empty())
        return weightedClasses;
    // Two passes are needed: GetUnitClassWeight divides by the highest value, so that must be
    // known over all classes before the first weight is taken.
    maxShipMoneyValue = 0;
    for (const Ref<UnitClass>& unitClass : PossibleUnitClasses)
        if (unitClass)
            maxShipMoneyValue = std::max(maxShipMoneyValue, defaultMoneyValue(*unitClass));
    for (const Ref<UnitClass>& unitClass : PossibleUnitClasses) {
        if (!unitClass)
            continue;
        NewDerilectShipItem item;
        item.unitClass = unitClass;
        item.Weight = GetUnitClassWeight(*unitClass);
        weightedClasses.push_back(std::move(item));
    }
    return weightedClasses;
}

// Worked at power 2 with a highest value of 90000: a ship worth 45000 has a share of 1 - 45000 /
// 135000 = 2/3 and a weight of 4/9, while a free one has 1. The factor 1.5 keeps the dearest class
// above zero, so it can still turn up.
float NewDerilectShip::GetUnitClassWeight(const UnitClass& unitClass) const {
    // Cheap hulls are the ones left to drift: the dearest keeps a ninth of a free one's chance at power 2.
    if (maxShipMoneyValue <= 0)
        return 1;
    const float share = 1 - defaultMoneyValue(unitClass) / (1.5f * maxShipMoneyValue);
    // The floor of 0 keeps a negative base out of pow, which gives NaN for one with a fractional
    // exponent.
    return std::pow(std::max(share, 0.0f), NewShipSizePower);
}

void NewDerilectShip::Generate(bool silent) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!World || !engine)
        return;
    // This may build the weights. Without a class the run ends before a sector is drawn.
    const NewDerilectShipItem picked = CollectionExtensions::GetRandomWeighted(GetWeightedClasses(), -1);
    if (!picked.unitClass)
        return;
    // With SpawnInActiveScene off, a universe whose only sector is the active one leaves no
    // candidate, and no ship appears.
    std::vector<Ref<Sector>> sectors;
    const Ref<Sector> active = engine->GetActiveSector();
    for (const Ref<Sector>& sector : engine->GetSectors())
        if (sector && (SpawnInActiveScene || sector != active))
            sectors.push_back(sector);
    const Ref<Sector> sector = CollectionExtensions::GetRandom(sectors);
    if (!sector)
        return;
    // The distances are shared with the cargo event: 1.2 to 1.5 times the gate distance, with 20
    // clear around. Changing them there moves derelicts too.
    const Vec3 position = SectorExtensions::GetRandomSafeDeploymentPosition(
        *sector, NewCargoEvent::MinGateDistanceFactor, NewCargoEvent::MaxGateDistanceFactor, NewCargoEvent::ClearRadius,
        GameController::GetInstance()->NonOVerlappingUnitsMask);
    const Ref<Unit> ship = CreateAndSetupUnit(*picked.unitClass, *sector, position);
    if (!ship)
        return;
    // Both calls need the ship with its components installed, so they follow CreateAndSetupUnit,
    // which also applies any modification.
    RandomizeComponentHealth(*ship);
    RandomizeShieldHealth(*ship);
    if (silent)
        return;
    GenerateMessage(*World, *ship);
    if (const Ref<Faction> local = engine->GetLocalFaction())
        if (const Ref<FactionDiscovery> discovery = local->GetDiscovery())
            discovery->DiscoverSector(*sector);
}

// Returns null when the class has no template or the spawn fails, and Generate then stops without
// a message. Component and shield health are left to the caller.
Ref<Unit> NewDerilectShip::CreateAndSetupUnit(const UnitClass& unitClass, Sector& sector, const Vec3& position) const {
    if (!unitClass.UnitPrefab)
        return nullptr;
    // Without an engine the settings stay null, and the ship is neither modified nor given
    // equipment.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<ModdedUnitSettings> moddedSettings =
        engine ? engine->GetGameSettings().moddedUnitSettings : Ref<ModdedUnitSettings>();
    // Decided before the ship exists, so that the draw comes at the same point of the sequence whatever the class.
    const bool modded = moddedSettings && ModdedUnitSeeder::ShouldModUnitRandomly(nullptr, *moddedSettings);
    const Ref<Unit> ship = WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, false, false);
    if (!ship)
        return nullptr;
    ship->GetGameObject().SetParent(&sector.GetGameObject());
    ship->GetTransform().SetPosition(position);
    ship->SetSector(&sector);
    // The draw runs linearly between the limits: with 0.1 and 0.3, a draw of 0.5 gives a hull at
    // 0.2.
    if (const Ref<DestructableUnit> hull = ship->GetDestructable())
        hull->SetHealthNormalized(Lerp(MinShipHealth, MaxShipHealth, Random::Shared().Value()));
    // Only the heading is random. The other two angles stay 0, so the ship lies level.
    ship->GetTransform().SetRotation(Quat::Euler(0, Random::Shared().Range(0.0f, 360.0f), 0));
    if (moddedSettings) {
        if (modded)
            ModdedUnitSeeder::ModUnit(*ship, *moddedSettings);
        // Equipment is added whether or not the ship was modified, and after the modification when
        // there was one.
        ModdedUnitSeeder::AddUnitEquipment(*ship, *moddedSettings,
                                           Random::Shared().Range(MinRandomCargoPercentage, MaxRandomCargoPercentage));
    }
    return ship;
}

void NewDerilectShip::RandomizeComponentHealth(Unit& unit) const {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return;
    for (const Ref<ComponentBase>& component : holder->GetUnitComponents())
        if (component)
            component->SetHealthNormalized(Random::Shared().Range(MinComponentHealth, MaxComponentHealth));
}

// Facings are drawn separately, so the shield is uneven. A ship without a shield component is left
// as it is.
void NewDerilectShip::RandomizeShieldHealth(Unit& unit) const {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder || !holder->shieldComponent)
        return;
    for (int facing = 0; facing < ShieldFacings; ++facing)
        holder->shieldComponent->SetNormalizedShieldPoints(facing,
                                                           Random::Shared().Range(MinShieldHealth, MaxShieldHealth));
}

void NewDerilectShip::GenerateMessage(const WorldBase& world, Unit& unit) const {
    SendMessage(world, unit, MessageText, SubjectText);
}

} // namespace gatewake
