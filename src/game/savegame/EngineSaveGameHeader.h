#pragma once

#include "game/engine/controller/Version.h"

#include <optional>
#include <string>

namespace gatewake {

class BinaryReader;

/// The header of one save file as the menus and the readers hold it: what kind of save it is, when it was written,
/// which scenario it belongs to and enough of the player to show it in a list.
struct EngineSaveGameHeader {
    Version SaveVersion;
    bool IsAutoSave = false;
    /// Local time of writing as days since 1899-12-30, the fraction being the time of day.
    double TimeStamp = 0;
    int ScenarioInfoId = -1;
    /// Installation-wide number of a manual save, -1 for an autosave.
    int GlobalSaveNumber = -1;
    /// Manual saves made in the game, this one included.
    int SaveNumber = 0;
    /// None when the file has no player.
    std::optional<std::string> SceneName;
    std::optional<std::string> PilotName;
    int Credits = 0;
    /// Where the file was read from; not stored in it.
    std::string FullPath;

    /// The version is one that a reader of this game exists for: the menus offer no file that would fail for want of
    /// one.
    bool CanBeLoaded() const;

    /// A stamp names a moment of the calendar that the menus can sort and show.
    static bool IsValidTimeStamp(double timeStamp);
};

/// Reads the header that every save file, of every version, begins with.
class SaveGameHeaderReader {
public:
    /// False, after the warning "Failed to read header", when the fields do not read or the time stamp is no valid
    /// date; the fields read before stay in `header`.
    static bool ReadHeader(BinaryReader& reader, EngineSaveGameHeader& header);
};

} // namespace gatewake
