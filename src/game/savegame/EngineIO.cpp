/*
 * Writes saves and loads them through the reader that suits the version at the front of the file.
 * Manual and automatic saves choose a name and a number, then pass validation on the way to a
 * shared write that builds the bytes, replaces the file and marks the world as reloadable. The
 * writer and reader of the current format are two function pointers shared by the whole program,
 * so a CurrentFormat object must be alive before a save, or a load of the current version, can
 * succeed.
 */
#include "game/savegame/EngineIO.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/SaveGameReader145.h"
#include "game/savegame/legacy/SaveGameReader155.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Preferences.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace gatewake {

namespace {

constexpr std::string_view SaveCountKey = "save_count";
constexpr std::string_view AutosaveSlotKey = "autosave_num";
constexpr std::string_view AutosaveName = "AutoSave";
/// The slots of a game without settings, as the settings' own default.
constexpr int FallbackAutosaveSlots = 3;

// Constant initialisation sets both pointers before any constructor at namespace scope runs, so a
// `CurrentFormat` in another source file can fill them and no later start-up step resets them.
constinit EngineIO::WriterMaker currentWriter = nullptr;
constinit EngineIO::ReaderMaker currentReader = nullptr;

/// One more than `count`, which stays at the largest int rather than wrap.
int countOneMore(int count) {
    // A negative count is treated as 0: -5 gives 1, and 7 gives 8.
    return count == INT_MAX ? count : std::max(count, 0) + 1;
}

int getAutosaveSlots() {
    const Ref<GameSettings> settings = GameController::FindGameSettings();
    // There is at least one slot, because `AutoSave` takes remainders by this number.
    return std::max(1, settings ? settings->NumAutosaves : FallbackAutosaveSlots);
}

std::vector<std::uint8_t> buildFile(EngineWQD& engine, int globalSaveNumber, bool isAutoSave) {
    const std::unique_ptr<ISaveGameWriter> writer = EngineIO::GetWriter();
    if (!writer)
        throw std::runtime_error("No writer for the current save format");
    BinaryWriter bytes;
    SaveGameWriterParams params;
    params.IsAutoSave = isAutoSave;
    params.SaveGameCount = globalSaveNumber;
    writer->Write(bytes, engine, params);
    return bytes.TakeBytes();
}

void createSaveFolder() {
    const std::filesystem::path folder = SaveGameUtilities::GetSaveDirectory();
    if (folder.empty())
        throw std::runtime_error("This run keeps no files");
    std::string error;
    if (!FileLayer::Get().CreateFolders(folder, error))
        throw std::runtime_error(error);
}

} // namespace

bool EngineIO::Save(EngineWQD& engine) {
    // The count goes up before the write, because the file name and the header both carry the new
    // number. A save that then fails leaves a gap in the numbers.
    const int globalSaveNumber = countOneMore(Preferences::GetInt(SaveCountKey));
    Preferences::SetInt(SaveCountKey, globalSaveNumber);
    if (engine.world)
        engine.world->SaveGameCount = countOneMore(engine.world->SaveGameCount);
    const std::string name = engine.GetSaveFileName(globalSaveNumber);
    const bool saved = SaveWithValidation(engine, name, globalSaveNumber, false);
    Preferences::Flush();
    return saved;
}

bool EngineIO::AutoSave(EngineWQD& engine) {
    const int slots = getAutosaveSlots();
    // With 3 slots, slot 2 writes AutoSave2 and the next slot is (2 % 3 + 1) % 3 = 0; a stored 7
    // writes AutoSave7 and leads to slot 2. Taking the remainder before adding 1 also keeps the
    // largest int from overflowing.
    const int slot = std::max(0, Preferences::GetInt(AutosaveSlotKey));
    const bool saved = SaveWithValidation(engine, std::string(AutosaveName) + std::to_string(slot), -1, true);
    // A stored slot beyond the slots is used once, and the cycle goes on from the slot after it.
    Preferences::SetInt(AutosaveSlotKey, (slot % slots + 1) % slots);
    Preferences::Flush();
    return saved;
}

bool EngineIO::SaveWithValidation(EngineWQD& engine, const std::string& fileName, int globalSaveNumber,
                                  bool isAutoSave) {
    std::string error;
    if (Validate(engine, error)) {
        // Errors from the writer and the file layer end here as the logged reason, so the callers
        // see only false. Something thrown that does not derive from std::exception would pass
        // through.
        try {
            Save(engine, fileName, globalSaveNumber, isAutoSave);
            return true;
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    Log::Error("Cannot save game. Validation failed: {0}", error);
    return false;
}

bool EngineIO::Validate(EngineWQD& engine, std::string& error) {
    error.clear();
    if (!engine.world) {
        error = "No world assigned";
        return false;
    }
    if (!engine.world->scenarioInfo) {
        error = "Cannot save without world scenario info";
        return false;
    }
    return true;
}

void EngineIO::Save(EngineWQD& engine, const std::string& fileName, int globalSaveNumber, bool isAutoSave) {
    createSaveFolder();
    const std::filesystem::path path = SaveGameUtilities::GetSavePath(fileName);
    Log::Info("Start save game to: {0}", path.string());
    const std::vector<std::uint8_t> bytes = buildFile(engine, globalSaveNumber, isAutoSave);
    // This is asked before the replacement, since afterwards the path exists in either case and
    // the log could not tell whether there was an old file.
    const bool replacesOldFile = FileLayer::Get().Exists(path);
    const std::filesystem::path backup = SaveGameUtilities::GetBackupPath();
    // A value here is the reason for a failure, and the throw skips the updates of the world
    // below.
    if (const std::optional<std::string> error = AtomicFile::Replace(path, bytes, backup))
        throw std::runtime_error(*error);
    if (replacesOldFile)
        Log::Info("Backed up old save game to: {0}", backup.string());
    // Only a file that is in place may be reloaded on respawn or counted as what this game was loaded from.
    if (const Ref<WorldBase> world = engine.world) {
        world->CanLoadLastSave = true;
        // The load data may be null, in which case only the flag above is set.
        if (const std::shared_ptr<ScenarioLoadData> loadData = world->GetLastLoadedData())
            loadData->FullSaveGamePath = path.string();
    }
    Log::Info("Saving complete...");
}

std::unique_ptr<ISaveGameWriter> EngineIO::GetWriter() {
    return currentWriter ? currentWriter() : nullptr;
}

bool EngineIO::IsSaveVersionCompatible(const Version& version) {
    // Both ends are included: 1.3.9 and 1.6.0 pass, while 1.3.8 and 1.6.1 do not.
    return version >= MinCompatibleSaveVersion && version <= SaveVersion;
}

std::unique_ptr<ISaveGameReader> EngineIO::GetReader(const Version& version) {
    // The current version has to be tested first. It also lies in the compatible range, and would
    // otherwise be given the reader for 1.5.5.
    if (version == SaveVersion)
        return currentReader ? currentReader() : nullptr;
    if (IsSaveVersionCompatible(version))
        return GetBackwardsCompatibleReader(version);
    return nullptr;
}

std::unique_ptr<ISaveGameReader> EngineIO::GetBackwardsCompatibleReader(const Version& version) {
    // Each test checks a lower bound only, so they must run from the newest down: 1.5.7 gets the
    // 155 reader, 1.5.0 the 146 reader and 1.4.0 the 139 reader. The last return takes whatever is
    // left, even a version below the oldest compatible one.
    if (version >= Version{1, 5, 5})
        return std::make_unique<SaveGameReader155>();
    if (version >= Version{1, 4, 6})
        return std::make_unique<SaveGameReader146>();
    if (version >= Version{1, 4, 5})
        return std::make_unique<SaveGameReader145>();
    return std::make_unique<SaveGameReader139>();
}

void EngineIO::Load(const std::string& fullPath, EngineWQD& engine) {
    Log::Info("Loading gamedata from \"{0}\"", fullPath);
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = FileLayer::Get().ReadAll(fullPath, error);
    if (!bytes)
        throw std::runtime_error(error);
    BinaryReader reader(*bytes);
    // The version is the first field of the header, so it can be read before the rest of the
    // format is known.
    const Version version = BinaryReaderExtensions::ReadVersion(reader);
    const std::unique_ptr<ISaveGameReader> gameReader = GetReader(version);
    // No reader means a version outside the compatible range, or the current version while no
    // `CurrentFormat` is alive.
    if (!gameReader)
        throw std::runtime_error("Unable to load save game. No compatible reader found");
    // The reader reads the header again itself.
    reader.SetPosition(0);
    gameReader->Read(reader, engine);
    Log::Info("Loading complete...");
}

EngineIO::CurrentFormat::CurrentFormat(WriterMaker makeWriter, ReaderMaker makeReader)
    : previousWriter(currentWriter), previousReader(currentReader) {
    currentWriter = makeWriter;
    currentReader = makeReader;
}

// Brings back the pair remembered at construction. This holds only when objects end in the reverse
// order of their creation, as nested scopes do; otherwise an older pair would return while a newer
// object is still alive.
EngineIO::CurrentFormat::~CurrentFormat() {
    currentWriter = previousWriter;
    currentReader = previousReader;
}

} // namespace gatewake
