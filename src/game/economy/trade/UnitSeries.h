#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// A series of unit classes; the name of its object is the series name.
class UnitSeries : public Component {
public:
    std::string Description;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
