#pragma once

#include "game/engine/interface/EngineScreen.h"

namespace gatewake {

/// The end-of-scenario screen, whose object the engine activates once the scenario is complete.
class EndGameUI : public EngineScreen {};

} // namespace gatewake
