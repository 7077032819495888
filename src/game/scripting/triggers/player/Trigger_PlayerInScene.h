#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class Sector;

/// Holds while the player is in the given sector. The sector is looked up by id at each evaluation, since a load
/// makes the scene's sectors anew.
class Trigger_PlayerInScene : public TriggerBase {
public:
    /// Content's name is "Sector".
    Ref<Sector> sector;

    void Describe(Fields& fields) override;
    /// Notes the designer's sector by id.
    void Prepare() override;

protected:
    bool evaluate(EngineWQD& engine) override;

private:
    /// The sector's id, taken from the designer's reference; -1 for none.
    int sectorId = -1;
};

} // namespace gatewake
