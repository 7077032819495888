#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// How a unit class is shown: its size on screen and the templates and pictures that stand for it.
class UnitClassDisplayData : public Component {
public:
    /// World units: the shield ring, overlap tests, undock distances, loot placement, compass and map sizes.
    float Radius = 10;
    /// The in-sector template.
    std::string ActiveUnitClassName;
    /// The in-sector template while a unit of the class is being built.
    std::string UnderConstructionActiveUnitClassName;
    std::string ThumbnailSpriteName;
    /// The condition widgets tint the thumbnail with the hull colour.
    bool ApplyThumbnailHullColor = true;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
