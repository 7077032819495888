#pragma once

#include "ui/framework/widgets/ItemListUI.h"
#include "ui/menus/saves/LoadGameItemUI.h"

#include <vector>

namespace gatewake {

/// The load-game list: every save of the save folder whose header reads, those of versions this game cannot load
/// included, newest first by the time stamp inside each file. It reads the folder again at every refresh.
class LoadGameItemsUI : public ItemListUI<SaveGameItem> {
public:
    /// Newest first; a stamp that is no date goes last, and equal stamps keep their order.
    static void SortNewestFirst(std::vector<SaveGameItem>& saves);

protected:
    /// Reads the folder and shows what it holds, keeping the selection on the same file when it is still there.
    void OnRefreshing() override;
};

} // namespace gatewake
