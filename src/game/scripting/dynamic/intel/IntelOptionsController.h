#pragma once

#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/dynamic/DynamicCommsStage.h"

#include <memory>
#include <vector>

namespace gatewake {

class DynamicCommsHandler;
class Faction;
class Sector;
class Unit;
struct ScenePickerItem;

/// Offers "Buy sector intel" when the pilot's faction knows units in some sector that the player's faction does not.
class IntelOptionsController {
public:
    static void PopulateOptions(DynamicCommsHandler& commsHandler,
                                std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache);
    /// The sectors, in the order the selling faction discovered them, in which it knows units that the player's
    /// faction has not discovered.
    static std::vector<Ref<Sector>> GetSectorsForWhileIntelCanBeBought(Faction& sellingFaction);
};

/// "Buy sector intel": opens the sector picker, nearest the pilot first.
class BuySectorIntelOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;

    std::vector<Ref<Sector>> Sectors;

    void Select(ICommsController& commsController) override;

private:
    /// Nearest the pilot's sector first; the list's order when the pilot is in none.
    std::vector<Ref<Sector>> sortedByJumps(const ICommsController& commsController) const;
    /// Takes a pick of exactly one sector.
    bool takePick(const std::vector<std::shared_ptr<ScenePickerItem>>& picked);

    /// Stored when selected; the picker answers later.
    Ref<ICommsController> commsController;
};

/// The price of what the pilot's faction knows of one sector, and selling it.
class BuySectorIntelConfirmStage : public DynamicCommsStage {
public:
    Ref<Sector> sector;

    void Show(ICommsController& commsController) override;

private:
    void confirm(ICommsController& commsController);

    std::vector<Ref<Unit>> discoverableUnits;
    /// Credits.
    int costOfDiscoverableUnits = 0;
};

} // namespace gatewake
