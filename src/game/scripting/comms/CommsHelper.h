#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace gatewake {

class ICommsHandler;
class Person;
class Unit;

/// Finds whom the player can hail, and writes the texts that the comms share.
class CommsHelper {
public:
    /// The text of the dynamic comms' dismiss reply.
    static constexpr std::string_view DefaultDismissText = "Nevermind";

    /// Whether the player can hail the unit: through the first of its crew who belongs to the unit's faction. Never
    /// a turret, nor a unit without a holder or crew.
    static bool TryGetCommsHandlerFromUnit(const Unit* unit, Ref<ICommsHandler>& commsHandler);
    /// The pilot's own dialog when it may show; else the faction AI's dynamic comms for the pilot when they are
    /// enabled and have a stage. That handler is handed back even when the answer is false.
    static bool TryGetCommsHandlerFromPilot(Person* pilot, Ref<ICommsHandler>& commsHandler);
    /// Whether the person's own dialog allows showing and has an entry stage.
    static bool TryGetManualCommsHandlerFromPerson(const Person* person, Ref<ICommsHandler>& commsHandler);
    /// "{msg} [Pay {cost} credits]", the cost with digit grouping and no suffix.
    static std::string FormatMessageWithCreditsCost(std::string_view msg, int cost);
};

} // namespace gatewake
