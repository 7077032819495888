#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <string>

namespace gatewake {

/// Puts a scripted line into the HUD's speech box in place of whatever it showed or was about to show. The line
/// shows only while its speaker is aboard a unit in a sector.
class Action_HudSetDialog : public EngineAction {
public:
    Ref<Person> Source;
    std::string Message;
    bool IsImportant = true;
    /// The line goes once its time is up; one that never does stays until it is dismissed or cleared.
    bool MessageExpires = true;
    bool CanSkip = true;
    /// The speech box takes the line up in this frame rather than the next; it still waits out its delay.
    bool ForceSpeechModelUpdate = true;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int sourceId = -1;
};

} // namespace gatewake
