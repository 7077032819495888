/*
 * Reads the faction data of the older formats from a forward-only stream: attitudes go into the
 * engine's factions, a trader's cargo choice into the given trader, and a patroller's settings
 * nowhere. Fields with no use today are still read, because the position of each later field
 * depends on them. For the same reason an entry is read whole before it is decided whether it can
 * be applied. List counts are read with the smallest size of one entry, which the reader weighs
 * against what the file can hold.
 */
#include "game/savegame/legacy/OlderFactionRecords.h"

#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/io/BinaryReaderExtensions.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAITrader.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace gatewake::OlderFactionRecords {

namespace {

constexpr std::size_t IdBytes = 4;
/// The owner's id and the count of its attitudes.
constexpr std::size_t AttitudeListBytes = 4 + 4;
/// Target, opinion, the two flags, neutrality, the unused timer, the hostility's end and the damage received.
constexpr std::size_t AttitudeBytes = 4 + 4 + 1 + 1 + 4 + 8 + 8 + 4;

// Applies one owner's list. An attitude that the owner already holds towards a target is reused
// and overwritten, so if a target is listed twice the later entry stands.
void readAttitudesOf(BinaryReader& reader, EngineWQD& engine, Faction& owner, int count) {
    for (int i = 0; i < count; ++i) {
        const int targetId = reader.ReadInt32();
        const float opinion = reader.ReadFiniteFloat32();
        const bool permanentPeace = reader.ReadBool();
        const bool restrictHostilityTimeout = reader.ReadBool();
        const Neutrality neutrality = ReadEnumCode<Neutrality>(reader, "neutrality");
        // The unused timer: its eight bytes are passed over so that the next read lands on the
        // hostility's end.
        reader.ReadFloat64();
        const double hostilityEndTime = reader.ReadFloat64();
        const float recentDamageReceived = reader.ReadFiniteFloat32();
        const Ref<Faction> target = engine.GetFactionByid(targetId);
        const Ref<FactionAttitude> attitude = target ? owner.GetOrCreateAttitude(*target) : nullptr;
        // Reached only after all 34 bytes of the entry are consumed, so skipping it leaves the
        // reader at the start of the next one. An unknown target and an attitude that could not be
        // had both end here.
        if (!attitude) {
            Log::Warning("EngineIO: Cannot apply attitude to non-existant faction");
            continue;
        }
        attitude->SetOpinion(opinion);
        attitude->PermanentPeace = permanentPeace;
        attitude->RestrictHostilityTimeout = restrictHostilityTimeout;
        attitude->neutrality = neutrality;
        attitude->HostilityEndTime = hostilityEndTime;
        // Counts as seen by the last diplomacy check, which the file does not keep.
        attitude->RestoreRecentDamageReceived(recentDamageReceived);
    }
}

} // namespace

void ReadAttitudes(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(AttitudeListBytes);
    for (int i = 0; i < count; ++i) {
        const int ownerId = reader.ReadInt32();
        const Ref<Faction> owner = engine.GetFactionByid(ownerId);
        // The list's count comes before its owner is checked: a count that the file cannot hold is what refuses it.
        const int attitudes = reader.ReadCount(AttitudeBytes);
        // Fail ends the load and does not come back, which is why the owner can be dereferenced
        // just below.
        if (!owner)
            reader.Fail(Format("Unknown faction. ID: {0}", ownerId));
        readAttitudesOf(reader, engine, *owner, attitudes);
    }
}

void ReadTraderTail(BinaryReader& reader, EngineWQD& engine, FactionAITrader& trader) {
    // A flag that nothing here uses, read to reach the one after it.
    reader.ReadBool();
    trader.TradeOnlySpecificCargoTypes = reader.ReadBool();
    const int count = reader.ReadCount(IdBytes);
    // Emptied first, so the list holds only what the file names and not entries that the trader
    // had before.
    trader.TradeSpecificCargoTypes.clear();
    for (int i = 0; i < count; ++i)
        if (const Ref<CargoClass> cargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine))
            trader.TradeSpecificCargoTypes.push_back(cargoClass);
}

void ReadPatrollerTail(BinaryReader& reader, EngineWQD& engine) {
    reader.ReadFloat32();
    reader.ReadInt32();
    reader.ReadInt32();
    // The flag tells whether a path list follows. When it is false not even a count is there, and
    // reading one would eat into the next record.
    if (!reader.ReadBool())
        return;
    const int count = reader.ReadCount(IdBytes);
    // The paths found are dropped; the calls serve to move the reader past the ids.
    for (int i = 0; i < count; ++i)
        BinaryReaderExtensions::ReadPatrolPathFromId(reader, engine);
}

} // namespace gatewake::OlderFactionRecords
