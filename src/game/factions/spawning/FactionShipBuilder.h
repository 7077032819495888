#pragma once

#include "game/util/collections/IWeighted.h"
#include "platform/core/Ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace gatewake {

class Faction;
class FactionAIBase;
class FactionAIBuildOrder;
class FactionShipBuildSettings;
class Sector;
class Unit;
class UnitClass;
class UnitShipTrader;
struct UnitShipTraderItem;

/// One ship a faction could buy: the dealer, the station that sells and docks it, the class and its score.
struct FactionAIShipBuilderLocation : IWeighted {
    Ref<UnitShipTrader> ShipTrader;
    Ref<Unit> BuildLocation;
    Ref<UnitClass> unitClass;
    float Weight = 0;

    float GetWeight() const override { return Weight; }
};

/// A ship class with a weight, for lists that designers fill; the builder does not consult it.
struct FactionBuildUnitType : IWeighted {
    Ref<UnitClass> unitClass;
    float Weight = 0;

    float GetWeight() const override { return Weight; }
    void SetWeight(float value) { Weight = value; }
};

/// Buys the ships of one faction AI from ship dealers, its own or those of factions that let it dock: it keeps one
/// pending purchase, carries it out when credits and requisition points allow, places the new ship at the selling
/// station and books the payment. Nothing of it is saved: the pending order is found again after a load.
class FactionShipBuilder {
public:
    /// Jumps from the home sector within which a faction without fixed build sectors buys ships.
    static constexpr int MaxBuildDistFromHomeScene = 2;
    /// Scenario seconds after which a pending order that could not be carried out is dropped.
    static constexpr double TimeoutBuildSeconds = 5000;
    /// Chance that a ship bought during seeding starts docked in the seller's hangar.
    static constexpr float SeedDockInHangarChance = 0.25f;
    /// Sale cost at and below which a ship counts as smallest, and the range above it to the largest.
    static constexpr float ApproximateSizeMinCost = 30000;
    static constexpr float ApproximateSizeCostRange = 400000;

    FactionShipBuilder();
    explicit FactionShipBuilder(FactionAIBase* factionAI);
    ~FactionShipBuilder();

    Ref<FactionAIBase> GetFactionAI() const { return factionAI; }
    void SetFactionAI(FactionAIBase* value);
    /// The AI's faction; none without an AI.
    Ref<Faction> GetFaction() const;
    /// The pending purchase, or null.
    FactionAIBuildOrder* NextBuildOrder() const { return nextBuildOrder.get(); }
    void SetNextBuildOrder(std::unique_ptr<FactionAIBuildOrder> value);
    /// A pending order with a class is set.
    bool IsBuilding() const;
    const std::optional<FactionAIShipBuilderLocation>& GetBestBuildItem() const { return bestBuildItem; }

    /// True when at least one ship was built.
    bool BuildShips(bool isSeeding, float rpMultiplier, std::optional<int> buildCap);
    /// The AI has a home sector and its faction type is below its ship cap.
    bool CanBuildShips() const;
    bool ShipCountWithinCapacity() const;
    std::optional<FactionAIShipBuilderLocation> FindBestBuildItem(int availableRp);
    /// Keeps a pending order with a class; else orders the best item, unless a single-ship faction owns a ship.
    void UpdateNextBuildOrder();
    /// A new order for the best item; null without one.
    std::unique_ptr<FactionAIBuildOrder> GetNextBuildOrder() const;
    bool CanBuildNextBuildOrder(int availableRp) const;
    /// Valid for the faction, and affordable unless the faction already owns a ship or station.
    bool IsBuildOrderValid(const FactionAIBuildOrder* buildOrder, int availableRp) const;
    bool IsBuildOrderTimedOut() const;
    /// A pending order exists and is affordable.
    bool CanBuild(int availableRp) const;
    bool IsBuildOrderAffordable(const FactionAIBuildOrder& buildOrder, int availableRp) const;
    /// The points, and the credits above the faction's reserve.
    bool IsAffordable(int creditsCost, int rpCost, int availableRp) const;
    void ExecuteBuildOrder(bool isSeeding, const FactionAIBuildOrder* buildOrder);
    Ref<Unit> CreateUnitFromBuildOrder(const FactionAIBuildOrder& buildOrder, bool isSeeding);
    Ref<Unit> CreateUnit(const UnitClass& unitClass, Unit& spawnDock, bool isSeeding);
    /// During a new game only the credits change; otherwise a taxed trade at a foreign station or a transaction at
    /// the faction's own.
    void ApplyBuildOrderTransaction(bool isNewGame, const FactionAIBuildOrder& buildOrder);
    /// The AI's fixed sectors, or the home sector and those within two jumps, breadth first.
    std::vector<Ref<Sector>> GetBuildSectors() const;
    bool CanBuildAtDockOwnedBy(const Faction* dockFaction) const;
    bool CanBuildAtForeignDock(const Faction& dockFaction) const;
    bool ShipTraderSellsValidShip(const UnitShipTrader& shipTrader) const;
    bool IsShipItemValid(const UnitShipTraderItem& item) const;
    bool ItemHasValidPurpose(const UnitShipTraderItem& item) const;
    bool ItemIsValidCombatRating(const UnitShipTraderItem& item) const;
    bool ItemHasCorrectStealthPurpose(const UnitShipTraderItem& item) const;
    /// A scavenger collects with a tractor beam, so it buys only a class that carries one; others take any.
    bool ItemCanDoTheFactionsWork(const UnitShipTraderItem& item) const;
    /// The class's template has a tractor beam bay.
    static bool CarriesTractorBeam(const UnitClass& unitClass);
    /// The seller's marked-up price of the class to this faction.
    int GetCreditsCostOfUnit(const Faction* sellingFaction, const UnitClass& unitClass) const;
    float GetShipPreference(const Sector& scene, const Faction* dockFaction, const UnitShipTraderItem& item,
                            const FactionShipBuildSettings& shipBuildSettings) const;
    /// 0 at a sale cost of 30,000 or less, 1 at 430,000 or more.
    static float GetApproximateUnitSize(const UnitShipTraderItem& item);
    /// Between one and two of the dock's shield-ring radii from it, at a free spot, facing away from the centre.
    static void PositionSeedUnitRandomlyAroundDock(Unit& spawnDock, Unit& unit);
    /// At the dock's undock point.
    static void OnFailedToSpawnAtHangar(Unit& spawnDock, Unit& unit);

private:
    Ref<FactionAIBase> factionAI;
    std::optional<FactionAIShipBuilderLocation> bestBuildItem;
    std::unique_ptr<FactionAIBuildOrder> nextBuildOrder;
};

} // namespace gatewake
