#pragma once

#include "game/engine/interface/EngineScreen.h"

namespace gatewake {

/// The comms dialog screen, which the engine loads hidden at start-up.
class DialogController : public EngineScreen {};

} // namespace gatewake
