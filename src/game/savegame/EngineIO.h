#pragma once

#include "game/engine/controller/Version.h"

#include <memory>
#include <string>

namespace gatewake {

class EngineWQD;
class ISaveGameReader;
class ISaveGameWriter;

/// Saves the running game, manually or into the rotating autosave slots, and loads a file through the reader of its
/// version. A save is built whole in memory and then replaces the file in one step, so that a failed save leaves on
/// disk what was there before.
class EngineIO {
public:
    /// Written into every new save; the newest version that loads.
    static constexpr Version SaveVersion{1, 6, 0};
    /// The oldest version that loads.
    static constexpr Version MinCompatibleSaveVersion{1, 3, 9};

    /// A manual save, from the pause menu; true when the file was written. The save is counted either way.
    static bool Save(EngineWQD& engine);
    /// A save into the current autosave slot; the slot moves on whether or not it succeeded. False when the save
    /// failed.
    static bool AutoSave(EngineWQD& engine);
    /// Logs "Cannot save game. Validation failed: " and the reason on any failure.
    static bool SaveWithValidation(EngineWQD& engine, const std::string& fileName, int globalSaveNumber,
                                   bool isAutoSave);
    /// "No world assigned" or "Cannot save without world scenario info" in `error` when the game cannot be saved.
    static bool Validate(EngineWQD& engine, std::string& error);
    /// The write itself: the whole file is built in memory and then replaces the old one, whose copy becomes the
    /// backup. Raises an error, having changed nothing on disk but a temporary file that it removed; only on success
    /// does the world count as loaded from this file.
    static void Save(EngineWQD& engine, const std::string& fileName, int globalSaveNumber, bool isAutoSave);

    /// None until the current format is in place.
    static std::unique_ptr<ISaveGameWriter> GetWriter();
    static bool IsSaveVersionCompatible(const Version& version);
    /// None for a version that no reader exists for.
    static std::unique_ptr<ISaveGameReader> GetReader(const Version& version);
    /// The readers of the formats before the current one; callers check compatibility first.
    static std::unique_ptr<ISaveGameReader> GetBackwardsCompatibleReader(const Version& version);

    /// Loads a game during world initialisation; raises an error on failure.
    static void Load(const std::string& fullPath, EngineWQD& engine);

    using WriterMaker = std::unique_ptr<ISaveGameWriter> (*)();
    using ReaderMaker = std::unique_ptr<ISaveGameReader> (*)();

    /// Puts in place the writer of new saves and the reader of the current version for as long as it lives. The
    /// format's source file declares one at namespace scope, so that saving and listing depend on no record of the
    /// format; a test may declare one of its own in a narrower scope, and what was in place before returns with its
    /// end.
    class CurrentFormat {
    public:
        CurrentFormat(WriterMaker makeWriter, ReaderMaker makeReader);
        CurrentFormat(const CurrentFormat&) = delete;
        ~CurrentFormat();

    private:
        WriterMaker previousWriter;
        ReaderMaker previousReader;
    };
};

} // namespace gatewake
