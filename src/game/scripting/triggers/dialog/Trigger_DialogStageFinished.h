#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class DialogStage;

/// Holds once a dialog stage has finished showing since the condition was switched on; the finish evaluates the
/// group at once, within its usual time gate.
class Trigger_DialogStageFinished : public TriggerBase {
public:
    Ref<DialogStage> dialogStage;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool evaluate(EngineWQD& engine) override;

private:
    void stageFinishedShowing(DialogStage& stage);

    bool hasFinished = false;
    /// The stage whose event the condition listens to while enabled.
    Ref<DialogStage> listenedStage;
};

} // namespace gatewake
