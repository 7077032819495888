#pragma once

namespace gatewake {

class BinaryReader;
class BinaryWriter;
class EngineWQD;

/// What the writer needs beyond the game; both are written into the header.
struct SaveGameWriterParams {
    bool IsAutoSave = false;
    /// The installation-wide number of a manual save, -1 for an autosave.
    int SaveGameCount = -1;
};

/// Writes a whole save file from its first byte.
class ISaveGameWriter {
public:
    virtual ~ISaveGameWriter() = default;
    virtual void Write(BinaryWriter& writer, EngineWQD& engine, const SaveGameWriterParams& params) = 0;
};

/// Reads a whole save file, header included, into the running engine; raises an error that ends the load.
class ISaveGameReader {
public:
    virtual ~ISaveGameReader() = default;
    virtual void Read(BinaryReader& reader, EngineWQD& engine) = 0;
};

} // namespace gatewake
