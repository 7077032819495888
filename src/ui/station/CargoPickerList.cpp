/*
 * Fills a cargo choice's row with an icon from the engine's resources and a text built by
 * `GetNameText`, which is static and so needs no row.
 */
#include "ui/station/CargoPickerList.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoPickerList);
GATEWAKE_COMPONENT(CargoPickerListItem);

void CargoPickerListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("CargoIconImage", CargoIconImage, Optional);
    fields("NameLabel", NameLabel, Optional);
}

std::string CargoPickerListItem::GetNameText(const CargoPickerItem& item) {
    // A choice without a class gets an empty name, so its text begins with the space before the
    // bracket.
    const std::string name = item.CargoClass ? item.CargoClass->ClassName : std::string();
    return Format("{0} ({1} available)", name, TextFormattingHelper::FormatCargoAmount(item.MaxQuantity));
}

void CargoPickerListItem::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    // Without an engine or resources the icon keeps its former texture, while the name below is
    // still filled.
    if (CargoIconImage && resources)
        CargoIconImage->texture = resources->GetCargoSpriteOrDefault(Item->CargoClass.Get());
    if (NameLabel)
        NameLabel->Text = GetNameText(*Item);
}

} // namespace gatewake
