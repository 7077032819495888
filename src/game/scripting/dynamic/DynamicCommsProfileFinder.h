#pragma once

#include "game/factions/diplomacy/Neutrality.h"
#include "game/scripting/dynamic/DynamicCommsSettings.h"
#include "platform/core/Ref.h"

#include <span>

namespace gatewake {

class Faction;

/// Chooses the welcome texts that fit how an AI faction stands with the player's faction.
class DynamicCommsProfileFinder {
public:
    /// The best scoring profile, the earliest among equals; none for an empty list.
    static Ref<DynamicCommsProfile> GetProfile(const Faction& playerFaction, const Faction& aiFaction,
                                               std::span<const Ref<DynamicCommsProfile>> profiles);
    /// The AI faction's neutrality toward the player's faction.
    static Neutrality GetDynamicCommsNeutrality(const Faction& playerFaction, const Faction& aiFaction);
    /// The AI faction's opinion of the player's faction, in three bands.
    static DynamicCommsProfileOpinion GetDynamicCommsOpinion(const Faction& playerFaction, const Faction& aiFaction);
    static Ref<DynamicCommsProfile> GetBestProfile(std::span<const Ref<DynamicCommsProfile>> profiles,
                                                   Neutrality neutrality, DynamicCommsProfileOpinion opinion);

private:
    static constexpr float FriendlyOpinion = 0.5f;
    static constexpr float UnfriendlyOpinion = -0.5f;
    /// A profile's score for each of its two keys: an exact match, or a Neutral key that fits anything a little.
    static constexpr int ExactMatchScore = 20;
    static constexpr int NeutralMatchScore = 5;
};

} // namespace gatewake
