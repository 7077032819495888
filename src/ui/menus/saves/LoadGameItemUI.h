#pragma once

#include "game/savegame/EngineSaveGameHeader.h"
#include "ui/framework/widgets/ItemListItemU.h"

#include <memory>
#include <string>

namespace gatewake {

class Label;
class ScenarioInfo;

/// A saved game as the load-game list holds it.
using SaveGameItem = std::shared_ptr<EngineSaveGameHeader>;

/// One saved game of the load-game list: the installation's save number, or "Auto", when it was saved, the title of
/// its scenario, and a mark when this game cannot load it.
class LoadGameItemUI : public ItemListItemU<SaveGameItem> {
public:
    /// Shown for a time stamp that is no date.
    static constexpr std::string_view NoDateText = "-";

    Ref<Label> SaveCountLabel;
    Ref<Label> DateLabel;
    Ref<Label> ScenarioNameLabel;
    Ref<GameObject> DisabledIndicator;

    void Describe(Fields& fields) override;

    void Refresh() override;

    /// "Auto", or the number padded with '0' to three digits.
    static std::string FormatSaveCount(const EngineSaveGameHeader& header);
    /// "dd-MMM-yyyy H:mm", or "-" for a stamp that is no date.
    static std::string FormatDate(double timeStamp);
    /// None when no scenario of the game has the save's id.
    static Ref<ScenarioInfo> FindScenario(const EngineSaveGameHeader& header);
    /// A reader exists for the save's version and its scenario is one of the game's.
    static bool IsLoadable(const EngineSaveGameHeader& header);
};

} // namespace gatewake
