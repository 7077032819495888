#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

constexpr std::string_view UnknownPilotName = "Unknown";
/// Stands in the file name for a character that a file system would read as a separator or refuse.
constexpr char UnsafeFileNameReplacement = '_';

bool isUnsafeInFileName(unsigned char character) {
    return character < 0x20 || character == 0x7F || character == '/' || character == '\\';
}

/// Cuts at most `maxBytes` off the front of UTF-8 text without splitting a character.
std::string truncateUtf8(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

} // namespace

void EngineWQD::AutoSaveIfPossible() {
    // A lost game must never overwrite a slot that Retry would load.
    if (localPlayerKilled || !world)
        return;
    const Ref<WorldPlayerPermissions> permissions = world->GetPermissions();
    if (permissions && !permissions->AllowSaving)
        return;
    if (!world->scenarioInfo) {
        Log::Warning("Not saving. World scenario info required");
        return;
    }
    // TODO(savegame): the quick message "Autosaving..." when the UI root exists, then EngineIO::AutoSave, which
    // writes "AutoSave" followed by the slot from the preference "autosave_num" (default 0) and advances that
    // preference to (slot + 1) modulo GameSettings::NumAutosaves.
    TimeOfLastAutoSave = ScenarioElapsedTime;
}

std::string EngineWQD::GetSaveFileName(int globalSaveCount) const {
    std::string pilotName = getSafePilotNameForFile();
    if (!world)
        return pilotName;
    return Format("{0:D3}_{1}_{2:D3}", globalSaveCount, pilotName, world->SaveGameCount);
}

std::string EngineWQD::getSafePilotNameForFile() const {
    const Ref<Person> person = localPlayer ? localPlayer->GetPerson() : nullptr;
    std::string name = person ? person->Name : std::string();
    for (char& character : name)
        if (isUnsafeInFileName(static_cast<unsigned char>(character)))
            character = UnsafeFileNameReplacement;
    name = truncateUtf8(std::move(name), MaxPilotNameInFileName);
    return name.empty() ? std::string(UnknownPilotName) : name;
}

} // namespace gatewake
