#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class AIGroup;
class Sector;

/// Holds while every flying pilot of an AI group is in the given sector. The sector is looked up by id at each
/// evaluation, since a load makes the scene's sectors anew.
class Trigger_GroupInScene : public TriggerBase {
public:
    Ref<AIGroup> Group;
    /// Content's name is "Sector".
    Ref<Sector> sector;

    void Describe(Fields& fields) override;
    /// Notes the designer's sector by id.
    void Prepare() override;
    /// Only the group: the sector is the scene's.
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;

private:
    /// The sector's id, taken from the designer's reference; -1 for none.
    int sectorId = -1;
};

} // namespace gatewake
