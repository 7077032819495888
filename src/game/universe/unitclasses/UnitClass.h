#pragma once

#include "game/universe/unitclasses/ShipHullType.h"
#include "game/universe/unitclasses/ShipType.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/unitclasses/UnitPurpose.h"
#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace gatewake {

class ComponentClass;
class EngineEconomySettings;
class EngineWQD;
class Faction;
class GameSettings;
class Sector;
class Unit;
class UnitClassDisplayData;
class UnitDebris;
class UnitSeries;

/// The definition of a kind of unit: what it is, how big and heavy, what it costs and is for, how the AI treats it,
/// and the template its units are made from.
class UnitClass : public Component {
public:
    /// Scales the passenger groups a station of the class hosts and its weight as a destination.
    float PassengerGroupCountMultiplier = 1;
    /// False marks an outlaw station.
    bool Legal = true;
    /// Credits an owning faction keeps in reserve for each unit of the class.
    int AICreditsReserve = 0;
    StationPurpose stationPurpose = StationPurpose::None;
    Ref<UnitClassDisplayData> DisplayData;
    /// The player's docked ships may still trade cargo at such a station of the player's own.
    bool CanTradeAtOwnStation = false;
    bool PurposeWarship = false;
    bool PurposeTrader = false;
    bool PurposeMiner = false;
    bool PurposeStealth = false;
    bool PurposePassengerTransport = false;
    bool PurposeCourier = false;
    bool PurposeEquipmentDealer = false;
    /// Fighting strength; a group's is the sum over its ships.
    float CombatRating = 0;
    /// World units. For an AI pilot without conventional turrets, its attack thresholds are fractions of this.
    float AIMaxAttackDist = 400;
    /// Credits: the bare hull, before hull points and components.
    int BaseCost = 10000;
    bool CanFireAt = true;
    std::string ShortClassName;
    std::string Description;
    /// Physics drag of the in-sector body; top speed is engine power / drag / mass.
    float Drag = 0.5f;
    bool ExcludeFromDeliverShipMission = false;
    bool GenerateMissions = false;
    bool HasRepairFacilities = false;
    /// Multiplies the repair and recharge prices charged at such a station.
    float RepairFacilitiesCostMultiplier = 1;
    ShipHullType HullType = ShipHullType::Frigate;
    ShipType shipType = ShipType::Normal;
    bool IsArmed = false;
    /// Ships take their names from the civilian list instead of the military one.
    bool IsCivilian = false;
    /// The ship dealer shows "Freighter" in place of the hull type.
    bool IsFreighter = false;
    /// The player can fly it; pilotable units fly in the plane y = 0.
    bool IsPilottable = false;
    /// Offered by dealers, skirmish set-up, missions, seeding and random events.
    bool IsUsable = true;
    /// Open-universe seeding may build a station of this class.
    bool SeedInSandbox = true;
    Ref<Faction> Manufacturer;
    /// Physics mass of the in-sector body.
    float Mass = 1;
    /// Hull repair cost is the hull value of the missing points times this.
    float RepairCostMultiplier = 0.5f;
    /// Requisition points a faction spends to build one.
    int RpCost = 0;
    /// Multiplies the score by which computer-run factions choose this class at a ship dealer.
    float AIBuildPreferenceMultiplierFudge = 1;
    /// Credits: the purchase price; it also scales loot.
    int SaleCost = 20000;
    bool ShowInSkirmishUI = true;
    float TurnAcceleration = 90;
    /// Ids are fixed by save files and preferences.
    int UniqueID = 0;
    Ref<Unit> UnitPrefab;
    /// Construction progress a tick is this x (elapsed / ConstructionTimePerHp) / max health.
    float ConstructionRateMultiplier = 1;
    /// The series object's name is the series name.
    Ref<UnitSeries> unitSeries;
    UnitType unitType = UnitType::Ship;

    void Describe(Fields& fields) override;

    float GetMaxHealth() const { return maxHealth; }
    float GetTurnRate() const { return turnRate; }

    /// One bit for each purpose switch that is set.
    UnitPurpose GetPurposes() const;
    /// A defence turret: the station purpose is exactly Defence.
    bool IsTurret() const;
    /// A ship class without a class name.
    bool IsBarebonesShip() const;
    /// The template carries a `UnitComponentTrader`.
    bool HasComponentTrader() const;
    /// 0 without display data.
    float GetShieldRingRadius() const;
    /// Empty without display data.
    std::string GetActiveUnitClassName() const;
    /// Empty without display data.
    std::string GetUnderConstructionActiveUnitClassName() const;
    bool GetApplyThumbnailHullColor() const;
    /// Experience for a kill: half the requisition cost, rounded down.
    int GetXpValue() const;
    std::string GetClassName(bool shortName) const;
    /// "Series-Class" for a ship of a series; the series alone for a bare hull.
    std::string GetClassAndSeriesName(bool shortName) const;

    /// Credits for that many hull points, rounded half to even.
    static int CalculateHullValue(float healthPoints, const EngineEconomySettings& settings);
    /// The same at a given price of one hull point.
    static int CalculateHullValue(float healthPoints, float hullValuePerHullPoint);
    int CalculateDefaultHullValue(const EngineEconomySettings& settings) const;

    /// Draws the quantity of lootable cargo entry `lootIndex` that a destroyed unit of this class leaves, from the
    /// class's price within the entry's bounds. Where the minimum would pass the entry's maximum it is lowered to it;
    /// 0 or less means no pod.
    int DrawLootableCargoQuantity(const GameSettings& settings, int lootIndex) const;

    /// A wreck of this class carrying scrap metal; none without a scrap-metal loot entry or debris classes.
    Ref<UnitDebris> CreateDebris(EngineWQD& engine, Sector& scene, const Vec3& position);

    /// Logs what is wrong with the class and changes nothing.
    void Validate() const;

private:
    /// A debris class and the scrap it carries, from the first scrap-metal loot entry that gives one.
    struct DebrisPick {
        Ref<UnitClass> debrisClass;
        int scrapQuantity = 0;
    };

    std::optional<DebrisPick> pickDebris(const EngineWQD& engine) const;
    void validateShip() const;
    void validateBarebonesBays(const Unit& prefab) const;
    void validateActiveUnit() const;
    /// Generators, engines, capacitors and shields: all that a bare hull may carry.
    static bool isBarebonesComponent(const ComponentClass& componentClass);

    /// Empty for a bare hull.
    std::string className;
    float maxHealth = 100;
    float turnRate = 1;
};

} // namespace gatewake
