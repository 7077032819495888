/*
 * Writes, finds, checks and reads the list of tagged blocks that may follow the sections of a save
 * file. Block kinds register themselves in one shared list, which writing walks in tag order and
 * reading searches by tag. On a load, Find comes first, because Check and Read take the start
 * position it returns, and a start equal to the file's length means that there is no trailer.
 * These steps work by narrowing and widening the reader's length, so each one has to leave
 * position and length as the next expects them.
 */
#include "game/savegame/SaveGameTrailer.h"

#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace gatewake {

namespace {

/// The int32 length and the magic that close every trailer.
constexpr std::size_t FooterBytes = 4 + SaveGameTrailer::Magic.size();
/// The check's value: a CRC-32.
constexpr std::int32_t CheckBytes = 4;

/// The CRC-32 of zip files and PNG images (the reflected polynomial 0xEDB88320), one byte at a time through a table.
class Crc32 {
public:
    void Add(std::uint8_t byte) { value = getTable()[(value ^ byte) & 0xFF] ^ (value >> 8); }
    // The running value starts as all ones and is inverted at the end, as this CRC requires: the
    // ASCII digits 123456789 give 0xCBF43926, and no bytes at all give 0.
    std::uint32_t Get() const { return ~value; }

private:
    static const std::array<std::uint32_t, 256>& getTable() {
        static const std::array<std::uint32_t, 256> table = [] {
            std::array<std::uint32_t, 256> entries{};
            for (std::uint32_t i = 0; i < entries.size(); ++i) {
                std::uint32_t entry = i;
                // Takes the index through eight single-bit steps. For 128, seven shifts lead to 1,
                // and the eighth step turns that into 0xEDB88320.
                for (int bit = 0; bit < 8; ++bit)
                    entry = (entry & 1) != 0 ? 0xEDB88320u ^ (entry >> 1) : entry >> 1;
                entries[i] = entry;
            }
            return entries;
        }();
        return table;
    }

    std::uint32_t value = 0xFFFFFFFFu;
};

/// Every block kind of the program, filled before `main` by the declarations at namespace scope.
std::vector<const SaveGameTrailer::Block*>& getBlocks() {
    // As a static inside the function, the list is built on first use, so a block declared in any
    // source file can register whatever the order of initialisation. It holds plain pointers, so
    // the blocks must outlive their use.
    static std::vector<const SaveGameTrailer::Block*> blocks;
    return blocks;
}

const SaveGameTrailer::Block* findBlock(std::string_view tag) {
    for (const SaveGameTrailer::Block* block : getBlocks())
        if (block->Tag == tag)
            return block;
    return nullptr;
}

bool endsWithMagic(BinaryReader& reader, std::size_t length) {
    // Needs a length of at least the magic's four bytes, which `Find` tests first. The position is
    // left moved, and the caller restores it.
    reader.SetPosition(length - SaveGameTrailer::Magic.size());
    for (const char expected : SaveGameTrailer::Magic)
        if (reader.ReadByte() != static_cast<std::uint8_t>(expected))
            return false;
    return true;
}

/// Reads a block's tag and byte count; the end of the block, which must lie before the footer.
std::size_t readBlockStart(BinaryReader& reader, std::size_t footerStart, std::string& tag) {
    tag = reader.ReadString();
    const std::int32_t size = reader.ReadInt32();
    // The callers have limited the reader to `footerStart`, so the position cannot lie beyond it
    // and the unsigned subtraction does not wrap.
    if (size < 0 || static_cast<std::size_t>(size) > footerStart - reader.GetPosition())
        reader.Fail(Format("a trailer block \"{0}\" of {1} bytes", tag, size));
    return reader.GetPosition() + static_cast<std::size_t>(size);
}

/// The CRC-32 of the first `length` bytes that `reader` was made with.
std::uint32_t checksum(BinaryReader& reader, std::size_t length) {
    // Leaves the reader at the end of a shortened length, which `Check` sets right afterwards.
    reader.SetPosition(0);
    reader.SetLength(length);
    Crc32 crc;
    while (!reader.IsAtEnd())
        crc.Add(reader.ReadByte());
    return crc.Get();
}

void readBlock(BinaryReader& reader, std::size_t footerStart, EngineWQD& engine, SaveGameReader160& gameReader) {
    std::string tag;
    const std::size_t blockEnd = readBlockStart(reader, footerStart, tag);
    // A block that this game does not know is passed over, so that a newer game's blocks do not stop a load.
    if (const SaveGameTrailer::Block* block = findBlock(tag)) {
        // The limit keeps the block's reader from running into the next block, and the comparison
        // after the call catches one that stops early. The length must then be widened to the
        // footer again for the blocks that follow.
        reader.SetLength(blockEnd);
        block->Read(reader, engine, gameReader);
        if (reader.GetPosition() != blockEnd)
            reader.Fail(Format("a trailer block \"{0}\" read short", tag));
        reader.SetLength(footerStart);
    }
    // The check block also passes through here unread, as its tag can never be registered.
    reader.SetPosition(blockEnd);
}

} // namespace

SaveGameTrailer::Block::Block(std::string_view tag, void (*write)(BinaryWriter&, EngineWQD&),
                              void (*read)(BinaryReader&, EngineWQD&, SaveGameReader160&))
    : Tag(tag), Write(write), Read(read) {
    // For a block at namespace scope this throw cannot be caught, so a tag used twice ends the
    // program at start-up.
    if (findBlock(tag) || tag == CheckTag)
        throw std::logic_error("Two save trailer blocks are tagged " + std::string(tag));
    getBlocks().push_back(this);
}

void SaveGameTrailer::Write(BinaryWriter& writer, EngineWQD& engine) {
    // The registration order depends on the order in which source files are initialised, so a copy
    // is sorted to give the file a fixed order.
    std::vector<const Block*> blocks = getBlocks();
    std::sort(blocks.begin(), blocks.end(), [](const Block* a, const Block* b) { return a->Tag < b->Tag; });
    const std::size_t start = writer.GetPosition();
    for (const Block* block : blocks) {
        writer.WriteString(block->Tag);
        const std::size_t sizePosition = writer.GetPosition();
        // Holds the place of the byte count, which is known only after the block is written. With
        // the count at 100 and the writer at 124 afterwards, the patch stores 124 - 100 - 4 = 20,
        // leaving out the count's own four bytes.
        writer.WriteInt32(0);
        block->Write(writer, engine);
        writer.PatchInt32(sizePosition, static_cast<std::int32_t>(writer.GetPosition() - sizePosition - 4));
    }
    writer.WriteString(CheckTag);
    writer.WriteInt32(CheckBytes);
    // The sum also covers the check block's tag and size, written just above, and stops right
    // before its own value. It runs over all the writer's bytes, so the writer must hold the file
    // from its first byte.
    Crc32 crc;
    for (const std::uint8_t byte : writer.GetBytes())
        crc.Add(byte);
    writer.WriteInt32(std::bit_cast<std::int32_t>(crc.Get()));
    // The length leaves out the footer itself. A trailer that starts at 1000 with its footer at
    // 1050 stores 50, in a file of 1058 bytes; `Find` gets back to 1000 from 1058 - 8 - 50.
    writer.WriteInt32(static_cast<std::int32_t>(writer.GetPosition() - start));
    writer.WriteBytes(Magic.data(), Magic.size());
}

std::size_t SaveGameTrailer::Find(BinaryReader& reader) {
    const std::size_t length = reader.GetLength();
    const std::size_t position = reader.GetPosition();
    // The length is tested first, so that the footer cannot overlap bytes already read.
    if (length < position + FooterBytes || !endsWithMagic(reader, length)) {
        reader.SetPosition(position);
        return length;
    }
    reader.SetPosition(length - FooterBytes);
    const std::int32_t trailerBytes = reader.ReadInt32();
    reader.SetPosition(position);
    const std::size_t footerStart = length - FooterBytes;
    // A length that is negative or reaches back before the current position cannot belong to a
    // trailer, so the file counts as having none and the reader stays unlimited.
    if (trailerBytes < 0 || static_cast<std::size_t>(trailerBytes) > footerStart - position)
        return length;
    const std::size_t trailerStart = footerStart - static_cast<std::size_t>(trailerBytes);
    reader.SetLength(trailerStart);
    return trailerStart;
}

bool SaveGameTrailer::Check(BinaryReader& reader, std::size_t trailerStart, std::size_t fileLength) {
    // Even a trailer without blocks starts eight bytes before the end, so only the result for no
    // trailer stops here.
    if (trailerStart >= fileLength)
        return false;
    const std::size_t position = reader.GetPosition();
    const std::size_t footerStart = fileLength - FooterBytes;
    reader.SetLength(footerStart);
    reader.SetPosition(trailerStart);
    bool checked = false;
    std::string unknownTag;
    while (reader.GetPosition() < footerStart) {
        std::string tag;
        const std::size_t blockEnd = readBlockStart(reader, footerStart, tag);
        // Only the first unknown tag is kept, for the message below. It is no error yet, because a
        // check may still follow that vouches for the whole file.
        if (tag != CheckTag) {
            if (!findBlock(tag) && unknownTag.empty())
                unknownTag = tag;
            reader.SetPosition(blockEnd);
            continue;
        }
        if (blockEnd != footerStart || blockEnd - reader.GetPosition() != CheckBytes)
            reader.Fail("a file check that is not the trailer's last block of four bytes");
        // The position is taken before the stored value is read, since the sum covers exactly the
        // bytes in front of it.
        const std::size_t checkStart = reader.GetPosition();
        const auto expected = std::bit_cast<std::uint32_t>(reader.ReadInt32());
        if (checksum(reader, checkStart) != expected)
            reader.Fail("a file whose bytes do not match its check");
        checked = true;
        break;
    }
    if (!checked && !unknownTag.empty())
        reader.Fail(
            Format("a trailer without a file check that holds a block \"{0}\" unknown to this game", unknownTag));
    reader.SetPosition(position);
    reader.SetLength(trailerStart);
    return checked;
}

void SaveGameTrailer::Read(BinaryReader& reader, std::size_t trailerStart, std::size_t fileLength, EngineWQD& engine,
                           SaveGameReader160& gameReader) {
    if (trailerStart >= fileLength)
        return;
    const std::size_t footerStart = fileLength - FooterBytes;
    reader.SetLength(footerStart);
    reader.SetPosition(trailerStart);
    while (reader.GetPosition() < footerStart)
        readBlock(reader, footerStart, engine, gameReader);
    // The length is widened to the whole file first, so that the reader can end after the footer
    // with no bytes left over.
    reader.SetLength(fileLength);
    reader.SetPosition(fileLength);
}

} // namespace gatewake
