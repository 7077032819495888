#pragma once

#include "game/engine/RunningWorld.h"

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"

#include <cstdint>
#include <vector>

namespace gatewake {

/// The first flight's world, in which records are written and read one at a time. The expected bytes of a record
/// are written field by field from its layout, so that a writer and a reader that share a mistake do not agree with
/// them.
class SavedRecords : public RunningWorld {
protected:
    using Bytes = std::vector<std::uint8_t>;

    void SetUp() override {
        RunningWorld::SetUp();
        startFirstFlightWorld();
    }

    /// Reads `bytes` with `read` and expects every byte to be read.
    template <class Read>
    void readAll(const Bytes& bytes, Read read) {
        BinaryReader reader(bytes);
        read(reader);
        EXPECT_TRUE(reader.IsAtEnd()) << reader.GetRemaining() << " bytes left";
    }

    SaveGameReader160 gameReader;
};

} // namespace gatewake
