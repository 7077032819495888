#pragma once

#include "game/factions/diplomacy/Neutrality.h"
#include "game/scripting/actions/EngineAction.h"

#include <vector>

namespace gatewake {

class FactionAttitude;

/// Sets a faction's standing toward others, and theirs toward it when two-way. A faction is never set toward
/// itself.
class Action_SetFactionNeutrality : public EngineAction {
public:
    Ref<Faction> SourceFaction;
    std::vector<Ref<Faction>> TargetFactions;
    /// Content: `Neutrality`.
    gatewake::Neutrality neutrality = gatewake::Neutrality::Neutral;
    bool PermanentPeace = false;
    /// Keeps the war from timing out.
    bool PermanentWar = false;
    bool TwoWay = true;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    void apply(FactionAttitude& attitude) const;

    int sourceFactionId = -1;
    std::vector<int> targetFactionIds;
};

} // namespace gatewake
