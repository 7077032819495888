/*
 * Starts every dynamic conversation from one reusable stage, created together with the handler.
 */
#include "game/scripting/dynamic/DynamicCommsHandler.h"

#include "game/factions/Faction.h"
#include "game/scripting/dynamic/DynamicCommsInitialStage.h"
#include "game/universe/persons/Person.h"

namespace gatewake {

DynamicCommsHandler::DynamicCommsHandler() : initialStage(std::make_shared<DynamicCommsInitialStage>()) {}

DynamicCommsHandler::~DynamicCommsHandler() = default;

CommsPtr<ICommsStage> DynamicCommsHandler::GetStage() {
    // Set on each call, so the stage knows its handler before it is shown.
    initialStage->SetDynamicCommsHandler(this);
    return initialStage;
}

} // namespace gatewake
