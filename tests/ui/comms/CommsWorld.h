#pragma once

// The world of CommsWorld.yaml started as the game starts a scenario, with the comms screen that the engine loads,
// and stand-ins for the parties, stages and replies that a conversation is made of, which record what the screen
// asks of them.

#include "support/Clicks.h"
#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/comms/ICommsMessage.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/host/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "ui/comms/DialogControllerUI.h"
#include "ui/comms/DialogItemList.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/hud/HudScreenUI.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gatewake {

/// What the stand-ins were asked, in order.
using CommsCalls = std::vector<std::string>;

// A party to a conversation, which writes its hiding and showing into the fixture's list. It keeps
// a reference to that list, so it must not be used after the fixture is gone.
class TestCommsHandler : public Object, public ICommsHandler {
public:
    TestCommsHandler(std::string name, Ref<Person> pilot, CommsCalls& calls)
        : name(std::move(name)), pilot(pilot), calls(calls) {}

    // The stage that GetStage hands out, and so the one that GoToHandlerDefaultStage leads to.
    // Empty until a test sets it.
    CommsPtr<ICommsStage> Entry;

    CommsPtr<ICommsStage> GetStage() override { return Entry; }
    void Hide() override { calls.push_back(name + " hide"); }
    void Show() override { calls.push_back(name + " show"); }
    // A handler made without a pilot has no faction either.
    Ref<Faction> GetOwnerFaction() const override { return pilot ? pilot->GetFaction() : nullptr; }
    Ref<Person> GetOwnerPilot() const override { return pilot; }
    // Enabled whatever the setter below is given, since the setter ignores its value.
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}

private:
    std::string name;
    Ref<Person> pilot;
    CommsCalls& calls;
};

// A message that counts its confirmations, so that a test can tell one confirmation from none or
// two.
class TestCommsMessage : public Object, public ICommsMessage {
public:
    explicit TestCommsMessage(std::string text) : text(std::move(text)) {}

    int Confirmed = 0;

    std::string GetMessageText() const override { return text; }
    void Confirm() override { ++Confirmed; }

private:
    std::string text;
};

class TestCommsGroup : public Object, public ICommsStageOptionGroup {
public:
    explicit TestCommsGroup(std::string text) : text(std::move(text)) {}

    std::string GetDisplayText() const override { return text; }
    void SetDisplayText(std::string value) override { text = std::move(value); }

private:
    std::string text;
};

// A reply that counts how often it was chosen and runs the test's callback. One without a group is
// listed directly, while one with a group is listed under its group's entry.
class TestCommsOption : public Object, public ICommsStageOption {
public:
    explicit TestCommsOption(std::string text, CommsPtr<ICommsStageOptionGroup> group = nullptr)
        : text(std::move(text)), group(std::move(group)) {}

    /// What choosing the reply does.
    std::function<void(ICommsController&)> OnSelect;

    std::string GetOptionText() const override { return text; }
    int GetNumberTimesSelected() const override { return timesSelected; }
    void SetNumberTimesSelected(int value) override { timesSelected = value; }
    void Select(ICommsController& controller) override {
        // Counted before the callback runs, since the callback may change the stage or end the
        // conversation. Nothing of the reply is touched after the callback returns.
        ++timesSelected;
        if (OnSelect)
            OnSelect(controller);
    }
    CommsPtr<ICommsStageOptionGroup> GetOptionGroup() const override { return group; }
    void SetOptionGroup(CommsPtr<ICommsStageOptionGroup> value) override { group = std::move(value); }

private:
    std::string text;
    CommsPtr<ICommsStageOptionGroup> group;
    int timesSelected = 0;
};

// A stage that records each request as its name and a word, such as "greeting visible" or
// "greeting options". Its message and replies are open to the test, which sets them before it
// shows the stage.
class TestCommsStage : public Object, public ICommsStage {
public:
    TestCommsStage(std::string name, Ref<ICommsHandler> handler, CommsCalls& calls)
        : name(std::move(name)), handler(handler), calls(calls) {}

    // Held by its concrete type, so that a test can read the count of confirmations. It may be
    // null, for a stage that has no message.
    std::shared_ptr<TestCommsMessage> Message;
    std::vector<CommsPtr<ICommsStageOption>> Options;
    /// What confirming the stage leads to; nothing by default.
    std::function<void(ICommsController&)> OnFinish;

    CommsPtr<ICommsMessage> GetMessage() const override { return Message; }
    Ref<ICommsHandler> GetHandler() const override { return handler; }
    std::vector<CommsPtr<ICommsStageOption>> GetOptions() override {
        // Reading the replies is recorded too, so a test that compares the whole list also fixes
        // how often and when the screen asks for them.
        calls.push_back(name + " options");
        return Options;
    }
    void SetVisible(bool visible) override { calls.push_back(name + (visible ? " visible" : " hidden")); }
    void Show(ICommsController&) override { calls.push_back(name + " shown"); }
    void Finish(ICommsController& controller) override {
        // Recorded before the callback, so that the entry stands ahead of whatever the callback
        // sets off, such as the hiding of this stage.
        calls.push_back(name + " finished");
        if (OnFinish)
            OnFinish(controller);
    }

private:
    std::string name;
    Ref<ICommsHandler> handler;
    CommsCalls& calls;
};

/// Kept clear of the ids of the game's own scenarios.
inline constexpr int CommsWorldId = 4320;

// Every test pays for a full start of the world. SetUp stops at the first step that fails, and
// GoogleTest then skips the body of the test, so a test may use the members below without checking
// them for null.
class CommsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        MountContent();
        // Mounted after the game's content, so that its files lie over the game's.
        MountTestContent("Comms");
        // Preferences left by an earlier test must not reach this one, so they go before the game
        // boots.
        Preferences::DeleteAll();
        SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
        RunFrames(2);
        controller = GameController::GetInstance();
        ASSERT_TRUE(controller) << "the game did not boot";
        ui = UIRoot::GetInstance();
        ASSERT_TRUE(ui && ui->screenNavigator);
        // The doubled braces are the formatter's way to write single ones, so the text begins
        // "ScenarioInfo: {UniqueId: 4320, Title: Comms world". A single brace would be read as the
        // start of a placeholder.
        const Ref<GameObject> scenarioObject = LoadYaml(
            Format("ScenarioInfo: {{UniqueId: {0}, Title: Comms world, TargetSceneName: CommsWorld, SectorName: Near, "
                   "PilotName: Player, DateYear: 2236, DateMonth: 4, DateDay: 1}}",
                   CommsWorldId));
        scenario = scenarioObject->GetComponent<ScenarioInfo>();
        controller->ScenarioLoader->LoadScenario(*scenario);
        const bool ready = RunUntil(
            [&] {
                // All three are looked up anew on each call, because the world, its HUD and its
                // engine come into being while the wait goes on.
                const Ref<WorldBase> found = Scenes::FindComponent<WorldBase>();
                const Ref<HudScreenUI> hud = HudScreenUI::GetInstance();
                const Ref<EngineWQD> running = EngineWQD::GetInstance();
                // The game opens on its title card; left no lines to show, it ends on its next frame.
                if (found && found->HasInitialised() && running)
                    if (const Ref<IntroCinematic> opening = running->GetIntroCinematicPlayer())
                        opening->ClearMsgQueue();
                // A world that has initialised is not enough: the HUD must be the current screen
                // and the comms screen must be loaded, since the tests use both at once. The name
                // of the current scene keeps the wait from ending on a world of another scene.
                return found && Scenes::GetCurrentName() == "CommsWorld" &&
                       (found->HasFailedToStart() || (found->HasInitialised() && hud && hud->IsCurrentScreen() &&
                                                      running && running->dialogController));
            },
            15);
        ASSERT_TRUE(ready) << "the world did not start with its HUD current and its comms screen loaded";
        engine = EngineWQD::GetInstance();
        hud = HudScreenUI::GetInstance();
        // The engine knows the screen by a base type, while the tests need the widgets of the
        // concrete one. The cast gives null for any other screen, which the next line catches.
        comms = engine->dialogController.As<DialogControllerUI>();
        ASSERT_TRUE(comms);
        player = engine->GetPlayerUnit();
        station = unitNamed("Station");
        freighter = unitNamed("Freighter");
        manager = personNamed("Ada Quell");
        hauler = personNamed("Bo Marsh");
        // Checked after all the lookups, so that one run names each unit and person that is
        // missing and not just the first.
        ASSERT_TRUE(player && station && freighter && manager && hauler);
    }

    // Input and the time scale belong to the whole process and not to the fixture, so a key held
    // or a speed changed by one test would carry over to the next.
    void TearDown() override {
        Input::ReleaseAll();
        Time::SetScale(1);
    }

    // Finds a unit by the name of its object. A miss is recorded as a failure without stopping the
    // test, and null is returned, so the caller has to check the result.
    Ref<Unit> unitNamed(std::string_view name) const {
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit && unit->GetGameObject().GetName() == name)
                return unit;
        ADD_FAILURE() << "no unit " << name;
        return nullptr;
    }

    // Searches the scene's components by the person's own name, not by the name of the object. A
    // miss is handled as in unitNamed.
    static Ref<Person> personNamed(std::string_view name) {
        for (const Ref<Person>& person : Scenes::FindComponents<Person>())
            if (person && person->Name == name)
                return person;
        ADD_FAILURE() << "no person " << name;
        return nullptr;
    }

    // The handler gets the fixture's own list of calls, not a copy, which puts its entries in one
    // order with those of the stages.
    std::shared_ptr<TestCommsHandler> makeHandler(std::string name, Ref<Person> pilot) {
        return std::make_shared<TestCommsHandler>(std::move(name), pilot, calls);
    }

    std::shared_ptr<TestCommsStage> makeStage(std::string name, const std::shared_ptr<TestCommsHandler>& handler,
                                              std::string message = "Hello.") {
        // The stage takes a Ref made from the raw pointer and not the shared pointer itself. The
        // tests keep the handler in a local variable for as long as they use the stage.
        auto stage = std::make_shared<TestCommsStage>(std::move(name), Ref<ICommsHandler>(handler.get()), calls);
        stage->Message = std::make_shared<TestCommsMessage>(std::move(message));
        return stage;
    }

    /// The texts of the listed replies, in order.
    std::vector<std::string> listedReplies() const {
        std::vector<std::string> texts;
        for (const CommsPtr<ICommsStageOption>& option : comms->DialogItemList->GetActiveItems())
            texts.push_back(option->GetOptionText());
        return texts;
    }

    /// Presses the listed reply with that text, as the player does.
    void choose(std::string_view text) {
        // The position in the list of replies is used as the position of its row, so the two lists
        // have to run in step.
        const auto& shown = comms->DialogItemList->GetActiveItems();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i]->GetOptionText() == text) {
                comms->DialogItemList->GetUIItems().at(i)->toggle->SetOn(true);
                // Leaves at once, because the press may have changed the stage and with it the
                // list that the loop walks.
                return;
            }
        ADD_FAILURE() << "no reply " << text;
    }

    CommsCalls calls;
    Ref<GameController> controller;
    Ref<UIRoot> ui;
    Ref<ScenarioInfo> scenario;
    Ref<EngineWQD> engine;
    Ref<HudScreenUI> hud;
    Ref<DialogControllerUI> comms;
    Ref<Unit> player;
    Ref<Unit> station;
    Ref<Unit> freighter;
    Ref<Person> manager;
    Ref<Person> hauler;
};

} // namespace gatewake
