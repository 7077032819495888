/*
 * Fills a reply's row from its option: Refresh writes the text and takes the colour from the
 * owning list, so the two colours are set once for all its rows.
 */
#include "ui/comms/DialogItemList.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/comms/DialogControllerUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(DialogItemList);
GATEWAKE_COMPONENT(DialogItemUI);

void DialogItemList::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("DialogController", DialogController, Optional);
    fields("ReadTextColor", ReadTextColor);
    fields("UnreadTextColor", UnreadTextColor);
}

void DialogItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("TitleLabel", TitleLabel, Optional);
}

void DialogItemUI::Refresh() {
    if (!Item || !TitleLabel)
        return;
    TitleLabel->Text = Item->GetOptionText();
    const Ref<DialogItemList> list = ParentList.As<DialogItemList>();
    // A count of 0 is unread, 1 or more is read; without such a list the label keeps its colour.
    if (list)
        TitleLabel->color = Item->GetNumberTimesSelected() < 1 ? list->UnreadTextColor : list->ReadTextColor;
}

} // namespace gatewake
