#pragma once

#include "ui/framework/ScreenBase.h"

namespace gatewake {

/// The start of every new game: an open universe, prepared or generated, or one of the set pieces (scenarios,
/// tutorials, battles, skirmish). Its buttons call the operations below.
class GameModeScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;

    void NavigateToUniverse();
    void NavigateToUniverseSandbox();
    void NavigateToScenarios();
    void NavigateToTutorials();
    void NavigateToBattles();
    void NavigateToSkirmish();
};

} // namespace gatewake
