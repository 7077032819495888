#include "game/savegame/legacy/OlderFactionRecords.h"

#include "game/savegame/io/BinaryReaderExtensions.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/factions/ai/FactionAITrader.h"
#include "platform/core/BinaryReader.h"

namespace gatewake::OlderFactionRecords {

namespace {

constexpr std::size_t IdBytes = 4;

} // namespace

void ReadTraderTail(BinaryReader& reader, EngineWQD& engine, FactionAITrader& trader) {
    reader.ReadBool();
    trader.TradeOnlySpecificCargoTypes = reader.ReadBool();
    const int count = reader.ReadCount(IdBytes);
    trader.TradeSpecificCargoTypes.clear();
    for (int i = 0; i < count; ++i)
        if (const Ref<CargoClass> cargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine))
            trader.TradeSpecificCargoTypes.push_back(cargoClass);
}

void ReadPatrollerTail(BinaryReader& reader, EngineWQD& engine) {
    reader.ReadFloat32();
    reader.ReadInt32();
    reader.ReadInt32();
    if (!reader.ReadBool())
        return;
    const int count = reader.ReadCount(IdBytes);
    for (int i = 0; i < count; ++i)
        BinaryReaderExtensions::ReadPatrolPathFromId(reader, engine);
}

} // namespace gatewake::OlderFactionRecords
