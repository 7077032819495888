// The links between units that can be made only once every unit exists, each writer beside its reader: where each
// jump gate leads, which ship sits in which hangar bay, and the list of cargo traders, which the traders rebuild
// themselves and a load only reads past.

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

/// A gate id and its record: target, flag, time, pose and sector.
constexpr std::size_t JumpGateBytes = 4 + 4 + 1 + 8 + 12 + 12 + 4;
/// A hangar id and an empty list, or a bay id and a unit id.
constexpr std::size_t IdPairBytes = 4 + 4;
constexpr std::size_t IdBytes = 4;

// ---- Jump gates ----

void writeJumpGate(BinaryWriter& writer, const JumpGate& gate) {
    const Ref<JumpGate> target = gate.TargetGate;
    const Ref<Unit> targetUnit = target ? target->GetUnit() : nullptr;
    BinaryWriterExtensions::WriteUnitId(writer, IsSaved(targetUnit.Get()) ? targetUnit.Get() : nullptr);
    writer.WriteBool(gate.IsUnstable);
    writer.WriteFloat64(gate.NextUnstableChgTargetTime);
    BinaryWriterExtensions::Write(writer, gate.ManualTargetPosition);
    BinaryWriterExtensions::Write(writer, gate.ManualTargetRotation);
    const Ref<Sector> manualTarget = gate.GetManualTargetScene();
    BinaryWriterExtensions::WriteSceneId(writer, IsSaved(manualTarget.Get()) ? manualTarget.Get() : nullptr);
}

void readJumpGate(BinaryReader& reader, EngineWQD& engine, JumpGate& gate) {
    // A gate without a target in the file keeps the one that its unit was made with.
    if (const Ref<Unit> targetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine)) {
        gate.TargetGate = targetUnit->GetJumpGateComponent();
        gate.OnTargetGateChanged();
    }
    gate.IsUnstable = reader.ReadBool();
    gate.NextUnstableChgTargetTime = reader.ReadFiniteFloat64();
    gate.ManualTargetPosition = BinaryReaderExtensions::ReadVector3(reader);
    gate.ManualTargetRotation = BinaryReaderExtensions::ReadVector3(reader);
    gate.SetManualTargetScene(BinaryReaderExtensions::ReadSceneFromId(reader, engine).Get());
}

// ---- Hangars ----

/// The docked units that the file holds, in the hangar's bay order.
std::vector<Ref<UnitComponentHolder>> savedDockedUnits(const UnitHangar& hangar) {
    std::vector<Ref<UnitComponentHolder>> docked;
    for (const Ref<UnitComponentHolder>& holder : hangar.GetDockedUnits())
        if (IsSaved(holder->GetUnit().Get()) && holder->GetDockedInHangarBay())
            docked.push_back(holder);
    return docked;
}

void writeHangar(BinaryWriter& writer, const UnitHangar& hangar) {
    const std::vector<Ref<UnitComponentHolder>> docked = savedDockedUnits(hangar);
    writer.WriteInt32(static_cast<int>(docked.size()));
    for (const Ref<UnitComponentHolder>& holder : docked) {
        writer.WriteInt32(holder->GetDockedInHangarBay()->BayId);
        writer.WriteInt32(holder->GetUnit()->UniqueId);
    }
}

UnitHangar& findHangar(BinaryReader& reader, const EngineWQD& engine, int id) {
    const std::string which = std::to_string(id);
    const Ref<Unit> unit = engine.GetUnitByid(id);
    if (!unit)
        reader.Fail("EngineIO: Unknown hangar: " + which);
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (!holder)
        reader.Fail("EngineIO: Hangar has not been initialised: " + which);
    if (!holder->HangarComponent)
        reader.Fail("EngineIO: Unknown hangar: " + which);
    return *holder->HangarComponent;
}

/// Docks one unit of the file in its bay. A bay of the unit itself or of a unit it carries would make a ring of
/// carriers that no one could leave, and a bay holds one ship: a file that asks for either does not read.
void dockSavedUnit(BinaryReader& reader, const EngineWQD& engine, UnitHangar& hangar, int hangarId, int bayId,
                   int unitId) {
    const Ref<Unit> unit = engine.GetUnitByid(unitId);
    if (!unit)
        reader.Fail("EngineIO: Unknown docked unit. iD: " + std::to_string(unitId));
    const Ref<UnitHangarBay> bay = hangar.GetBayById(bayId);
    if (!bay)
        reader.Fail(Format("EngineIO: Unknown bay iD: {0} of unit {1}", bayId, hangarId));
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (!holder)
        reader.Fail(Format("unit {0} docked in unit {1}, which has no component holder", unitId, hangarId));
    if (unitId == hangarId || bay->WouldMakeDockingCycle(*holder))
        reader.Fail(Format("unit {0} docked in unit {1}, which it carries itself", unitId, hangarId));
    const Ref<UnitComponentHolder> occupant = bay->GetDockedUnit();
    if (occupant && occupant != holder)
        reader.Fail(Format("unit {0} docked in bay {1} of unit {2}, which holds another", unitId, bayId, hangarId));
    holder->SetDockedInHangarBay(bay.Get());
}

} // namespace

// ---- Jump gates ----

void SaveGameWriter160::WriteJumpGates(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<JumpGate>> gates;
    for (const Ref<Unit>& unit : GetWritableUnits(engine))
        if (const Ref<JumpGate> gate = unit->GetComponent<JumpGate>())
            gates.push_back(gate);
    writer.WriteInt32(static_cast<int>(gates.size()));
    for (const Ref<JumpGate>& gate : gates) {
        BinaryWriterExtensions::WriteUnitId(writer, gate->GetUnit().Get());
        writeJumpGate(writer, *gate);
    }
}

void SaveGameReader160::ReadJumpGates(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(JumpGateBytes);
    for (int i = 0; i < count; ++i) {
        const Ref<Unit> unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        const Ref<JumpGate> gate = unit ? unit->GetJumpGateComponent() : nullptr;
        if (!gate)
            reader.Fail(unit ? Format("a jump gate record for unit {0}, which is no gate", unit->UniqueId)
                             : std::string("a jump gate record for a unit that is not there"));
        readJumpGate(reader, engine, *gate);
    }
}

// ---- Hangars ----

void SaveGameWriter160::WriteHangars(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<UnitHangar>> hangars;
    for (const Ref<Unit>& unit : GetWritableUnits(engine))
        if (const Ref<UnitComponentHolder> holder = unit->GetComponents(); holder && holder->HangarComponent)
            hangars.push_back(holder->HangarComponent);
    writer.WriteInt32(static_cast<int>(hangars.size()));
    for (const Ref<UnitHangar>& hangar : hangars) {
        const Ref<UnitComponentHolder> owner = hangar->GetUnitComponents();
        BinaryWriterExtensions::WriteUnitId(writer, owner ? owner->GetUnit().Get() : nullptr);
        writeHangar(writer, *hangar);
    }
}

void SaveGameReader160::ReadHangars(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(IdPairBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        ReadHangar(reader, engine, findHangar(reader, engine, id), id);
    }
}

void SaveGameReader160::ReadHangar(BinaryReader& reader, EngineWQD& engine, UnitHangar& hangar, int hangarId) {
    const int count = reader.ReadCount(IdPairBytes);
    for (int i = 0; i < count; ++i) {
        const int bayId = reader.ReadInt32();
        const int unitId = reader.ReadInt32();
        dockSavedUnit(reader, engine, hangar, hangarId, bayId, unitId);
    }
}

// ---- Traders ----

void SaveGameWriter160::WriteTraders(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<CargoTrader>> traders = SavedOf(engine.Traders);
    writer.WriteInt32(static_cast<int>(traders.size()));
    for (const Ref<CargoTrader>& trader : traders)
        BinaryWriterExtensions::WriteUnitTraderId(writer, trader.Get());
}

void SaveGameReader160::ReadTraders(BinaryReader& reader, EngineWQD& engine) {
    // The traders list themselves as their units are set up; the section is read only to pass it.
    const int count = reader.ReadCount(IdBytes);
    for (int i = 0; i < count; ++i)
        BinaryReaderExtensions::ReadUnitTraderFromId(reader, engine);
}

} // namespace gatewake
