#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gatewake {

class BinaryReader;
class BinaryWriter;
class EngineWQD;
class SaveGameReader160;

/// What a game holds that the sections of the format have no room for (a pilot's experience and level, a person's
/// dialog profile, a sector's security level, a faction's station rebuilders, whether a group's running objective is
/// idle, the asteroid that a miner works), kept after the last section so that every reader of the sections reads the
/// file as before. The trailer is a list of blocks, each a tag, an int32 byte count and its bytes, so that a block that
/// a reader does not know is passed over; it ends with an int32 counting the trailer's bytes before it and the four
/// bytes "TRLR". The last block is the file's check, a CRC-32 of every byte of the file before it, which a load tests
/// before it reads anything else, so that a save spoilt on disk does not load as another game. A file without a trailer
/// loads as it did, and so does a trailer written before the check, as long as every block in it is one that this game
/// knows; bytes after the last section that are no whole trailer are a read error.
class SaveGameTrailer {
public:
    static constexpr std::string_view Magic = "TRLR";
    /// The tag of the file's check, which no topic's block may take.
    static constexpr std::string_view CheckTag = "FileCheck";

    /// One kind of block. A topic declares its block once, at namespace scope, in the source file of its records.
    struct Block {
        Block(std::string_view tag, void (*write)(BinaryWriter&, EngineWQD&),
              void (*read)(BinaryReader&, EngineWQD&, SaveGameReader160&));

        std::string_view Tag;
        void (*Write)(BinaryWriter& writer, EngineWQD& engine);
        void (*Read)(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader);
    };

    /// Every block, in the order of their tags, then the file's check over all that `writer` holds, then the length
    /// and the magic.
    static void Write(BinaryWriter& writer, EngineWQD& engine);
    /// Finds a trailer at the end of the bytes; when there is one, limits `reader` to the bytes before it and returns
    /// the position where the trailer starts, else the length of the file.
    static std::size_t Find(BinaryReader& reader);
    /// Tests the whole file against the check of the trailer that `Find` found, reading only the trailer's tags and
    /// byte counts to reach it; a check that does not hold, or stands anywhere but last, is a read error, and so is
    /// a trailer without a check that holds a block this game does not know, since only a game that writes the check
    /// writes such blocks. True when the file carried a check. `reader` is left as `Find` left it.
    static bool Check(BinaryReader& reader, std::size_t trailerStart, std::size_t fileLength);
    /// Reads the trailer that `Find` found, from its start; a block's reader that leaves bytes of its block unread or
    /// reads past them is a read error.
    static void Read(BinaryReader& reader, std::size_t trailerStart, std::size_t fileLength, EngineWQD& engine,
                     SaveGameReader160& gameReader);
};

} // namespace gatewake
