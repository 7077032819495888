#pragma once

#include "support/TestSupport.h"

#include "platform/scene/Scenes.h"

#include <map>
#include <string>
#include <vector>

namespace gatewake {

/// Writes down every hook that it hears as "Object.Hook", and lets a test act inside any of them.
class Probe : public Component {
public:
    /// Everything heard since the test began.
    static std::vector<std::string>& Heard();
    /// What was heard since the last call.
    static std::vector<std::string> TakeHeard() { return std::exchange(Heard(), {}); }

    int Order = 0;
    std::map<std::string, std::function<void()>> actions;

    void On(const std::string& hook, std::function<void()> action) { actions[hook] = std::move(action); }

protected:
    void Awake() override { hear("Awake"); }
    void OnEnable() override { hear("OnEnable"); }
    void Start() override { hear("Start"); }
    void OnDisable() override { hear("OnDisable"); }
    void OnDestroy() override { hear("OnDestroy"); }
    int GetUpdateOrder() const override { return Order; }

private:
    void FixedUpdate() override { hear("FixedUpdate"); }
    void Update() override { hear("Update"); }
    void LateUpdate() override { hear("LateUpdate"); }

    void hear(const std::string& hook) {
        Heard().push_back(GetObjectName() + "." + hook);
        // A copy, since the action may replace the probe's actions.
        if (const auto found = actions.find(hook); found != actions.end())
            std::function<void()>(found->second)();
    }
};

/// Overrides no hook at all.
class Inert : public Component {};

/// Makes an active object with a probe on it.
inline Ref<Probe> MakeProbe(std::string name, Ref<GameObject> parent = {}) {
    return GameObject::Create(std::move(name), parent)->AddComponent<Probe>();
}

} // namespace gatewake
