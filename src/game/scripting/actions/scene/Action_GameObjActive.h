#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Switches any scene object on or off. The object has no id, so a loaded game keeps the scene's reference.
class Action_GameObjActive : public EngineAction {
public:
    Ref<GameObject> Target;
    bool Active = true;

    void Describe(Fields& fields) override;
    void Execute() override;

private:
    void Start() override;
    void logMissingTarget() const;
};

} // namespace gatewake
