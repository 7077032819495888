/*
 * Picks the comms profile that best fits how an AI faction stands with the player. Two traits are
 * derived first, neutrality and an opinion band, and each profile is then scored on both; the
 * highest sum wins.
 */
#include "game/scripting/dynamic/DynamicCommsProfileFinder.h"

#include "game/factions/Faction.h"

namespace gatewake {

namespace {

template <class Key>
int scoreOf(Key profileKey, Key wanted, Key neutralKey, int exactScore, int neutralScore) {
    // The exact match is tested first, so a neutral key earns the full score when neutral is what
    // is wanted. With Friendly wanted, a Friendly profile gets `exactScore`, a Neutral one
    // `neutralScore` and an Unfriendly one 0.
    if (profileKey == wanted)
        return exactScore;
    return profileKey == neutralKey ? neutralScore : 0;
}

} // namespace

Ref<DynamicCommsProfile> DynamicCommsProfileFinder::GetProfile(const Faction& playerFaction, const Faction& aiFaction,
                                                               std::span<const Ref<DynamicCommsProfile>> profiles) {
    return GetBestProfile(profiles, GetDynamicCommsNeutrality(playerFaction, aiFaction),
                          GetDynamicCommsOpinion(playerFaction, aiFaction));
}

Neutrality DynamicCommsProfileFinder::GetDynamicCommsNeutrality(const Faction& playerFaction,
                                                                const Faction& aiFaction) {
    return aiFaction.GetNeutralityWith(&playerFaction);
}

DynamicCommsProfileOpinion DynamicCommsProfileFinder::GetDynamicCommsOpinion(const Faction& playerFaction,
                                                                             const Faction& aiFaction) {
    // The AI faction's opinion of the player, not the reverse. Both limits are inclusive, so a
    // value equal to `FriendlyOpinion` is already friendly.
    const float opinion = aiFaction.GetOpinion(playerFaction);
    if (opinion >= FriendlyOpinion)
        return DynamicCommsProfileOpinion::Friendly;
    if (opinion <= UnfriendlyOpinion)
        return DynamicCommsProfileOpinion::Unfriendly;
    return DynamicCommsProfileOpinion::Neutral;
}

Ref<DynamicCommsProfile> DynamicCommsProfileFinder::GetBestProfile(std::span<const Ref<DynamicCommsProfile>> profiles,
                                                                   Neutrality neutrality,
                                                                   DynamicCommsProfileOpinion opinion) {
    Ref<DynamicCommsProfile> best;
    int bestScore = 0;
    for (const Ref<DynamicCommsProfile>& profile : profiles) {
        if (!profile)
            continue;
        const int score =
            scoreOf(profile->neutrality, neutrality, Neutrality::Neutral, ExactMatchScore, NeutralMatchScore) +
            scoreOf(profile->Opinion, opinion, DynamicCommsProfileOpinion::Neutral, ExactMatchScore, NeutralMatchScore);
        // The first profile present is taken even at a score of 0, so the result is none only when
        // the list holds no profile. Later ones need a strictly higher score, so list order
        // settles ties: scores of 0, 3 and 3 select the second.
        if (!best || score > bestScore) {
            best = profile;
            bestScore = score;
        }
    }
    return best;
}

} // namespace gatewake
