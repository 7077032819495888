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
/// dialog profile, a sector's security level, a faction's station rebuilders), kept after the last section so that
/// every reader of the sections reads the file as before. The trailer is a list of blocks, each a tag, an int32 byte
/// count and its bytes, so that a block that a reader does not know is passed over; it ends with an int32 counting the
/// trailer's bytes before it and the four bytes "TRLR". A file without a trailer loads as it did; bytes after the
/// last section that are no whole trailer are a read error.
class SaveGameTrailer {
public:
    static constexpr std::string_view Magic = "TRLR";

    /// One kind of block. A topic declares its block once, at namespace scope, in the source file of its records.
    struct Block {
        Block(std::string_view tag, void (*write)(BinaryWriter&, EngineWQD&),
              void (*read)(BinaryReader&, EngineWQD&, SaveGameReader160&));

        std::string_view Tag;
        void (*Write)(BinaryWriter& writer, EngineWQD& engine);
        void (*Read)(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader);
    };

    /// Every block, in the order of their tags, then the length and the magic.
    static void Write(BinaryWriter& writer, EngineWQD& engine);
    /// Finds a trailer at the end of the bytes; when there is one, limits `reader` to the bytes before it and returns
    /// the position where the trailer starts, else the length of the file.
    static std::size_t Find(BinaryReader& reader);
    /// Reads the trailer that `Find` found, from its start; a block's reader that leaves bytes of its block unread or
    /// reads past them is a read error.
    static void Read(BinaryReader& reader, std::size_t trailerStart, std::size_t fileLength, EngineWQD& engine,
                     SaveGameReader160& gameReader);
};

} // namespace gatewake
