#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class DialogOption;

/// Holds once for each rise of the number of times a dialog option was chosen, however large the rise.
class Trigger_DialogOption : public TriggerBase {
public:
    Ref<DialogOption> Option;

    void Describe(Fields& fields) override;
    /// From the present count, so that only choices from now on count.
    void TakeBaseline() override;

protected:
    void OnEnable() override;
    bool evaluate(EngineWQD& engine) override;

private:
    int lastTimesEntered = 0;
};

} // namespace gatewake
