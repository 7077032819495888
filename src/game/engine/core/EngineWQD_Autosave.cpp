/*
 * Runs autosaves when the state of the game permits and builds save file names from two counters
 * and the pilot's name. AutoSaveIfPossible checks its conditions in turn before handing the engine
 * to EngineIO, and GetSaveFileName relies on getSafePilotNameForFile for a usable name part.
 */
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

constexpr std::string_view UnknownPilotName = "Unknown";

} // namespace

void EngineWQD::AutoSaveIfPossible() {
    // A lost game must never overwrite a slot that Retry would load.
    if (localPlayerKilled || !world)
        return;
    // A world without a permissions object counts as allowing saves.
    const Ref<WorldPlayerPermissions> permissions = world->GetPermissions();
    if (permissions && !permissions->AllowSaving)
        return;
    if (!world->scenarioInfo) {
        Log::Warning("Not saving. World scenario info required");
        return;
    }
    // A run that keeps no files makes no autosave, and must not tell the player that it does.
    if (SaveGameUtilities::GetSaveDirectory().empty()) {
        Log::Info("Not autosaving: this run keeps no files");
    } else {
        UIController::AddQuickMessage("Autosaving...");
        if (!EngineIO::AutoSave(*this))
            UIController::AddQuickMessage("Game save failed");
    }
    // Also updated when the save failed or the run keeps no files, but not by the early returns
    // above.
    TimeOfLastAutoSave = ScenarioElapsedTime;
}

// Counts 7 and 12 with pilot Ann give 007_Ann_012. Padding is a minimum width, so 1234 stays 1234.
std::string EngineWQD::GetSaveFileName(int globalSaveCount) const {
    std::string pilotName = getSafePilotNameForFile();
    if (!world)
        return pilotName;
    return Format("{0:D3}_{1}_{2:D3}", globalSaveCount, pilotName, world->SaveGameCount);
}

std::string EngineWQD::getSafePilotNameForFile() const {
    const Ref<Person> person = localPlayer ? localPlayer->GetPerson() : nullptr;
    const std::string name =
        SaveGameUtilities::MakeSafeFileName(person ? person->Name : std::string(), MaxPilotNameInFileName);
    // Tested after cleaning, so the fallback covers a missing player or person as well as a name
    // that ends up empty.
    return name.empty() ? std::string(UnknownPilotName) : name;
}

} // namespace gatewake
