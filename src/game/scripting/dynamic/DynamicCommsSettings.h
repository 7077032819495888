#pragma once

#include "game/factions/diplomacy/Neutrality.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// How a faction's opinion of the player reads in a welcome: Friendly at 0.5 or more, Unfriendly at -0.5 or less.
enum class DynamicCommsProfileOpinion : int {
    Neutral = 0,
    Friendly = 1,
    Unfriendly = 2,
};

/// The welcome texts for one pair of neutrality and opinion.
class DynamicCommsProfile : public Component {
public:
    Neutrality neutrality = Neutrality::Neutral;
    DynamicCommsProfileOpinion Opinion = DynamicCommsProfileOpinion::Neutral;
    /// One is picked at random; may hold the placeholder tokens.
    std::vector<std::string> Messages;

    void Describe(Fields& fields) override;
};

/// The placeholder tokens of welcome texts.
class DynamicCommsSubstitutionSettings : public Component {
public:
    static constexpr std::string_view DefaultPlayerName = "#PlayerName#";
    static constexpr std::string_view DefaultWeOrI = "#WeOrI#";

    /// Becomes the player's name.
    std::string PlayerName{DefaultPlayerName};
    /// Becomes "I" for a faction that flies single ships, "We" for the others.
    std::string WeOrI{DefaultWeOrI};

    void Describe(Fields& fields) override;
};

/// What the faction pilots say when hailed, in the game settings.
class DynamicCommsSettings : public Component {
public:
    Ref<DynamicCommsSubstitutionSettings> dynamicCommsSubstitutionSettings;
    /// When a conversation opens.
    std::vector<Ref<DynamicCommsProfile>> WelcomeMessageProfiles;
    /// When a conversation comes back to its first stage.
    std::vector<Ref<DynamicCommsProfile>> RepeatWelcomeMessageProfiles;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
