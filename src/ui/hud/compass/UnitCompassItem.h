#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Image;

/// One arrow of the compass ring, with the marks it may carry.
class UnitCompassItem : public Component {
public:
    /// Shown while the unit pointed at is speaking.
    Ref<Image> SpeechImage;
    /// The picture of a jump gate's class.
    Ref<Image> UnitTypeImage;
    /// Shown on a waypoint's arrow, in its path's colour.
    Ref<Image> WaypointTypeImage;
    /// The arrow itself, in the point's colour.
    Ref<Image> ArrowImage;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
