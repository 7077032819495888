#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class DialogMessage;

/// Holds once for each rise of a dialog message's confirmation count, however large the rise.
class Trigger_DialogMsgConfirm : public TriggerBase {
public:
    Ref<DialogMessage> Message;

    void Describe(Fields& fields) override;
    /// From the present count, so that only confirmations from now on count.
    void TakeBaseline() override;

protected:
    void OnEnable() override;
    bool evaluate(EngineWQD& engine) override;

private:
    int numTimesConfirmed = 0;
};

} // namespace gatewake
