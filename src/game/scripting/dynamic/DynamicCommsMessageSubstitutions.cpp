/*
 * Turns a welcome template into the text the player reads by replacing two tokens. The tokens come
 * from the game settings when these are present and from built-in defaults otherwise.
 */
#include "game/scripting/dynamic/DynamicCommsMessageSubstitutions.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/scripting/dynamic/DynamicCommsParties.h"
#include "game/scripting/dynamic/DynamicCommsSettings.h"
#include "game/universe/persons/Person.h"

#include <string_view>

namespace gatewake {

namespace {

void replaceAll(std::string& text, std::string_view token, std::string_view replacement) {
    // An empty token matches at every position, so the loop below would never end.
    if (token.empty())
        return;
    // The search resumes behind the inserted text, so a replacement that contains the token is not
    // expanded again.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
        text.replace(at, token.size(), replacement);
}

// The result is a plain pointer that holds nothing alive: the game settings must keep the object
// while the caller uses it.
const DynamicCommsSubstitutionSettings* configuredTokens() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<DynamicCommsSettings> settings = engine ? engine->GetGameSettings().dynamicCommsSettings : nullptr;
    return settings ? settings->dynamicCommsSubstitutionSettings.Get() : nullptr;
}

} // namespace

std::string DynamicCommsMessageSubstitutions::Substitute(std::string message, const Person* playerPilot,
                                                         const Faction& aiFaction) {
    const DynamicCommsSubstitutionSettings* tokens = configuredTokens();
    const bool speaksForOneShip = DynamicCommsParties::SpeaksForOneShip(aiFaction);
    replaceAll(message, tokens ? tokens->WeOrI : DynamicCommsSubstitutionSettings::DefaultWeOrI,
               speaksForOneShip ? "I" : "We");
    // Done last, so a player name that happens to contain the "we or I" token is left as it is.
    // Without a pilot the token is simply removed.
    replaceAll(message, tokens ? tokens->PlayerName : DynamicCommsSubstitutionSettings::DefaultPlayerName,
               playerPilot ? std::string_view(playerPilot->Name) : std::string_view());
    return message;
}

} // namespace gatewake
