/*
 * Reads the header at the front of a save file and judges whether the file can be used. The fields
 * go in file order straight into the caller's struct, a read error becomes a warning and false,
 * and EngineIO decides by version whether a reader exists.
 */
#include "game/savegame/EngineSaveGameHeader.h"

#include "game/savegame/EngineIO.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"

#include <cmath>

namespace gatewake {

namespace {

void readFields(BinaryReader& reader, EngineSaveGameHeader& header) {
    header.SaveVersion = BinaryReaderExtensions::ReadVersion(reader);
    header.IsAutoSave = reader.ReadBool();
    header.TimeStamp = reader.ReadFloat64();
    if (!EngineSaveGameHeader::IsValidTimeStamp(header.TimeStamp))
        reader.Fail("a time stamp that is no date");
    header.ScenarioInfoId = reader.ReadInt32();
    header.GlobalSaveNumber = reader.ReadInt32();
    header.SaveNumber = reader.ReadInt32();
    // This flag tells whether the player's fields follow. When they do not, the three members keep
    // what they held, so the caller should pass a fresh header.
    if (!reader.ReadBool())
        return;
    header.SceneName = reader.ReadString();
    header.PilotName = reader.ReadString();
    header.Credits = reader.ReadInt32();
}

} // namespace

bool EngineSaveGameHeader::CanBeLoaded() const {
    // The reader is made only for this test and destroyed at once.
    return EngineIO::GetReader(SaveVersion) != nullptr;
}

bool EngineSaveGameHeader::IsValidTimeStamp(double timeStamp) {
    static const double first = DateTime(1, 1, 1).GetDaysSince1899();
    static const double last = DateTime(9999, 12, 31, 23, 59, 59).GetDaysSince1899();
    // Both ends are included. Day 0 passes, and so do negative days back to the start of year 1.
    return std::isfinite(timeStamp) && timeStamp >= first && timeStamp <= last;
}

bool SaveGameHeaderReader::ReadHeader(BinaryReader& reader, EngineSaveGameHeader& header) {
    try {
        readFields(reader, header);
        return true;
    } catch (const BinaryReadError& error) {
        Log::Warning("Failed to read header: {0}", error.what());
        return false;
    }
}

} // namespace gatewake
