#pragma once

#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/dynamic/DynamicCommsStage.h"
#include "platform/core/OrderedMap.h"

#include <vector>

namespace gatewake {

class CommsStageEventOption;
class DynamicCommsHandler;
class Faction;
class MercenaryHireDurationSetting;

/// Offers "Hire you..." when the pilot's group is a free mercenary group that the player may hire, and the player's
/// faction has a leader at the helm of a ship for it to escort.
class MercenaryOptionsController {
public:
    static void PopulateOptions(DynamicCommsHandler& commsHandler,
                                std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache);
};

/// "Hire you...": opens the mercenary's offer.
class HireMercenaryOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;

    void Select(ICommsController& commsController) override;
};

/// The mercenary's hourly rate and a reply for each length of hire; choosing one pays and hires the pilot's group to
/// escort the player's faction leader.
class HireMercenaryConfirmStage : public DynamicCommsStage {
public:
    void Show(ICommsController& commsController) override;

    /// Whole credits an hour, from the faction's first ordinary ship; 1000 without one.
    static int GetHourlyRate(const Faction& mercenaryFaction);
    /// The rate times the hours, rounded half to even.
    static int GetDurationCost(const MercenaryHireDurationSetting& setting, int hourlyRate);
    /// Gives the pilot's group the escort order and, when it takes it, books the hire and pays for it.
    void HireMercenary(const MercenaryHireDurationSetting& setting);

private:
    /// Credits an hour of a faction without an ordinary ship.
    static constexpr int FallbackHourlyRate = 1000;

    void hire(CommsStageEventOption& option, ICommsController& commsController);

    /// The length of hire behind each duration reply.
    OrderedMap<Ref<CommsStageEventOption>, Ref<MercenaryHireDurationSetting>> optionRateSettings;
};

} // namespace gatewake
