#include "game/savegame/SaveGameTrailer.h"

#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace gatewake {

namespace {

/// The int32 length and the magic that close every trailer.
constexpr std::size_t FooterBytes = 4 + SaveGameTrailer::Magic.size();

/// Every block kind of the program, filled before `main` by the declarations at namespace scope.
std::vector<const SaveGameTrailer::Block*>& getBlocks() {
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
    reader.SetPosition(length - SaveGameTrailer::Magic.size());
    for (const char expected : SaveGameTrailer::Magic)
        if (reader.ReadByte() != static_cast<std::uint8_t>(expected))
            return false;
    return true;
}

void readBlock(BinaryReader& reader, std::size_t footerStart, EngineWQD& engine, SaveGameReader160& gameReader) {
    const std::string tag = reader.ReadString();
    const std::int32_t size = reader.ReadInt32();
    if (size < 0 || static_cast<std::size_t>(size) > footerStart - reader.GetPosition())
        reader.Fail(Format("a trailer block \"{0}\" of {1} bytes", tag, size));
    const std::size_t blockEnd = reader.GetPosition() + static_cast<std::size_t>(size);
    // A block that this game does not know is passed over, so that a newer game's blocks do not stop a load.
    if (const SaveGameTrailer::Block* block = findBlock(tag)) {
        reader.SetLength(blockEnd);
        block->Read(reader, engine, gameReader);
        if (reader.GetPosition() != blockEnd)
            reader.Fail(Format("a trailer block \"{0}\" read short", tag));
        reader.SetLength(footerStart);
    }
    reader.SetPosition(blockEnd);
}

} // namespace

SaveGameTrailer::Block::Block(std::string_view tag, void (*write)(BinaryWriter&, EngineWQD&),
                              void (*read)(BinaryReader&, EngineWQD&, SaveGameReader160&))
    : Tag(tag), Write(write), Read(read) {
    if (findBlock(tag))
        throw std::logic_error("Two save trailer blocks are tagged " + std::string(tag));
    getBlocks().push_back(this);
}

void SaveGameTrailer::Write(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<const Block*> blocks = getBlocks();
    std::sort(blocks.begin(), blocks.end(), [](const Block* a, const Block* b) { return a->Tag < b->Tag; });
    const std::size_t start = writer.GetPosition();
    for (const Block* block : blocks) {
        writer.WriteString(block->Tag);
        const std::size_t sizePosition = writer.GetPosition();
        writer.WriteInt32(0);
        block->Write(writer, engine);
        writer.PatchInt32(sizePosition, static_cast<std::int32_t>(writer.GetPosition() - sizePosition - 4));
    }
    writer.WriteInt32(static_cast<std::int32_t>(writer.GetPosition() - start));
    writer.WriteBytes(Magic.data(), Magic.size());
}

std::size_t SaveGameTrailer::Find(BinaryReader& reader) {
    const std::size_t length = reader.GetLength();
    const std::size_t position = reader.GetPosition();
    if (length < position + FooterBytes || !endsWithMagic(reader, length)) {
        reader.SetPosition(position);
        return length;
    }
    reader.SetPosition(length - FooterBytes);
    const std::int32_t trailerBytes = reader.ReadInt32();
    reader.SetPosition(position);
    const std::size_t footerStart = length - FooterBytes;
    if (trailerBytes < 0 || static_cast<std::size_t>(trailerBytes) > footerStart - position)
        return length;
    const std::size_t trailerStart = footerStart - static_cast<std::size_t>(trailerBytes);
    reader.SetLength(trailerStart);
    return trailerStart;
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
    reader.SetLength(fileLength);
    reader.SetPosition(fileLength);
}

} // namespace gatewake
