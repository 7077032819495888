#pragma once

#include "game/scripting/triggers/TriggerBase.h"

#include <memory>

namespace gatewake {

class SceneTarget;

/// Holds while the player's ship is in the target's sector and nearer to it than `Distance`.
class Trigger_PlayerNearSceneTarget : public TriggerBase {
public:
    std::shared_ptr<SceneTarget> Target;
    /// World units.
    float Distance = 200;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
