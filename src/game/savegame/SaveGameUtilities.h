#pragma once

#include "game/savegame/EngineSaveGameHeader.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class AIObjective;
class EngineWQD;
class BinaryWriter;
class ScenarioLoaderUI;
class Unit;
class UnitComponentHolder;
enum class AIObjectiveType : int;

/// Where saves are kept and what is there: the folder and the names of its files, the backup of an overwritten save,
/// the listings of the menus, the header writer and the factories that rebuild saved objects.
class SaveGameUtilities {
public:
    static constexpr std::string_view saveGamesPath = "SaveGames";
    static constexpr std::string_view Extension = "dat";
    static constexpr std::string_view backupFileName = "backup";
    static constexpr std::string_view BackupExtension = "bak";

    /// The data folder's "SaveGames"; empty in a run that stores nothing.
    static std::filesystem::path GetSaveDirectory();
    /// `name` with separators, NUL and control characters replaced, cut at a character boundary to at most
    /// `maxBytes`.
    static std::string MakeSafeFileName(std::string_view name, std::size_t maxBytes);
    /// `name` becomes one file-name component: separators, NUL and control characters are replaced and it is cut at
    /// a character boundary so that the whole name, and the temporary name it is written under, fit a file system's
    /// 255 bytes.
    static std::filesystem::path GetSavePath(std::string_view name);
    static std::filesystem::path GetSavePath(std::string_view name, std::string_view extension);
    static std::filesystem::path GetBackupPath();

    /// The regular ".dat" files of the save folder, newest first by creation time, in listing order among equals.
    static std::vector<std::filesystem::path> GetOrderedSaveGames();
    /// None, after a warning, for a file that cannot be read or whose header does not read.
    static std::optional<EngineSaveGameHeader> LoadHeader(const std::filesystem::path& fullPath);
    static std::vector<EngineSaveGameHeader> FindSavedGameHeaders(bool includeIncompatibleVersions);
    static std::optional<EngineSaveGameHeader> FindFirstValidGameHeader();
    static bool CanFindHeaders();
    static bool CanFindHeaders(EngineSaveGameHeader& firstHeader);
    /// The loadable header with the greatest time stamp, the earliest listed among equals.
    static std::optional<EngineSaveGameHeader> GetMostRecentSaveGame();
    /// Starts loading the most recent save; false, with nothing changed, when there is none or its scenario is not
    /// known. The running game is left to the loader, which ends it with the scenes it replaces.
    static bool TryLoadLastSavedGame(ScenarioLoaderUI& loader);

    /// A person in no sector or without a name is written with empty texts.
    static void WriteHeader(BinaryWriter& writer, EngineWQD& engine, int globalSaveNumber, bool isAutoSave);

    /// A unit of the class, with the saved id, in the sector; none, with an error, for an unknown class. It comes back
    /// with the cargo it was saved with, so what its template adds once it is set up, an automatic loadout and a first
    /// load of ammunition, stands down.
    static Ref<Unit> CreateUnit(EngineWQD& engine, int id, int unitClassId, int sectorId);
    /// The unit class's template capacity replaces the one that was read.
    static void MatchCargoCapacityToPrefab(UnitComponentHolder& holder);
    /// None for a code outside the table.
    static Ref<AIObjective> CreateObjectiveFromType(AIObjectiveType type);
    /// Brings a game read from a file older than 1.6.0 up to the current model; the last step of every older reader.
    static void FixPre160Game(int scenarioId);
};

} // namespace gatewake
