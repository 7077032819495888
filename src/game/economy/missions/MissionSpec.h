#pragma once

#include "game/economy/missions/MissionSpecType.h"
#include "platform/scene/Component.h"

#include <optional>

#include <string>

namespace gatewake {

class EngineWQD;
class Faction;
class Mission;
class MissionData;
class Unit;

/// A mission offered at a station, until someone accepts it. Kinds of offer derive from it and make their own
/// running mission.
class MissionSpec : public Component {
public:
    /// Scenario time; saved, but no rule sets or tests it, so offers never expire by time.
    double ExpiryTime = 0;
    /// Its `MissionPrefab` becomes the running mission.
    Ref<MissionData> MissionDataPrefab;

    void Describe(Fields& fields) override;

    // Hooks of the kinds of offer.

    /// Has a station and a faction.
    virtual bool IsValid() const;
    virtual int CalculateProfitCredits(float profitability) const;
    virtual int CalculateRewardCredits(float profitability) const;
    /// Enables the offer screen's accept button.
    virtual bool CanAcceptMission() const { return true; }
    virtual std::string CalculateBrief() const = 0;
    virtual std::string CalculateMissionSpecTitle() const = 0;
    virtual float CalculateCompletionOpinionChange() const;
    virtual float CalculateFailureOpinionChange() const { return 0; }
    /// When the offer becomes the selected item of the offer screen.
    virtual void OnDisplayedToPlayer() {}
    virtual MissionSpecType GetSpecType() const = 0;
    /// False when the reward cannot be worked out, so that no offer with an undefined reward stays at a station.
    virtual bool CanPriceReward() const { return true; }

    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Deregisters from the old engine; with a new one, takes an id when it has none and registers.
    void SetEngine(EngineWQD* value);
    Ref<Unit> GetUnit() const { return unit; }
    /// Moves the offer between stations in the engine's per-station index, and re-parents it.
    void SetUnit(Unit* value);
    Ref<Faction> GetFaction() const { return faction; }
    /// Moves the offer between factions' lists, and re-parents it.
    void SetFaction(Faction* value);
    /// Once only.
    void Init();
    int GetRewardCredits() const { return rewardCredits; }
    void SetRewardCredits(int value) { rewardCredits = value; }
    int GetProfitCredits() const { return profitCredits; }
    void SetProfitCredits(int value) { profitCredits = value; }
    int GetUniqueId() const { return uniqueId; }
    void SetUniqueId(int value) { uniqueId = value; }
    bool WaitTimeExpired() const;
    /// Accepts the offer; none when it cannot be made.
    Ref<Mission> CreateMission(Faction& factionTakingOnMission);
    void SafeDestroy();
    /// Leaves the per-station index, the faction's list and the registry.
    void Cleanup();
    /// "{type}: {id}".
    std::string GetSceneObjectName() const;
    /// Between games.
    static void ResetIdCounter();

protected:
    /// Each kind makes its running mission from its template.
    virtual Ref<Mission> createMission() { return nullptr; }

private:
    void OnDestroy() override;
    void reparent();

    /// The next candidate for a generated id; starts at 0 and only grows. Reset between games.
    static int IdCounter;

    Ref<Faction> faction;
    Ref<EngineWQD> engine;
    bool hasInit = false;
    /// Credits: the offer's worth to the giver; equals the reward in every kind.
    int profitCredits = 0;
    /// Credits paid to the player on success.
    int rewardCredits = 0;
    /// -1 until assigned.
    int uniqueId = -1;
    Ref<Unit> unit;
};

} // namespace gatewake
