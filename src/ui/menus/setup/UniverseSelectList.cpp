/*
 * Fills a row with the title and description of its scenario.
 */
#include "ui/menus/setup/UniverseSelectList.h"

#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseSelectList);
GATEWAKE_COMPONENT(UniverseSelectListItem);

void UniverseSelectListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel, Optional);
    fields("DescriptionLabel", DescriptionLabel, Optional);
}

void UniverseSelectListItem::Refresh() {
    ItemListItemU::Refresh();
    // An empty row keeps its former texts, as there is no scenario to read them from.
    if (!Item)
        return;
    if (NameLabel)
        NameLabel->Text = Item->Title;
    if (DescriptionLabel)
        DescriptionLabel->Text = Item->Description;
}

} // namespace gatewake
