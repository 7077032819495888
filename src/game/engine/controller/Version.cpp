#include "game/engine/controller/Version.h"

#include "platform/core/Format.h"

namespace gatewake {

std::string Version::ToString() const {
    return Format("{0}.{1}.{2}.{3}", Major, Minor, Build, Revision);
}

} // namespace gatewake
