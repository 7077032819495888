#pragma once

#include "game/factions/diplomacy/Neutrality.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace gatewake {

class Faction;

/// One faction's one-way stance toward another: neutrality, opinion and the recent damage that may lead to war. The
/// faction that holds it owns it.
class FactionAttitude : public Object {
public:
    static constexpr float WorstOpinion = -1;
    static constexpr float BestOpinion = 1;

    /// Scenario time at which a hostility ends by itself.
    double HostilityEndTime = 0;
    Neutrality neutrality = Neutrality::Neutral;
    /// Damage never leads to war with the target.
    bool PermanentPeace = false;
    /// A hostility with the target never ends by itself: permanent war.
    bool RestrictHostilityTimeout = false;
    Ref<Faction> TargetFaction;

    /// -1 to 1.
    float GetOpinion() const { return opinion; }
    /// Clamps, and records no time; save loading and assisted-damage reactions use it.
    void SetOpinion(float value);
    /// Clamps; stores and stamps the engine's scaled clock only when the value changes. Every other change of an
    /// opinion goes through here.
    void SetOpinionAndRecordTimeOfChange(float newOpinion);
    /// Engine scaled clock.
    float GetTimeOfLastOpinionChange() const { return timeOfLastOpinionChange; }
    void SetTimeOfLastOpinionChange(float value) { timeOfLastOpinionChange = value; }
    bool IsHostile() const { return neutrality == Neutrality::Hostile; }
    float GetRecentDamageReceived() const { return recentDamageReceived; }
    /// Floors at 0.
    void SetRecentDamageReceived(float value);
    /// Engine scaled clock.
    float GetTimeOfLastDamageReceived() const { return timeOfLastDamageReceived; }
    void SetTimeOfLastDamageReceived(float value) { timeOfLastDamageReceived = value; }
    float GetLastAttackOpinionChangeRecentAttacks() const { return lastAttackOpinionChangeRecentAttacks; }
    void SetLastAttackOpinionChangeRecentAttacks(float value) { lastAttackOpinionChangeRecentAttacks = value; }
    /// The damage read from a save, which does not store what the last check saw: it counts as seen, so that the next
    /// check neither lowers the opinion for it again nor takes it for a new breach.
    void RestoreRecentDamageReceived(float value);

    static float ClampOpinion(float value);

private:
    /// The accumulated damage seen at the previous diplomacy check.
    float lastAttackOpinionChangeRecentAttacks = 0;
    float opinion = 0;
    /// 0 to `FactionSettings.MaxRecentAttackAmount`.
    float recentDamageReceived = 0;
    float timeOfLastDamageReceived = 0;
    float timeOfLastOpinionChange = 0;
};

} // namespace gatewake
