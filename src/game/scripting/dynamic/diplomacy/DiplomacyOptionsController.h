#pragma once

#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/dynamic/DynamicCommsStage.h"

#include <vector>

namespace gatewake {

class DynamicCommsHandler;
class Person;

/// Offers the standing between the player's faction and the pilot's: a truce with a hostile faction, war on any
/// other, and paying off the bounty the faction has put on the player.
class DiplomacyOptionsController {
public:
    static void PopulateOptions(DynamicCommsHandler& commsHandler,
                                std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache);
};

/// "Truce": asks a hostile faction its price for peace.
class TruceOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;

    void Select(ICommsController& commsController) override;
};

/// The faction's answer to a truce, and paying its price.
class TruceConfirmStage : public DynamicCommsStage {
public:
    void Show(ICommsController& commsController) override;

private:
    void confirm(ICommsController& commsController);

    /// Credits; 0 when the faction is unwilling.
    int truceCost = 0;
    /// Whether the faction is willing.
    bool truceResult = false;
};

/// "Pay off Bounty": offered while the faction has a bounty on the player.
class PayOffBountyOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;

    void Select(ICommsController& commsController) override;
};

/// The sum of the faction's bounties on the player, and paying it.
class PayOffBountyConfirmStage : public DynamicCommsStage {
public:
    void Show(ICommsController& commsController) override;

private:
    void confirm(ICommsController& commsController);

    /// Credits.
    int bountyPlacedOnPlayer = 0;
};

/// "Prepare to die! [Declare War]": the faction turns hostile and the pilot's group answers as if attacked.
class PrepareToDieStageOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;

    void Select(ICommsController& commsController) override;

private:
    /// The pilot's group answers as if the player's ship had attacked it.
    static void logAttackOnPilotGroup(Person* pilot);
};

} // namespace gatewake
