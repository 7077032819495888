#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// How the sector map draws a sector.
class SectorMapSettings : public Component {
public:
    /// Below this world-to-screen scale the map shows only stations, jump gates and the current target.
    float UnimportantZoomLevel = 0.1f;
    /// World units between grid lines.
    float GridLineSpacing = 1000;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
