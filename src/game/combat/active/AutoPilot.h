#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AIGroup;
class UnitController;

/// Holds the unit controller on its own object.
class AutoPilot : public Component {
public:
    Ref<UnitController> GetController() const { return controller; }

private:
    void Awake() override;

    Ref<UnitController> controller;
};

/// Holds the AI group on its own object.
class AutoPilotGroup : public Component {
public:
    Ref<AIGroup> GetGroup() const { return group; }

private:
    void Awake() override;

    Ref<AIGroup> group;
};

} // namespace gatewake
