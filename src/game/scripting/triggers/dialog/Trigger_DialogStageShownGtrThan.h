#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class DialogStage;

/// Holds once a dialog stage has been shown more than `Count` times.
class Trigger_DialogStageShownGtrThan : public TriggerBase {
public:
    int Count = 0;
    Ref<DialogStage> dialogStage;

    void Describe(Fields& fields) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
