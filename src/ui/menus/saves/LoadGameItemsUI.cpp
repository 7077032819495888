#include "ui/menus/saves/LoadGameItemsUI.h"

#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/SaveGameUtilities.h"

#include <algorithm>
#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(LoadGameItemsUI);

void LoadGameItemsUI::SortNewestFirst(std::vector<SaveGameItem>& saves) {
    // A stamp that is no date has no place among the others: a comparison with NaN would break the sort's order.
    std::ranges::stable_sort(saves, [](const SaveGameItem& a, const SaveGameItem& b) {
        const bool aValid = EngineSaveGameHeader::IsValidTimeStamp(a->TimeStamp);
        const bool bValid = EngineSaveGameHeader::IsValidTimeStamp(b->TimeStamp);
        if (aValid != bValid)
            return aValid;
        return aValid && a->TimeStamp > b->TimeStamp;
    });
}

void LoadGameItemsUI::OnRefreshing() {
    ItemListUI::OnRefreshing();
    const SaveGameItem selected = GetSelectedItem();
    const std::string selectedPath = selected ? selected->FullPath : std::string();

    std::vector<SaveGameItem> saves;
    for (EngineSaveGameHeader& header : SaveGameUtilities::FindSavedGameHeaders(true))
        saves.push_back(std::make_shared<EngineSaveGameHeader>(std::move(header)));
    SortNewestFirst(saves);
    SetItems(saves);

    // Each reading makes new items; the file that was chosen stays chosen.
    const auto same = std::ranges::find_if(GetActiveItems(), [&](const SaveGameItem& save) {
        return !selectedPath.empty() && save->FullPath == selectedPath;
    });
    if (same != GetActiveItems().end())
        SetSelectedItem(*same);
}

} // namespace gatewake
