#pragma once

#include "platform/widgets/Selectable.h"

namespace gatewake {

/// A control that is clicked, or held: `IsPressed` and `GetHeldSeconds` serve a button that acts while held.
class Button : public Selectable {
public:
    void Describe(Fields& fields) override;
    std::string DescribeState() const override;
};

/// Catches the clicks that reach the back of its canvas, behind every other widget: put it first among its siblings
/// and stretch it. Any widget that lies over it blocks it.
class ClickCatcher : public Button {};

} // namespace gatewake
