#pragma once

#include "ui/framework/ScreenBase.h"

namespace gatewake {

/// The credits, which are all in the screen's scene.
class CreditsUI : public ScreenBase {};

} // namespace gatewake
