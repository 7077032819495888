#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/hud/targeting/HUDScannerItem.h"

namespace gatewake {

class Graphic;
class Label;
class UnitConditionControllerStatic;

/// One row of the scanner list: name, distance, condition bars and waypoint marks.
class HUDScannerDisplayListItem : public ItemListItemU<HUDScannerItemRef> {
public:
    Ref<Graphic> MissionPathIcon;
    Ref<Graphic> CustomPathIcon;
    Ref<gatewake::UnitConditionControllerStatic> UnitConditionControllerStatic;
    Ref<Label> NameText;
    Ref<Label> DistanceText;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

} // namespace gatewake
