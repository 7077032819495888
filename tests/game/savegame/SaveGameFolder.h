#pragma once

#include "game/engine/core/EngineTestWorld.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/SaveGameUtilities.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"

namespace gatewake {

/// Saves the real header and then one number, so that the files, the names, the backup and the slots can be tested
/// without the game's records: the number tells which save a file holds.
class MarkedSaveWriter : public ISaveGameWriter {
public:
    static inline int NextMark = 0;

    void Write(BinaryWriter& writer, EngineWQD& engine, const SaveGameWriterParams& params) override {
        SaveGameUtilities::WriteHeader(writer, engine, params.SaveGameCount, params.IsAutoSave);
        writer.WriteInt32(NextMark);
    }
};

/// Reads the header and the number back, and keeps what it found.
class MarkedSaveReader : public ISaveGameReader {
public:
    static inline std::optional<int> LastMark;

    void Read(BinaryReader& reader, EngineWQD&) override {
        EngineSaveGameHeader header;
        if (!SaveGameHeaderReader::ReadHeader(reader, header))
            reader.Fail("a header that does not read");
        LastMark = reader.ReadInt32();
    }
};

/// An engine test world of scenario 4000 whose saves go, in the marked format, to a data folder of its own.
class SaveGameFolder : public EngineTestWorld {
protected:
    static constexpr int ScenarioId = 4000;

    void SetUp() override {
        EngineTestWorld::SetUp();
        Host::SetDataFolder(MakeTempFolder());
        scenario = GameObject::Create("Scenario", root)->AddComponent<ScenarioInfo>();
        scenario->UniqueId = ScenarioId;
        world->scenarioInfo = scenario;
        MarkedSaveWriter::NextMark = 0;
        MarkedSaveReader::LastMark.reset();
    }

    static std::filesystem::path savePath(const std::string& fileName) {
        return SaveGameUtilities::GetSaveDirectory() / fileName;
    }

    /// The mark of the save in the file; none when it is not a whole save.
    static std::optional<int> markOf(const std::filesystem::path& path) {
        std::string error;
        const std::optional<std::vector<std::uint8_t>> bytes = FileLayer::Get().ReadAll(path, error);
        if (!bytes)
            return std::nullopt;
        BinaryReader reader(*bytes);
        EngineSaveGameHeader header;
        if (!SaveGameHeaderReader::ReadHeader(reader, header) || reader.GetRemaining() != 4)
            return std::nullopt;
        return reader.ReadInt32();
    }

    static std::vector<std::string> listFolder() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(SaveGameUtilities::GetSaveDirectory()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::unique_ptr<ISaveGameWriter> makeWriter() { return std::make_unique<MarkedSaveWriter>(); }
    static std::unique_ptr<ISaveGameReader> makeReader() { return std::make_unique<MarkedSaveReader>(); }

    EngineIO::CurrentFormat format{&makeWriter, &makeReader};
    Ref<ScenarioInfo> scenario;
};

} // namespace gatewake
