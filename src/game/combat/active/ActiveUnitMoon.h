#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Keeps a moon's in-sector form on its orbit around its planet. Distance, phase and tilt follow from the moon's id and
/// the position from the scenario time, so a loaded game finds the moon where it was.
class ActiveUnitMoon : public Component {
private:
    /// Draws from the shared generator reseeded by the moon's id, and leaves it on a seed drawn from its own sequence.
    void Update() override;
};

} // namespace gatewake
