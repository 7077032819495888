#pragma once

#include "game/engine/RunningWorld.h"

#include "game/scripting/actions/EngineAction.h"
#include "game/scripting/triggers/TriggerBase.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "platform/core/Format.h"

#include <string_view>

namespace gatewake {

/// Kept clear of the ids of the game's own scenarios.
inline constexpr int TriggerWorldId = 4300;

/// An action that only counts how often its group fired.
class CountingAction : public EngineAction {
public:
    int Count = 0;

    void Execute() override { ++Count; }
};

/// The world of tests/content/Triggers with its scripts, started as the game starts any scenario.
class TriggerWorld : public RunningWorld {
protected:
    void SetUp() override {
        MountTestContent("Triggers");
        RunningWorld::SetUp();
        start();
    }

    void start() {
        const Ref<GameObject> scenarioObject =
            LoadYaml(Format("ScenarioInfo: {{UniqueId: {0}, Title: Triggers, TargetSceneName: TriggerWorld, "
                            "SectorName: Haven, PilotName: Player, DateYear: 2236, DateMonth: 4, DateDay: 1}}",
                            TriggerWorldId));
        scenario = scenarioObject->GetComponent<ScenarioInfo>();
        ASSERT_NO_FATAL_FAILURE(startWorld(*scenario, "TriggerWorld"));
    }

    Ref<GameObject> scripted(std::string_view path) const {
        const Ref<GameObject> found = world->GetGameObject().Find(path);
        EXPECT_TRUE(found) << path;
        return found;
    }

    /// The condition of a switched-off group below "Conditions", which a test evaluates itself.
    template <class T>
    Ref<T> condition(std::string_view name) const {
        const Ref<GameObject> object = scripted(Format("Conditions/{0}", name));
        return object ? object->GetComponent<T>() : nullptr;
    }

    bool holds(std::string_view name) const {
        const Ref<GameObject> object = scripted(Format("Conditions/{0}", name));
        const Ref<TriggerBase> found = object ? object->GetComponent<TriggerBase>() : nullptr;
        EXPECT_TRUE(found) << name;
        return found && found->Evaluate(*engine);
    }

    Ref<TriggerGroup> group(std::string_view name) const {
        const Ref<GameObject> object = scripted(name);
        return object ? object->GetComponent<TriggerGroup>() : nullptr;
    }

    /// How often the group of that name has run its actions.
    int firings(std::string_view name) const {
        const Ref<GameObject> object = scripted(name);
        const Ref<CountingAction> action = object ? object->GetComponent<CountingAction>() : nullptr;
        EXPECT_TRUE(action) << name;
        return action ? action->Count : -1;
    }

    Ref<ScenarioInfo> scenario;
};

} // namespace gatewake
