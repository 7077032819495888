/*
 * Checks the content that the AI depends on rather than how the AI behaves. Before each test the
 * fixture starts a first flight; the tests then follow references from `engine` and load templates
 * under Prefabs/WorldData. One test covers the groups, the pilots and their settings, the other
 * the lines that pilots speak. A broken link in the content shows up here as a null reference, or
 * as a list that is too short.
 */
#include "game/engine/RunningWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerCombatSettings.h"
#include "game/ai/pilots/AIUnitControllerCountermeasureSettings.h"
#include "game/ai/pilots/AIUnitControllerSettings.h"
#include "game/ai/pilots/TurretControllerSpawner.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "platform/content/Resources.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The events that the game raises on pilots; the other two have no lines.
const std::vector<std::string> RaisedEvents{"AttackTargetIsDockedEvent",
                                            "AttackedByUnfriendly",
                                            "AttackedByNeutral",
                                            "AttackedByFriendly",
                                            "CargoBayFull",
                                            "Destroyed",
                                            "DestroyedTarget",
                                            "GotTarget",
                                            "HullDamage",
                                            "Intercepting",
                                            "LostTargetCloaked",
                                            "MissileLock",
                                            "PlayerStartDestroyMission",
                                            "ShieldsDown",
                                            "TakeDamage",
                                            "CargoStolenByOther",
                                            "CrashedIntoNpcShip"};

/// The AI's parts of the game's own engine and settings, in a running first flight.
class AIContent : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        // A fatal assertion inside a helper returns only from that helper. The macro carries the
        // failure on to SetUp, and googletest then skips the test body, which would otherwise read
        // parts of an engine that did not start.
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
    }
};

TEST_F(AIContent, TheEngineHasItsAIPartsEveryGroupAndPilotTemplateAndThePilotsSettings) {
    EXPECT_TRUE(engine->FleetController);
    EXPECT_TRUE(engine->playerAutopilotCachedGroupController);
    EXPECT_TRUE(engine->turretControllerSpawner);
    // Fatal, because the checks after the loop read `Settings` of two of these templates.
    for (const Ref<AIGroup>& group :
         {engine->TurretGroupPrefab, engine->GenericGroupPrefab, engine->WingmenGroupTemplate})
        ASSERT_TRUE(group && group->Settings);
    // A turret's group goes with its pilot; a fleet outlives its ships.
    EXPECT_TRUE(engine->TurretGroupPrefab->Settings->DestroyWhenNoPilots);
    EXPECT_FALSE(engine->WingmenGroupTemplate->Settings->DestroyWhenNoPilots);
    for (const Ref<AIUnitController>& pilot : {engine->TurretControllerPrefab, engine->GenericPilotPrefab,
                                               engine->AggressorPilotPrefab, engine->WingmenPilotTemplate}) {
        ASSERT_TRUE(pilot);
        // The Person carries the `dialogProfile` that the next test follows to the pilot's lines.
        EXPECT_TRUE(pilot->GetGameObject().GetComponent<Person>()) << pilot->GetGameObject().GetName();
    }
    // On an empty folder this loop would check nothing and pass; the Raiders template, required
    // below from the same folder, rules that out.
    for (const Ref<AIGroup>& group : Resources::LoadAll<AIGroup>("Prefabs/WorldData/AIGroups"))
        EXPECT_TRUE(group->Settings) << group->GetGameObject().GetName();
    // Raiders must go after unarmed ships, which score at most 12.5 against the usual threshold of 13.
    const Ref<AIGroup> raiders = Resources::Load<AIGroup>("Prefabs/WorldData/AIGroups/Raiders");
    ASSERT_TRUE(raiders);
    // The tolerance accepts values between 0.7499 and 0.7501, so a group at an aggression of 0.5
    // fails.
    EXPECT_NEAR(raiders->GetAggression(), 0.75f, 1e-4f);
    // Pilots read their decoy tuning through this chain, and have none without it.
    const Ref<AIUnitControllerSettings> settings = engine->GetGameSettings().AiUnitControllerSettings;
    // The first two links are fatal since the next line goes through both; the last link is only
    // tested for being there.
    ASSERT_TRUE(settings && settings->CombatSettings);
    EXPECT_TRUE(settings->CombatSettings->CountermeasureSettings);
}

// Walks from each Person to its profile and from there to a handler for each raised event. With at
// least 5 people and 17 events, that makes 85 handlers or more.
TEST_F(AIContent, EveryPilotTemplateSpeaksALoadedProfileWithLinesForEveryRaisedEvent) {
    const Ref<EngineDialogEvents> events = engine->DialogEvents;
    ASSERT_TRUE(events);
    std::vector<Ref<Person>> people = Resources::LoadAll<Person>("Prefabs/WorldData/People");
    // The turret's Person sits on the engine's controller prefab, so it is added by hand to those
    // of the folder.
    people.push_back(engine->TurretControllerPrefab->GetGameObject().GetComponent<Person>());
    // One entry is the turret's, so 5 means that the folder gave at least four. Without this, an
    // empty folder would leave a single pilot to check.
    ASSERT_GE(people.size(), 5u);
    for (const Ref<Person>& person : people) {
        const std::string name = person->GetGameObject().GetName();
        ASSERT_TRUE(person->dialogProfile) << name;
        // Looked up by id through the engine rather than taken from the template, so a profile
        // that the template refers to but the engine does not know fails here.
        const Ref<DialogProfile> profile = engine->GetDialogProfileById(person->dialogProfile->GetUniqueId());
        ASSERT_TRUE(profile) << name;
        for (const std::string& eventName : RaisedEvents) {
            // A name in `RaisedEvents` that the content does not have fails the test instead of
            // being skipped.
            const Ref<DialogEvent> event = events->GetByName(eventName);
            ASSERT_TRUE(event) << eventName;
            const DialogEventHandler* handler = profile->GetDialogEventHandler(*event);
            ASSERT_TRUE(handler) << name << " " << eventName;
            EXPECT_GE(handler->Messages.size(), 2u) << name << " " << eventName;
        }
    }
}

} // namespace
} // namespace gatewake
