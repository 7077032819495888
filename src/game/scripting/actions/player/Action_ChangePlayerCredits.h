#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Pays the player's faction, or charges it with a negative quantity, with the credits message.
class Action_ChangePlayerCredits : public EngineAction {
public:
    static constexpr int DefaultCredits = 1000;

    int Quantity = DefaultCredits;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
