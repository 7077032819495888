#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <vector>

namespace gatewake {

/// Shows the player's faction every unit of some factions.
class Action_DiscoverUnitsFromFactions : public EngineAction {
public:
    std::vector<Ref<Faction>> Factions;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    std::vector<int> factionIds;
};

} // namespace gatewake
