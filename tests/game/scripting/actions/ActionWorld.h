/*
 * Starts a world from test content and gives tests short ways into it: run a named action, find a
 * scene object, find a faction. SetUp mounts the content before the base set-up, then starts the
 * scenario and last fits out the interface, which needs the running engine. The lookups record a
 * failure and return null without stopping the test, so a caller that dereferences a result relies
 * on the name being there.
 */
#pragma once

#include "game/engine/RunningWorld.h"

#include "game/engine/interface/headless/HeadlessDialogController.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/factions/Faction.h"
#include "game/scripting/actions/EngineAction.h"
#include "game/universe/persons/SpeechModel.h"
#include "platform/core/Format.h"

#include <string_view>

namespace gatewake {

/// Kept clear of the ids of the game's own scenarios.
inline constexpr int ActionWorldId = 4310;

/// The world of tests/content/Actions, started as the game starts any scenario, behind the headless HUD with a speech
/// box of its own.
class ActionWorld : public RunningWorld {
protected:
    void SetUp() override {
        MountTestContent("Actions");
        RunningWorld::SetUp();
        start();
    }

    void start() {
        // Doubled braces stand for literal ones in Format; only {0} is replaced, by the id.
        const Ref<GameObject> scenarioObject =
            LoadYaml(Format("ScenarioInfo: {{UniqueId: {0}, Title: Actions, TargetSceneName: ActionWorld, "
                            "SectorName: Haven, PilotName: Player, DateYear: 2236, DateMonth: 4, DateDay: 1}}",
                            ActionWorldId));
        scenario = scenarioObject->GetComponent<ScenarioInfo>();
        ASSERT_NO_FATAL_FAILURE(startWorld(*scenario, "ActionWorld"));
        equipInterface();
    }

    // Kept apart from start so that a fixture that loads another world can run it again: all three
    // references belong to one engine's HUD and screens.
    void equipInterface() {
        hud = Ref<HudScreen>(engine->GetHud()).As<HeadlessHud>();
        ASSERT_TRUE(hud) << "no headless HUD";
        speech = hud->GetGameObject().AddComponent<SpeechModel>();
        speech->Hud = Ref<HudScreen>(hud.Get());
        hud->Speech = speech;
        comms = Ref<DialogController>(engine->dialogController).As<HeadlessDialogController>();
        ASSERT_TRUE(comms) << "no headless comms screen";
    }

    Ref<GameObject> scripted(std::string_view path) const {
        const Ref<GameObject> found = world->GetGameObject().Find(path);
        EXPECT_TRUE(found) << path;
        return found;
    }

    /// The action of that name below "Actions".
    template <class T = EngineAction>
    Ref<T> action(std::string_view name) const {
        // A missing object gives null here, not a dereference, and is reported twice: by path and
        // then by name.
        const Ref<GameObject> object = scripted(Format("Actions/{0}", name));
        const Ref<T> found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_TRUE(found) << name;
        return found;
    }

    void execute(std::string_view name) const {
        // action has already reported a missing name, so nothing more is said here.
        if (const Ref<EngineAction> found = action(name))
            found->Execute();
    }

    Ref<Faction> factionNamed(std::string_view name) const {
        for (const Ref<Faction>& faction : engine->Factions)
            if (faction && faction->GetGameObject().GetName() == name)
                return faction;
        ADD_FAILURE() << "no faction " << name;
        return nullptr;
    }

    HeadlessQuickMsg& quickMsg() const { return *ui->GetHeadlessQuickMsg(); }

    Ref<ScenarioInfo> scenario;
    Ref<HeadlessHud> hud;
    Ref<SpeechModel> speech;
    Ref<HeadlessDialogController> comms;
};

} // namespace gatewake
