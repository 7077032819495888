#pragma once

#include "game/engine/RunningWorld.h"

#include "game/engine/interface/DialogController.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/factions/Faction.h"
#include "game/scripting/actions/EngineAction.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/universe/persons/SpeechModel.h"
#include "platform/core/Format.h"

#include <string_view>
#include <vector>

namespace gatewake {

/// Kept clear of the ids of the game's own scenarios.
inline constexpr int ActionWorldId = 4310;

/// The comms screen as far as the scripts drive it: the stages it was asked to show, in order.
class RecordingDialogController : public HeadlessScreen<DialogController> {
public:
    /// Each stage asked for, none for a close, with whether the game was to pause.
    struct Change {
        Ref<ICommsStage> Stage;
        bool PausedGame = false;
    };
    std::vector<Change> Changes;

    void ChangeStage(CommsPtr<ICommsStage> newStage, bool pausedGame) override {
        Changes.push_back({newStage.GetRef(), pausedGame});
        stage = newStage;
    }
    void ChangeStage(CommsPtr<ICommsStage> newStage) override { ChangeStage(std::move(newStage), false); }
    bool HasAttemptedToShowStageOptions() const override { return false; }
    void Dismiss() override { ChangeStage(nullptr); }
    CommsPtr<ICommsStage> GetCommsStage() const override { return stage; }
    CommsPtr<ICommsStageOptionGroup> GetOptionGroupFilter() const override { return nullptr; }
    void SetOptionGroupFilter(CommsPtr<ICommsStageOptionGroup>) override {}
    Ref<ICommsHandler> GetCommsHandler() const override { return nullptr; }
    int GetNumStagesShownFromCommsHandler() const override { return 0; }
    void RefreshStageOptions() override {}
    void GoToHandlerDefaultStage() override {}

private:
    CommsPtr<ICommsStage> stage;
};

/// The first flight with the actions of tests/content/Actions, started as the game starts any scenario, behind the
/// headless HUD with a speech box of its own and a recording comms screen.
class ActionWorld : public RunningWorld {
protected:
    void SetUp() override {
        MountTestContent("Actions");
        RunningWorld::SetUp();
        start();
    }

    void start() {
        const Ref<GameObject> scenarioObject =
            LoadYaml(Format("ScenarioInfo: {{UniqueId: {0}, Title: Actions, TargetSceneName: ActionWorld, "
                            "SectorName: Haven, PilotName: Player, DateYear: 2236, DateMonth: 4, DateDay: 1}}",
                            ActionWorldId));
        scenario = scenarioObject->GetComponent<ScenarioInfo>();
        ASSERT_NO_FATAL_FAILURE(startWorld(*scenario, "ActionWorld"));
        equipInterface();
    }

    void equipInterface() {
        hud = Ref<HudScreen>(engine->GetHud()).As<HeadlessHud>();
        ASSERT_TRUE(hud) << "no headless HUD";
        speech = hud->GetGameObject().AddComponent<SpeechModel>();
        speech->Hud = Ref<HudScreen>(hud.Get());
        hud->Speech = speech;
        comms = GameObject::Create("Comms")->AddComponent<RecordingDialogController>();
        engine->dialogController = Ref<DialogController>(comms.Get());
    }

    Ref<GameObject> scripted(std::string_view path) const {
        const Ref<GameObject> found = world->GetGameObject().Find(path);
        EXPECT_TRUE(found) << path;
        return found;
    }

    /// The action of that name below "Actions".
    template <class T = EngineAction>
    Ref<T> action(std::string_view name) const {
        const Ref<GameObject> object = scripted(Format("Actions/{0}", name));
        const Ref<T> found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_TRUE(found) << name;
        return found;
    }

    void execute(std::string_view name) const {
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
    Ref<RecordingDialogController> comms;
};

} // namespace gatewake
