/*
 * Picks the welcome text for the AI faction that owns the current conversation. GetMessage gathers
 * the settings and both factions, lets DynamicCommsProfileFinder choose a profile from the first
 * or the repeat list, then draws one of its messages and has the placeholders filled in. Without
 * settings, either faction or a text, it returns an empty string.
 */
#include "game/scripting/dynamic/DynamicCommsWelcomeMessageCalculator.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/dynamic/DynamicCommsMessageSubstitutions.h"
#include "game/scripting/dynamic/DynamicCommsProfileFinder.h"
#include "game/scripting/dynamic/DynamicCommsSettings.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/util/collections/CollectionExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(DynamicCommsWelcomeMessageCalculator);

std::string DynamicCommsWelcomeMessageCalculator::GetMessage(ICommsController& commsController) const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<DynamicCommsSettings> settings = engine ? engine->GetGameSettings().dynamicCommsSettings : nullptr;
    const Ref<ICommsHandler> handler = commsController.GetCommsHandler();
    const Ref<Faction> aiFaction = handler ? handler->GetOwnerFaction() : nullptr;
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    if (!settings || !aiFaction || !playerFaction)
        return {};
    // A count of 0 or 1 still gets the first welcome; from 2 on, the repeat list is used.
    const bool justOpened = commsController.GetNumStagesShownFromCommsHandler() <= 1;
    const Ref<DynamicCommsProfile> profile = DynamicCommsProfileFinder::GetProfile(
        *playerFaction, *aiFaction,
        justOpened ? settings->WelcomeMessageProfiles : settings->RepeatWelcomeMessageProfiles);
    // A profile list or a profile without texts is a gap in the settings: the stage shows no welcome, only its
    // replies.
    if (!profile || profile->Messages.empty())
        return {};
    // The engine is known to be set here, because playerFaction could not have been found without
    // it. A missing player or pilot does not stop the welcome: Substitute then gets a null person.
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Person> playerPilot = player ? player->GetPerson() : nullptr;
    return DynamicCommsMessageSubstitutions::Substitute(CollectionExtensions::GetRandom(profile->Messages),
                                                        playerPilot.Get(), *aiFaction);
}

} // namespace gatewake
