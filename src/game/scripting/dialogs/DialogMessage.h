#pragma once

#include "game/scripting/comms/ICommsMessage.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class BinaryReader;
class BinaryWriter;
class EngineWQD;

/// The message of an authored dialog stage.
class DialogMessage : public Component, public ICommsMessage {
public:
    std::string Text;
    /// How often the player has confirmed the message; saved.
    int TimesConfirmed = 0;

    void Describe(Fields& fields) override;

    std::string GetMessageText() const override { return Text; }
    void Confirm() override;

    virtual void WriteBinary(BinaryWriter& writer, EngineWQD& engine);
    virtual void ReadBinary(BinaryReader& reader, EngineWQD& engine);
};

} // namespace gatewake
