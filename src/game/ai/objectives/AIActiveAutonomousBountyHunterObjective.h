#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

#include <limits>
#include <optional>
#include <vector>

namespace gatewake {

class AutonomousBountyHunterObjective;
class FactionBountyItem;
class Person;

/// Hunts pilots with a price on their heads: picks the best-paying reachable quarry from the bounty boards, keeps
/// its faction hostile to the quarry's, and heads home to dock while it has none. It never completes.
class AIActiveAutonomousBountyHunterObjective : public AIActiveObjective {
public:
    /// Another faction's board is read only while the hunter's faction thinks better of it than this.
    static constexpr float MinOpinionWithBountySource = -0.3f;
    /// A pilot is quarry only while the hunter's faction thinks worse of the pilot's faction than this.
    static constexpr float MaxOpinionWithTarget = 0.3f;
    /// A bounty must score above this to be taken.
    static constexpr float MinTargetScore = -3;
    /// Game seconds between searches while nobody is hunted.
    static constexpr float FindTargetInterval = 10;
    /// A reward of this many credits or more counts in full.
    static constexpr float BountySaturation = 100000;
    /// Points a full reward is worth to a faction of full greed.
    static constexpr float MaxBountyPoints = 10;
    /// Extra score for the quarry's ship in the pilots' target choice.
    static constexpr float TargetPilotPriority = 20;

    /// The definition being run.
    Ref<AutonomousBountyHunterObjective> GetAutonomousBountyHunterObjective() const;

    /// Saved as the pilot's id; the faction AI reads it.
    Ref<Person> GetTargetPilot() const { return targetPilot; }
    void SetTargetPilot(Person* value);

    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) override;

    void FindTargetAndSetTime();
    /// The wanted person of the best bounty over every readable board; none when no bounty scores above the least.
    Ref<Person> FindTarget() const;
    bool IsTargetPilotValid(const Person* pilot) const;
    /// None when the wanted person's sector cannot be reached from the group's, so that the bounty is passed over.
    std::optional<float> GetBountyScore(const FactionBountyItem& item) const;

protected:
    void onInit() override;
    void update(float elapsedTime) override;
    void resetTargetPosition() override;

private:
    void dropTargetPilotWhenInvalid();
    void keepHostileToTargetPilotFaction();

    Ref<Person> targetPilot;
    /// Game time of the last search.
    float lastFindTargetTime = std::numeric_limits<float>::lowest();
};

} // namespace gatewake
