#include "ui/menus/CreditsUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(CreditsUI);

} // namespace gatewake
