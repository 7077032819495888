#pragma once

#include "game/economy/trade/TradeType.h"
#include "game/factions/FactionTransaction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/factions/FactionType.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class AIActiveObjective;
class AIGroup;
class CargoClass;
class CargoTrader;
class EngineEconomySettings;
class EngineWQD;
class FactionAIBase;
class FactionAISettings;
class FactionAttitude;
class FactionBountyBoard;
class FactionDiscovery;
class FactionSettings;
class FactionStats;
class FactionTypeInfo;
class MissionSpec;
class Person;
class Sector;
class Unit;
class UnitClass;
class UnitScanner;

/// An owner of units, pilots and money, with a stance toward every other faction it knows. The player's faction is
/// an ordinary one without AI. Its bounty board, discovery, statistics and AI settings live beside it on its object,
/// its AI on a child.
class Faction : public Component {
public:
    /// Lowest opinion at which a faction without AI lets another faction dock.
    static constexpr float MinOpinionForOtherFactionToDock = -0.4f;
    static constexpr float WorstOpinion = -1;
    static constexpr float BestOpinion = 1;
    static constexpr float FriendlyOpinion = 0.5f;
    static constexpr float UnfriendlyOpinion = -0.5f;
    static constexpr float NeutralOpinion = 0;
    /// Engine scaled-clock seconds for which a timed net worth stays fresh.
    static constexpr float NetWorthCacheDuration = 30;
    /// World units around an attacked group within which the faction's other groups hear of the attack.
    static constexpr float NearbyGroupAttackLogDistance = 1500;
    /// Capacity of each per-type unit list.
    static constexpr int UnitsByTypeCapacity = 50;
    /// Where generated ids start.
    static constexpr int FirstGeneratedId = 100000;
    /// The most credits a transaction leaves a faction with: the largest balance a save carries.
    static constexpr std::int64_t MaxCredits = 2147483647;
    /// Stands in the scene object's name for a faction without names.
    static constexpr const char* UnnamedFaction = "Unnamed";
    /// What the screens call a faction without names.
    static constexpr const char* UnknownFactionName = "Unknown";

    /// Requisition points added to the AI's total provision.
    int AdditionalRpProvision = 0;
    /// The range from which this faction's AI pilots draw their combat efficiency.
    float MinAIUnitControllerCombatEfficiency = 0;
    float MaxAIUnitControllerCombatEfficiency = 1;
    /// Beside the faction; saved in a section of its own.
    Ref<FactionAISettings> AISettings;
    /// Set on the template; operations that record statistics skip the recording without it.
    Ref<FactionStats> Stats;
    // Personality, each 0 to 1.
    float TradeEfficiency = 0.5f;
    float Agression = 0.5f;
    float Virtue = 0.5f;
    float Greed = 0.5f;
    /// When either side of an attack has it, damage moves attitudes; such opinions drift back to neutral.
    bool DynamicFactionAttitudes = false;
    /// The faction's stations generate missions.
    bool CreateMissions = false;
    std::string Description;
    /// Destroy the faction when its last ship and station are gone.
    bool DestroyWhenNoUnits = false;
    bool IsCivilian = false;
    FactionType factionType = FactionType::None;
    std::string Name;
    float RequisitionPointMultiplier = 1;
    /// Cargo classes this faction never trades.
    std::vector<Ref<CargoClass>> RestrictedTradeGoods;
    std::string ShortName;
    bool ShouldFactionShowMissionSpecs = true;
    bool TradeIllegalGoods = false;
    /// -1 until assigned on registering.
    int UniqueId = -1;
    /// A sweep of what the faction's units see; nothing sets or reads it yet.
    Ref<gatewake::UnitScanner> UnitScanner;

    /// One of the faction's units was lost: the lost unit, the destroyer (or none) and its faction (or none).
    Event<Unit&, Unit*, Faction*> UnitLost;

    Faction();
    /// Out of line, where the attitude records are complete.
    ~Faction() override;

    void Describe(Fields& fields) override;

    // ---- Identity and registration ----

    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Deregisters from the old engine; with a new one, takes an id when it has none and registers.
    void SetEngine(EngineWQD* value);
    void GetUniqueId();
    /// From `Init` until `SafeDestroy`.
    bool IsValidInGame() const;
    bool IsPlayerFaction() const;
    /// "Unknown" when both names are empty.
    std::string GetShortNameElseLong() const;
    std::string GetLongNameElseShort() const;
    /// "Faction_{id}_{name}_{type}" and "_Player" for the player's faction.
    std::string GetSceneObjectName() const;
    std::string GetPersonalityDescription() const;

    // ---- Life cycle ----

    void Init();
    void CreateOrInitFactionAI();
    void CreateAndInitFactionAI(FactionTypeInfo& factionTypeInfo);
    /// The first faction type whose kind equals this faction's exactly; none when there is none.
    Ref<FactionTypeInfo> FindFactionTypeInfo() const;
    void CreateAISettingsIfNull();
    /// Called on every other registered faction when a faction registers.
    virtual void OnNewGameFaction(Faction& faction);
    void SafeDestroy();
    void SetSpawnTimeToCurrent();
    /// Scenario time at which the faction appeared.
    double GetSpawnTime() const { return spawnTime; }
    void SetSpawnTime(double value) { spawnTime = value; }
    void RecordStartingStats();
    std::int64_t GetStartingCredits() const { return startingCredits; }
    std::int64_t GetStartingNetWorth() const { return startingNetWorth; }

    // ---- Units, pilots and groups ----

    const std::vector<Ref<Unit>>& GetUnits() const { return units; }
    const std::vector<Ref<Person>>& GetPeople() const { return people; }
    /// Kept by the groups themselves.
    OrderedSet<Ref<AIGroup>>& GetGroups() { return groups; }
    std::vector<Ref<MissionSpec>>& GetMissionSpecs() { return missionSpecs; }
    /// Sector ids that the faction's autonomous trading, mining and passenger transport avoid.
    OrderedSet<int>& GetAutopilotExcludedSectors() { return autopilotExcludedSectors; }
    const std::vector<Ref<CargoTrader>>& GetValidTraderTargets() const { return validTraderTargets; }
    std::vector<Ref<CargoTrader>>& GetValidTraderTargets() { return validTraderTargets; }
    Ref<Person> GetLeaderPerson() const { return leaderPerson; }
    void SetLeaderPerson(Person* value);
    int GetCachedCreditsReserve() const { return cachedCreditsReserve; }
    /// Floors at 0.
    void SetCachedCreditsReserve(int value);
    void AddUnit(Unit& unit);
    void RemoveUnit(Unit& unit);
    void AddPilot(Person& pilot);
    void RemovePilot(Person& pilot);
    void ClaimUnit(Unit& unit);
    /// The faction's own list, not to be changed; null when it never owned a unit of that type.
    const std::vector<Ref<Unit>>* GetUnitsByType(UnitType type) const;
    int GetCountOfUnitType(UnitType type) const;
    /// From the per-type lists, without validity checks.
    int EstimateShipAndStationCount() const;
    int GetValidShipCount() const;
    int GetValidStationPurposeCount(StationPurpose purpose) const;
    int GetValidNonDefensiveStationCount() const;
    int GetValidShipAndStationCount() const;
    void PowerUpStations();
    /// Sees at most as many ships as the engine's shared collider buffer holds.
    Ref<Person> GetPilotNearbyToPosition(const Vec3& position, float radius) const;

    // ---- Money and worth ----

    std::int64_t GetCredits() const { return credits; }
    /// Never below 0: a negative value stores 0.
    void SetCredits(std::int64_t value);
    std::int64_t CalculateNetWorth() const;
    std::int64_t GetCachedNetWorth();
    /// Recalculates without touching the time stamp.
    void CacheNetWorth();
    bool IsNetWorthStale() const;
    void UpdateHighestEverNetWorth();
    std::int64_t GetHighestEverNetWorth() const { return highestEverNetWorth; }
    void SetHighestEverNetWorth(std::int64_t value) { highestEverNetWorth = value; }
    bool IsMinor();

    void ApplyTransaction(std::int64_t creditsValue, FactionTransactionType transactionType, Faction* otherFaction,
                          Unit* location, const CargoClass* relatedCargoClass, const UnitClass* relatedUnitClass);
    /// Newest first.
    const std::vector<FactionTransaction>& GetRecentTransactions() const { return recentTransactions; }
    void SetRecentTransactions(std::vector<FactionTransaction> value) { recentTransactions = std::move(value); }
    /// Engine scaled clock.
    float GetLastTransactionTime() const { return lastTransactionTime; }
    void RegisterNormalTradeWithFaction(Unit* tradeStation, Faction* otherFaction, float tradeValueToUs,
                                        FactionTransactionType transactionType, const CargoClass* relatedCargoClass,
                                        const UnitClass* relatedUnitClass);
    void RegisterTaxedTradeWithFaction(Unit* tradeStation, Faction* otherFaction, float tradeValueToUs,
                                       FactionTransactionType transactionType, const CargoClass* relatedCargoClass,
                                       const UnitClass* relatedUnitClass);
    void ProvideTaxFromTransaction(float transactionValue, float taxRate, Faction* otherFaction, Unit* tradeLocation);
    void ApplyTradeValueToAttitudes(Faction* otherFaction, float tradeValue);
    bool WillBuyCargoType(const CargoClass& cargoClass) const;
    bool WillTradeCargoType(const CargoClass& cargoClass) const;
    float MarkupPriceMultiplier(TradeType tradeType, float priceMultiplier) const;
    float GetMarkedUpPrice(TradeType tradeType, float price) const;
    float GetMarkedUpPriceAfterOpinionChange(TradeType tradeType, float price, const Faction* otherTrader) const;
    /// The faction's own price for the trade, or the bare price when no faction takes part.
    static float GetMarkedUpPriceOf(const Faction* faction, TradeType tradeType, float price,
                                    const Faction* otherTrader);
    float ApplyFactionOpinionToPriceMultiplier(TradeType tradeType, const Faction* otherTrader,
                                               float priceMultiplier) const;
    float GetOpinionPriceMultiplierChange(TradeType tradeType, const Faction* otherTrader,
                                          const EngineEconomySettings& settings) const;
    static float GetOpinionPriceMultiplierChange(TradeType tradeType, const EngineEconomySettings& settings,
                                                 float opinion);

    // ---- Components beside the faction ----

    Ref<FactionBountyBoard> GetBountyBoard() const { return bountyBoard; }
    /// Also points the board back at this faction.
    void SetBountyBoard(FactionBountyBoard* value);
    void FindOrCreateBountyBoard();
    /// Finds or creates it first.
    Ref<FactionDiscovery> GetDiscovery();
    void SetDiscovery(FactionDiscovery* value);
    void FindOrCreateDiscoveryIfNull();
    /// None for the player's faction and factions without AI.
    Ref<FactionAIBase> GetFactionAI() const { return factionAi; }
    void SetFactionAI(FactionAIBase* value);
    static FactionSettings& GetFactionSettings();

    // ---- Reports from other subsystems ----

    void HandleUnitAttacked(Unit& unit, Faction* sourceFaction, Unit* sourceUnit);
    void HandleDamageFromSource(float damage, Faction& sourceFaction, Unit* sourceUnit);
    void HandleLostUnit(Unit& lostUnit, Unit* attacker, Faction* attackerFaction);
    void HandleCargoStolen(Faction* thievingFaction, Unit* theivingUnit, int cargoValue);
    void OnShipScanned(Unit& scannedShip, Unit& scanningShip);
    void HandleKilledUnit(Unit& killedUnit, Unit* destroyer, Faction* sourceFaction);
    void OnGroupObjectiveTimeout(AIGroup& group, AIActiveObjective& objective);
    bool RequestDock(Unit& dockTarget, Unit* requestor);
    bool RequestDock(Unit& dockTarget, Faction* requestorFaction);
    bool RequestDockByAttitude(const Faction& faction) const;

    // ---- Attitudes ----

    /// In creation order; every walk over attitudes uses it.
    const std::vector<Ref<FactionAttitude>>& GetAttitudes() const { return attitudesList; }
    Ref<FactionAttitude> GetAttitude(const Faction& faction) const;
    bool HasAttitudeToFaction(const Faction& faction) const;
    /// 0 without an attitude.
    float GetOpinion(const Faction& faction) const;
    /// 0.5 without an attitude.
    float GetOpinionNormalized(const Faction& faction) const;
    static float NormalizeOpinion(float opinion);
    /// Neutral for none or without an attitude.
    Neutrality GetNeutralityWith(const Faction* faction) const;
    bool IsHostileTo(const Faction* faction) const;
    bool IsHostileTo(const Unit& unit) const;
    bool IsHostileTo(const Person& person) const;
    bool IsAlliedTo(const Faction* faction) const;
    static bool IsFactionHostileTo(const Faction* sourceFaction, const Faction* targetFaction);
    /// In creation order.
    std::vector<Ref<Faction>> GetFactionsWithNeutrality(Neutrality neutrality) const;
    std::vector<Ref<Faction>> GetEnemies() const;
    std::vector<Ref<Faction>> GetAllies() const;
    /// None, with an error, when there is one already or toward this faction itself.
    Ref<FactionAttitude> CreateNewAttitude(Faction& faction);
    /// None only toward this faction itself.
    Ref<FactionAttitude> GetOrCreateAttitude(Faction& faction);
    void CreateAttitudeIfNone(Faction& faction);
    /// None, with an error, toward this faction itself.
    Ref<FactionAttitude> CreateOrSetAttitude(Faction& targetFaction, float opinion, Neutrality neutrality);
    void RemoveAttitude(Faction& targetFaction);
    void CreateAttitudeWithUnitIfNeeded(Unit& unit);
    void CreateAttitudesWithFactionsInScene(Sector& sector);
    void DiscoverAllFactions();
    void SetOpinionWith(Faction& faction, float opinion);
    void SetOpinionWithTwoWay(Faction& faction, float opinion);
    void ChangeAttitudeWithoutAffectOthers(FactionAttitude& attitude, float change);
    void ChangeAttitudeWithoutAffectOthers(Faction& faction, float change);
    void ChangeAttitudeWithAffectOthers(FactionAttitude& attitude, float change, float opinionRollOverFaction);
    void ChangeAttitudeWithAffectOthers(FactionAttitude& attitude, float change);
    void ChangeAttitudeWithAffectOthers(Faction& faction, float change);
    void ChangeAttitudeWithAffectOthers(Faction& faction, float change, float opinionRollOverFaction);
    void NotifyOpinionWasChanged(Faction& sourceFaction, Faction& targetFaction, float change);
    void SetNeutralityWith(Faction& faction, Neutrality neutrality);
    void SyncNeutralityIfAttitudeExists(Faction& faction);

    // ---- Damage, war and peace ----

    void UpdateRecentDamageReceived();
    void UpdateHostilities();
    void DissipateRecentDamageReceived(FactionAttitude& attitude);
    void ClampRecentDamageReceived(FactionAttitude& attitude);
    float GetRecentAttacksThreshold(float opinion) const;
    void SetHostileIfRecentAttackThresholdBreach(Faction& sourceFaction);
    void SetHostileIfRecentAttackThresholdBreach(Faction& sourceFaction, FactionAttitude& attitude);
    /// `delayBeforeHostilities` only passes on to allies drawn in.
    bool SetAsHostileTo(Faction& faction, float delayBeforeHostilities, bool permanentWar, bool makeAlliesHostile);
    void SetAsHostileToTwoWay(Faction& faction);
    void SetAsHostileToTwoWay(Faction& faction, float delayBeforeHostilities, bool permanentWar);
    void SetAsNeutralWith(Faction& faction);
    void MakePeace(Faction& otherFaction);
    static void MakePeace(Faction& faction1, Faction& faction2);
    void OnMadeHostileTo(Faction& faction, FactionAttitude& attitude);
    void OnMadePeaceWith(Faction& faction, FactionAttitude& attitude);
    void UndockAllShipsOfFaction(Faction& faction);
    /// Seconds.
    float GetHostilityCoolDownTime(float currentOpinion) const;
    void UpdateHostilityCoolDownTime(FactionAttitude& attitude, float currentOpinion);

    // ---- Generated names ----

    int GetGeneratedNameIndex() const { return generatedNameIndex; }
    /// Frees the previous base name and reserves the new one.
    void SetGeneratedNameIndex(int value);
    int GetGeneratedSuffixIndex() const { return generatedSuffixIndex; }
    void SetGeneratedSuffixIndex(int value) { generatedSuffixIndex = value; }
    bool HasGeneratedName() const { return hasGeneratedName; }
    void SetHasGeneratedName(bool value) { hasGeneratedName = value; }
    void UpdateGeneratedName();

    /// Between games.
    static void ResetIdCounter();

private:
    /// At and above this net worth a faction is not minor.
    static constexpr std::int64_t minorFactionMinNetWorth = 2500000;
    static constexpr int attitudesCapacity = 10;

    void Awake() override;
    /// The diplomacy clock.
    void Update() override;

    bool ownsUnit(const Unit& unit) const;
    /// A pilot of this faction near the thief says so.
    void complainAboutStolenCargo(Unit& thief);
    /// Whether a breach of the damage threshold may turn into war: the AI's say, when there is one.
    bool mayDeclareWarOn(const Faction& sourceFaction) const;
    /// Every ally not allied to the enemy declares war on it, one way.
    void drawAlliesIntoWarWith(Faction& enemy, float delayBeforeHostilities);
    static int creditsReserveOf(const Unit& unit);
    /// Owned units that are valid, not destroyed and match.
    int countValidUnits(const std::function<bool(const Unit&)>& matches) const;

    /// The next candidate for a generated id; starts at `FirstGeneratedId` and only grows. Reset between games.
    static int IdCounter;
    Ref<Person> leaderPerson;
    /// Sum of the owned units' `AICreditsReserve`, never below 0.
    int cachedCreditsReserve = 0;
    Ref<FactionDiscovery> factionDiscovery;
    std::vector<Ref<CargoTrader>> validTraderTargets;
    std::int64_t highestEverNetWorth = 0;
    double spawnTime = 0;
    std::int64_t startingCredits = 0;
    std::int64_t startingNetWorth = 0;
    OrderedSet<int> autopilotExcludedSectors;
    /// Engine scaled clock; 0 means never.
    float lastCachedNetWorthTime = 0;
    std::int64_t cachedNetWorth = 0;
    Ref<FactionBountyBoard> bountyBoard;
    float lastTransactionTime = 0;
    std::vector<FactionTransaction> recentTransactions;
    std::int64_t credits = 10000;
    /// By the target's `UniqueId`; holds the same records as `attitudesList`.
    OrderedMap<int, std::unique_ptr<FactionAttitude>> attitudes;
    std::vector<Ref<FactionAttitude>> attitudesList;
    Ref<EngineWQD> engine;
    Ref<FactionAIBase> factionAi;
    OrderedSet<Ref<AIGroup>> groups;
    std::vector<Ref<MissionSpec>> missionSpecs;
    /// Engine scaled clock of the next diplomacy check.
    float nextRecentAttacksChkTime = 0;
    std::vector<Ref<Unit>> units;
    OrderedMap<UnitType, std::vector<Ref<Unit>>> unitsByType;
    std::vector<Ref<Person>> people;
    int generatedNameIndex = -1;
    int generatedSuffixIndex = -1;
    bool hasGeneratedName = false;
};

} // namespace gatewake
