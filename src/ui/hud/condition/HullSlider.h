#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Label;
class Slider;
class Unit;

/// A bar and a "{0} / {1}" label of a unit's hull points.
class HullSlider : public Component {
public:
    Ref<gatewake::Unit> Unit;
    Ref<gatewake::Label> Label;
    /// 0..1.
    Ref<gatewake::Slider> Slider;

    void Describe(Fields& fields) override;

    void Refresh();
};

} // namespace gatewake
