#pragma once

#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/SaveGameUtilities.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"

#include <memory>

namespace gatewake {

/// A save format of the header alone, in place for as long as it lives: the menus can save, list and offer files
/// without any of the game's records.
class HeaderOnlySaveFormat {
public:
    class Writer : public ISaveGameWriter {
    public:
        void Write(BinaryWriter& writer, EngineWQD& engine, const SaveGameWriterParams& params) override {
            SaveGameUtilities::WriteHeader(writer, engine, params.SaveGameCount, params.IsAutoSave);
        }
    };

    class Reader : public ISaveGameReader {
    public:
        void Read(BinaryReader& reader, EngineWQD&) override {
            EngineSaveGameHeader header;
            if (!SaveGameHeaderReader::ReadHeader(reader, header))
                reader.Fail("a header that does not read");
        }
    };

private:
    static std::unique_ptr<ISaveGameWriter> makeWriter() { return std::make_unique<Writer>(); }
    static std::unique_ptr<ISaveGameReader> makeReader() { return std::make_unique<Reader>(); }

    EngineIO::CurrentFormat format{&makeWriter, &makeReader};
};

} // namespace gatewake
