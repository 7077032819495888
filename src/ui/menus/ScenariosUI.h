#pragma once

#include "ui/menus/ScenarioUI.h"

namespace gatewake {

/// The scenario list, in its tutorial or its scenario form.
class ScenariosUI : public ScenarioUI {};

} // namespace gatewake
