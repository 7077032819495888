/*
 * Turns a cargo bay's contents into list entries and draws each as a row. The list holds copies
 * taken when SetItemsFromBay runs, so later changes to the bay show only after it is called again.
 */
#include "ui/station/trade/ShipCargoItemList.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/station/trade/UIHelper.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipCargoItemList);
GATEWAKE_COMPONENT(ShipCargoPanelItemUI);

// Each entry is copied into its own shared object, so whoever holds one, such as a pending
// transfer, can outlast the next rebuild. A null bay gives an empty list.
void ShipCargoItemList::SetItemsFromBay(const CargoBayComponent* bay) {
    std::vector<std::shared_ptr<CargoBayItem>> entries;
    if (bay)
        for (const CargoBayItem& item : UIHelper::GetCargoItems(*bay))
            entries.push_back(std::make_shared<CargoBayItem>(item));
    SetItems(entries);
}

void ShipCargoPanelItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("Icon", Icon, Optional);
    fields("NameLabel", NameLabel, Optional);
    fields("QuantityLabel", QuantityLabel, Optional);
    fields("TotalVolumeLabel", TotalVolumeLabel, Optional);
}

void ShipCargoPanelItemUI::Refresh() {
    ItemListItemU::Refresh();
    // Without an item or class the row keeps its earlier texts and icon.
    if (!Item || !Item->cargoClass)
        return;
    const CargoClass& cargoClass = *Item->cargoClass;
    if (QuantityLabel)
        QuantityLabel->Text = TextFormattingHelper::FormatNumber(Item->Quantity);
    if (NameLabel)
        NameLabel->Text = cargoClass.ClassName;
    if (TotalVolumeLabel)
        TotalVolumeLabel->Text = TextFormattingHelper::FormatCargoVolume(Item->GetLoad());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // The icon needs the engine's resources; without them the texts above are still filled in.
    if (Icon && engine && engine->GetEngineResources())
        Icon->texture = engine->GetEngineResources()->GetCargoSpriteOrDefault(&cargoClass);
}

} // namespace gatewake
