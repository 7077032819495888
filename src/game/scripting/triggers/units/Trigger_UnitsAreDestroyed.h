#pragma once

#include "game/scripting/triggers/TriggerBase.h"

#include <vector>

namespace gatewake {

class Unit;

/// Holds once enough of the listed units are destroyed or gone: `MinCount` of them, or all when it is negative.
class Trigger_UnitsAreDestroyed : public TriggerBase {
public:
    /// An empty entry counts as destroyed.
    std::vector<Ref<Unit>> Units;
    int MinCount = -1;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
