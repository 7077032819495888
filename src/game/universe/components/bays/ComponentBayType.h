#pragma once

#include "game/universe/components/bays/BayType.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// A kind of component bay: a component class fits only bays of its own bay type.
class ComponentBayType : public Component {
public:
    /// The engine's resources keep the type's icon under it.
    int UniqueId = 0;
    /// "BayType" in content.
    BayType bayType = BayType::Turret;
    std::string FriendlyName;
    /// Bays of this type show their own object names instead of `FriendlyName`.
    bool UseCustomBayNames = false;
    /// The component trade and the ship's component list leave bays of this type out.
    bool IgnoreInTradeUI = false;
    /// Smaller first in the trade and information screens.
    int OrderInTradeUI = 1000;
    bool ShowInInfoUI = true;

    void Describe(Fields& fields) override;

    /// The name by which the engine's resources match an icon sprite to this type: the type's object name.
    virtual std::string GetIconSpriteName() const;
};

} // namespace gatewake
