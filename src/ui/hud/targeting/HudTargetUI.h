#pragma once

#include "ui/hud/targeting/HudTargetUIBase.h"

namespace gatewake {

class Image;

/// The small bracket on a unit that the scanner knows of and that is near or important enough.
class HudTargetUI : public HudTargetUIBase {
public:
    Ref<Graphic> BracketsWidget;
    /// The class picture, shown for stations, projectiles and jump gates.
    Ref<Image> UnitIconSprite;

    void Describe(Fields& fields) override;

    void RefreshBracketsColor();

protected:
    void awake() override;
    void OnNewUnitSet() override;
};

} // namespace gatewake
