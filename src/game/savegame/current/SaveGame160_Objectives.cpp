// The objectives of the AI groups, each writer beside its reader: an objective definition by its kind, the running
// objective that carries one out with its progress, and the trade route that both kinds of trade objective hold.

#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveAttackGroupObjective.h"
#include "game/ai/objectives/AIActiveAttackTargetObjective.h"
#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/ai/objectives/AIActiveExploreObjective.h"
#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStation.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIActivePatrolObjective.h"
#include "game/ai/objectives/AIActiveRoamLocationsObjective.h"
#include "game/ai/objectives/AIActiveWaitObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolPathObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/objectives/definitions/economy/ManualTradeObjective.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/ai/objectives/definitions/economy/RepairGroupObjective.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/economy/AIActiveCollectCargoObjective.h"
#include "game/ai/objectives/economy/AIActiveRepairGroupObjective.h"
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "game/ai/objectives/economy/AIActiveSellCargoObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/objectives/economy/AITradeRoute.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace gatewake {

namespace {

using ReadPoint = SaveGameReader160::ReadPoint;

/// A patrol node: a sector id and a position.
constexpr std::size_t PatrolNodeBytes = 4 + 12;
constexpr std::size_t IdBytes = 4;

/// The definition or running objective as the class its kind names. The factory makes that class for each kind and
/// the objectives make their running form of it, so another class is a fault of the game, not of a file.
template <class T, class Base>
T& as(Base& object) {
    // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so the null
    // test that follows turns it into std::bad_cast and a caller gets a usable reference or an
    // exception. Base is deduced from the argument; T may be const, as readProgress uses it for a
    // patrol definition.
    T* cast = dynamic_cast<T*>(&object);
    if (!cast)
        throw std::bad_cast();
    return *cast;
}

/// Sets a reference to an AI group once the groups section has been read, since the group may stand later in it.
void setGroupLater(SaveGameReader160& gameReader, EngineWQD& engine, int id, std::function<void(AIGroup*)> set) {
    // A negative id stands for no group. With -1 the function returns at once, set is not called
    // and the field keeps the value it had; 0 passes the test and is looked up like a positive id.
    if (id < 0)
        return;
    // The id is copied into the closure but the engine is held by reference, so the engine has to
    // outlive the deferred step. Whatever object set writes to must be kept alive or tested by set
    // itself, because the caller has long returned by then.
    gameReader.Defer(ReadPoint::AIGroups,
                     [&engine, id, set = std::move(set)] { set(engine.GetAIGroupByid(id).Get()); });
}

// ---- Shared field groups ----

void writeCargoClassIds(BinaryWriter& writer, const std::vector<Ref<CargoClass>>& classes) {
    // The count goes first so that the reader knows how many ids to take. A list of three classes
    // is the number 3 followed by three ids; an empty list is a lone 0.
    writer.WriteInt32(static_cast<int>(classes.size()));
    for (const Ref<CargoClass>& cargoClass : classes)
        BinaryWriterExtensions::WriteCargoClassId(writer, cargoClass.Get());
}

// Shared by the CollectCargo, Scavenge and Mine kinds, whose classes build on
// CollectCargoObjective. OresOnly is left out because the kinds differ on it: CollectCargo stores
// it after these fields, Mine sets it to true on reading, and Scavenge does neither.
void writeCollectFields(BinaryWriter& writer, const CollectCargoObjective& objective) {
    writer.WriteFloat32(objective.MaxCargoDistance);
    writer.WriteBool(objective.CompleteWhenCargoFull);
    writer.WriteInt32(static_cast<int>(objective.CollectOwnerMode));
}

// Takes the fields in the order writeCollectFields puts them. The record carries no names or tags,
// so a field added or moved on one side has to be added or moved on the other, or the bytes after
// it are read as something else.
void readCollectFields(BinaryReader& reader, CollectCargoObjective& objective) {
    objective.MaxCargoDistance = reader.ReadFloat32();
    objective.CompleteWhenCargoFull = reader.ReadBool();
    objective.CollectOwnerMode = ReadEnumCode<CollectCargoOwnerMode>(reader, "cargo owner mode");
}

// The part that AutonomousTrade, ManualTrade and Trade have in common. For plain Trade it is the
// whole of the kind's fields; the other two append their own after it.
void writeTradeFields(BinaryWriter& writer, const TradeObjective& objective) {
    writer.WriteInt32(objective.MinBuyQuantity);
    writer.WriteFloat32(objective.MinBuyCargoPercentage);
}

// Counterpart of writeTradeFields, called first in the three trade cases of readKindFields so that
// the kind's own fields are read from the right place.
void readTradeFields(BinaryReader& reader, TradeObjective& objective) {
    objective.MinBuyQuantity = reader.ReadInt32();
    objective.MinBuyCargoPercentage = reader.ReadFloat32();
}

// Used for both patrol kinds through their common base class. This PathDirection belongs to the
// definition; the running patrol has one of its own, which writeProgress saves separately.
void writePatrolFields(BinaryWriter& writer, const PatrolObjectiveBase& objective) {
    writer.WriteInt32(objective.PathDirection);
    writer.WriteBool(objective.IsLooping);
}

// Sets the looping flag and direction of the definition alone. The direction that a patrol under
// way had reached comes from readProgress.
void readPatrolFields(BinaryReader& reader, PatrolObjectiveBase& objective) {
    objective.PathDirection = reader.ReadInt32();
    objective.IsLooping = reader.ReadBool();
}

// Writes the nodes into the objective's own record, in patrol order, since the saved node index of
// a running patrol counts positions in this list. A PatrolPath objective stores the id of a shared
// path instead.
void writePatrolNodes(BinaryWriter& writer, const PatrolObjective& objective) {
    writer.WriteInt32(static_cast<int>(objective.Nodes.size()));
    for (const AIPatrolPathNode& node : objective.Nodes) {
        BinaryWriterExtensions::WriteSceneId(writer, node.GetSector().Get());
        BinaryWriterExtensions::Write(writer, node.GetPosition());
    }
}

void readPatrolNodes(BinaryReader& reader, EngineWQD& engine, PatrolObjective& objective) {
    // With 16 bytes for a node, a patrol of three nodes takes 4 bytes for the count and 3 * 16 =
    // 48 for the nodes, 52 in all.
    const int count = reader.ReadCount(PatrolNodeBytes);
    // The list is emptied before filling, so nodes that the objective already held are replaced
    // and not added to.
    objective.Nodes.clear();
    objective.Nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The reference points into the vector and holds until the vector grows past its capacity.
        // It is used within this pass of the loop, before the next node is added.
        AIPatrolPathNode& node = objective.Nodes.emplace_back();
        node.SetSector(BinaryReaderExtensions::ReadSceneFromId(reader, engine).Get());
        node.SetPosition(BinaryReaderExtensions::ReadVector3(reader));
    }
}

// Serves MoveTo and Protect. The target is optional, so a flag goes before it and its bytes follow
// when the flag is true.
void writeMoveToFields(BinaryWriter& writer, const MoveToObjective& objective) {
    writer.WriteBool(objective.CompleteOnReachTarget);
    writer.WriteFloat32(objective.ArrivalThreshold);
    writer.WriteBool(objective.MatchTargetOrientation);
    // The flag is written even when there is no target, because the reader needs it to know
    // whether the next bytes are a target or the start of what follows the objective.
    writer.WriteBool(static_cast<bool>(objective.Target));
    if (objective.Target)
        SaveGameWriter160::WriteSceneTarget(writer, *objective.Target);
}

/// The bytes of the sectors' target record, read here rather than through it because the target's group may stand
/// later in the groups section.
std::shared_ptr<SceneTarget> readMoveTarget(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader) {
    // Held by shared pointer because two owners need it: the objective that receives it, and the
    // deferred step below, which still has to fill in the group after this function has returned.
    auto target = std::make_shared<SceneTarget>();
    target->Position = BinaryReaderExtensions::ReadVector3(reader);
    target->sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    target->TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    // The id is taken from the stream here, in its place between the unit and the flag, although
    // the group is looked up later. Putting off the read itself would leave the flag below reading
    // the id's bytes.
    const int groupId = reader.ReadInt32();
    target->HadSceneObject = reader.ReadBool();
    // The closure keeps its own share of the target, so the step has a valid object to write to
    // even if the objective has dropped the target in the meantime. Until it runs, TargetGroup
    // holds its initial value.
    setGroupLater(gameReader, engine, groupId, [target](AIGroup* group) { target->TargetGroup = group; });
    return target;
}

// Needs the gameReader besides the stream because the target may name a group that can be set only
// at a later read point.
void readMoveToFields(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader,
                      MoveToObjective& objective) {
    objective.CompleteOnReachTarget = reader.ReadBool();
    objective.ArrivalThreshold = reader.ReadFloat32();
    objective.MatchTargetOrientation = reader.ReadBool();
    // A false flag assigns null, which also clears a target the objective had before. No target
    // bytes follow the flag in that case, and none are read.
    objective.Target = reader.ReadBool() ? readMoveTarget(reader, engine, gameReader) : nullptr;
}

// Used for the custom route of a ManualTrade definition and for the current route of a running
// trade. WriteTradeRoute takes a reference and has no way to express a missing route, so the flag
// is written here.
void writeOptionalTradeRoute(BinaryWriter& writer, EngineWQD& engine, const std::shared_ptr<AITradeRoute>& route) {
    writer.WriteBool(static_cast<bool>(route));
    if (route)
        SaveGameWriter160::WriteTradeRoute(writer, engine, *route);
}

// Gives null when the flag is false. Otherwise it builds a new route object for the record, so a
// definition and a running objective that each stored a route get separate objects, even when they
// shared one at the time of saving.
std::shared_ptr<AITradeRoute> readOptionalTradeRoute(BinaryReader& reader, EngineWQD& engine) {
    return reader.ReadBool() ? SaveGameReader160::ReadAITradeRoute(reader, engine) : nullptr;
}

// ---- Definitions ----

/// Fields 2 to 8 of an objective record, which every kind has.
void writeCommonFields(BinaryWriter& writer, const AIObjective& objective) {
    // Field 1, the kind, is not written here but by WriteAIObjective, since the reader needs it to
    // create the object before it has anything to fill with these fields.
    writer.WriteInt32(objective.UniqueId);
    writer.WriteInt32(static_cast<int>(objective.GetCompletionMode()));
    writer.WriteBool(objective.AllowCombatInterception);
    writer.WriteInt32(static_cast<int>(objective.PreferCloak));
    writer.WriteInt32(objective.MaxJumpDistance);
    writer.WriteBool(objective.AllowTimeout);
    writer.WriteFloat32(objective.TimeoutTime);
}

// Fills an objective that the factory has just made. The values from the file replace what the
// object was created with, the UniqueId among them, so ids that were saved elsewhere to name this
// objective still match.
void readCommonFields(BinaryReader& reader, AIObjective& objective) {
    objective.UniqueId = reader.ReadInt32();
    // The completion mode goes through its getter and setter, unlike the neighbouring fields,
    // which are assigned directly.
    objective.SetCompletionMode(ReadEnumCode<ObjectiveCompleteMode>(reader, "completion mode"));
    objective.AllowCombatInterception = reader.ReadBool();
    objective.PreferCloak = ReadEnumCode<ObjectivePreferCloak>(reader, "cloak preference");
    objective.MaxJumpDistance = reader.ReadInt32();
    objective.AllowTimeout = reader.ReadBool();
    objective.TimeoutTime = reader.ReadFloat32();
}

// Writes what is particular to one kind, straight after the common fields. Neither the kind nor a
// length is written here, so readKindFields must have a case that takes exactly the same values in
// the same order; a mismatch shifts the reading of all that comes after this objective.
void writeKindFields(BinaryWriter& writer, EngineWQD& engine, AIObjective& objective) {
    switch (objective.GetObjectiveType()) {
    case AIObjectiveType::CollectCargo: {
        const auto& collect = as<CollectCargoObjective>(objective);
        writeCollectFields(writer, collect);
        // Follows the shared collecting fields, as this kind leaves the choice of cargo open,
        // while Mine implies it and needs no byte for it.
        writer.WriteBool(collect.OresOnly);
        break;
    }
    case AIObjectiveType::Dock:
        BinaryWriterExtensions::WriteUnitId(writer, as<DockObjective>(objective).TargetDock.Get());
        break;
    case AIObjectiveType::Patrol: {
        const auto& patrol = as<PatrolObjective>(objective);
        writePatrolFields(writer, patrol);
        writePatrolNodes(writer, patrol);
        // A separate flag from IsLooping, which writePatrolFields has already stored. Both are
        // kept, and this one comes after the node list.
        writer.WriteBool(patrol.IsLoop);
        break;
    }
    case AIObjectiveType::PatrolPath: {
        const auto& patrol = as<PatrolPathObjective>(objective);
        writePatrolFields(writer, patrol);
        // The path is a thing of its own that objectives refer to, so its id suffices and its
        // nodes are not repeated here.
        BinaryWriterExtensions::WritePatrolPathId(writer, patrol.PatrolPath.Get());
        break;
    }
    case AIObjectiveType::Scavenge: {
        const auto& scavenge = as<ScavengeObjective>(objective);
        writeCollectFields(writer, scavenge);
        writer.WriteFloat32(scavenge.RoamMaxTime);
        break;
    }
    case AIObjectiveType::Wait:
        writer.WriteFloat32(as<WaitObjective>(objective).WaitTime);
        break;
    case AIObjectiveType::AttackTarget: {
        const auto& attack = as<AttackTargetObjective>(objective);
        BinaryWriterExtensions::WriteUnitId(writer, attack.TargetUnit.Get());
        writer.WriteFloat32(attack.AttackPriority);
        break;
    }
    case AIObjectiveType::AttackGroup: {
        const auto& attack = as<AttackGroupObjective>(objective);
        // When this is read back, the group with this id may not have been loaded yet, which is
        // why the reader handles it differently from the unit id of AttackTarget.
        BinaryWriterExtensions::WriteAIGroupId(writer, attack.Target.Get());
        writer.WriteFloat32(attack.AttackPriority);
        break;
    }
    case AIObjectiveType::AutonomousTrade: {
        const auto& trade = as<AutonomousTradeObjective>(objective);
        writeTradeFields(writer, trade);
        writer.WriteBool(trade.TradeOnlySpecificCargoTypes);
        // The list is written whether or not the flag before it is true. The reader does not test
        // the flag either, so the two stay in step, and a list that is switched off is kept
        // through a save and load.
        writeCargoClassIds(writer, trade.TradeSpecificCargoTypes);
        break;
    }
    case AIObjectiveType::ManualTrade: {
        const auto& trade = as<ManualTradeObjective>(objective);
        writeTradeFields(writer, trade);
        // Stores the whole route and not an id, with a leading flag since a manual trade may have
        // no custom route.
        writeOptionalTradeRoute(writer, engine, trade.CustomTradeRoute);
        break;
    }
    case AIObjectiveType::Mine: {
        const auto& mine = as<MineObjective>(objective);
        writeCollectFields(writer, mine);
        // The asteroid is saved by the id of the unit it belongs to, and the reader goes back from
        // the unit to the asteroid. Without a chosen asteroid, null goes to WriteUnitId, so the
        // field is present in the record in either case.
        BinaryWriterExtensions::WriteUnitId(writer,
                                            mine.ManualMineTarget ? mine.ManualMineTarget->GetUnit().Get() : nullptr);
        break;
    }
    // The two kinds share one case because an objective of the Protect kind is also a
    // MoveToObjective and adds nothing to the record.
    case AIObjectiveType::MoveTo:
    case AIObjectiveType::Protect:
        writeMoveToFields(writer, as<MoveToObjective>(objective));
        break;
    case AIObjectiveType::SellCargo: {
        const auto& sell = as<SellCargoObjective>(objective);
        writer.WriteInt32(sell.FreeUnitsCompleteThreshold);
        writer.WriteFloat32(sell.MinBuyPriceMultiplier);
        writer.WriteBool(sell.SellOnlyListedCargos);
        writer.WriteBool(sell.CompleteWhenNoBuyerFound);
        writer.WriteBool(sell.CompleteWhenNoCargoToSell);
        BinaryWriterExtensions::WriteUnitTraderId(writer, sell.ManualBuyer.Get());
        writer.WriteFloat32(sell.CustomSellCargoTime);
        // The list has a variable length and stands in the middle of the record. SellEquipment
        // comes after it, so the reader reaches that flag correctly only if it consumes as many
        // ids as were counted here.
        writeCargoClassIds(writer, sell.GetSellCargoClasses());
        writer.WriteBool(sell.SellEquipment);
        break;
    }
    case AIObjectiveType::Trade:
        writeTradeFields(writer, as<TradeObjective>(objective));
        break;
    case AIObjectiveType::JoinGroup:
        BinaryWriterExtensions::WriteAIGroupId(writer, as<JoinGroupObjective>(objective).TargetGroup.Get());
        break;
    case AIObjectiveType::ManualRepairGroup: {
        // Both repair kinds store the mode for insufficient credits. This one adds a chosen place
        // of repair; RepairAtNearest has none to store.
        const auto& repair = as<ManualRepairGroupObjective>(objective);
        writer.WriteInt32(static_cast<int>(repair.InsufficientCreditsMode));
        BinaryWriterExtensions::WriteUnitId(writer, repair.SpecificRepairLocation.Get());
        break;
    }
    case AIObjectiveType::RepairAtNearest:
        writer.WriteInt32(static_cast<int>(as<RepairGroupObjective>(objective).InsufficientCreditsMode));
        break;
    case AIObjectiveType::MoveToNearestFriendlyStation:
        writer.WriteBool(as<MoveToNearestFriendlyStationObjective>(objective).CompleteOnReachTarget);
        break;
    // These kinds add nothing to the common fields. They are listed by name and not caught by a
    // default label, so that a compiler that warns of enumerators missing from a switch can point
    // to a new kind that has no case yet. None gets no further than WriteAIObjective, which throws
    // for it.
    case AIObjectiveType::None:
    case AIObjectiveType::RTB:
    case AIObjectiveType::DisposeCargo:
    case AIObjectiveType::AutonomousTransportPassengers:
    case AIObjectiveType::AutonomousRoamLocationsObjective:
    case AIObjectiveType::AutonomousBountyHunterObjective:
    case AIObjectiveType::Explore:
        break;
    }
}

// The mirror of writeKindFields, case by case. The switch uses the kind of the object itself,
// which the factory made from the kind in the file, so the object has to exist with its common
// fields read before this runs. References to units, sectors and cargo classes are resolved at
// once, those to AI groups later.
void readKindFields(BinaryReader& reader, EngineWQD& engine, SaveGameReader160& gameReader, AIObjective& objective) {
    switch (objective.GetObjectiveType()) {
    case AIObjectiveType::CollectCargo: {
        auto& collect = as<CollectCargoObjective>(objective);
        readCollectFields(reader, collect);
        collect.OresOnly = reader.ReadBool();
        break;
    }
    case AIObjectiveType::Dock:
        // Units are looked up during the read, so they must be in the engine before the objectives
        // are read.
        as<DockObjective>(objective).TargetDock = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        break;
    case AIObjectiveType::Patrol: {
        auto& patrol = as<PatrolObjective>(objective);
        readPatrolFields(reader, patrol);
        // Must come between the patrol fields and IsLoop, as it was written. The number of bytes
        // it takes depends on the node count.
        readPatrolNodes(reader, engine, patrol);
        patrol.IsLoop = reader.ReadBool();
        break;
    }
    case AIObjectiveType::PatrolPath: {
        auto& patrol = as<PatrolPathObjective>(objective);
        readPatrolFields(reader, patrol);
        patrol.PatrolPath = BinaryReaderExtensions::ReadPatrolPathFromId(reader, engine);
        break;
    }
    case AIObjectiveType::Scavenge: {
        auto& scavenge = as<ScavengeObjective>(objective);
        readCollectFields(reader, scavenge);
        scavenge.RoamMaxTime = reader.ReadFloat32();
        break;
    }
    case AIObjectiveType::Wait:
        as<WaitObjective>(objective).WaitTime = reader.ReadFloat32();
        break;
    case AIObjectiveType::AttackTarget: {
        auto& attack = as<AttackTargetObjective>(objective);
        attack.TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        attack.AttackPriority = reader.ReadFloat32();
        break;
    }
    case AIObjectiveType::AttackGroup: {
        auto& attack = as<AttackGroupObjective>(objective);
        // The id is read now, as an argument of the call, so the priority below is read from the
        // right place. The lookup and the assignment happen later, inside the closure.
        setGroupLater(gameReader, engine, reader.ReadInt32(),
                      [attack = Ref<AttackGroupObjective>(&attack)](AIGroup* group) {
                          // The closure holds a Ref and not a plain reference to the objective,
                          // and tests it before writing, because the objective may no longer be
                          // there when the step runs.
                          if (attack)
                              attack->Target = group;
                      });
        attack.AttackPriority = reader.ReadFloat32();
        break;
    }
    case AIObjectiveType::AutonomousTrade: {
        auto& trade = as<AutonomousTradeObjective>(objective);
        readTradeFields(reader, trade);
        trade.TradeOnlySpecificCargoTypes = reader.ReadBool();
        // Both lists of cargo classes, here and in SellCargo, are read as a count and then that
        // many ids, matching writeCargoClassIds.
        const int count = reader.ReadCount(IdBytes);
        trade.TradeSpecificCargoTypes.clear();
        for (int i = 0; i < count; ++i)
            trade.TradeSpecificCargoTypes.push_back(BinaryReaderExtensions::ReadCargoClassFromId(reader, engine));
        break;
    }
    case AIObjectiveType::ManualTrade: {
        auto& trade = as<ManualTradeObjective>(objective);
        readTradeFields(reader, trade);
        trade.CustomTradeRoute = readOptionalTradeRoute(reader, engine);
        break;
    }
    case AIObjectiveType::Mine: {
        auto& mine = as<MineObjective>(objective);
        readCollectFields(reader, mine);
        // Not in the record: a mining objective is for ores by definition, so the value is set
        // here instead of being read. Reading a bool at this point would take a byte that belongs
        // to the target's id.
        mine.OresOnly = true;
        const Ref<Unit> target = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        // Finds the asteroid through its unit, the reverse of how it was saved. If the id leads to
        // no unit, there is no manual target.
        mine.ManualMineTarget = target ? target->GetAsteroid() : nullptr;
        break;
    }
    case AIObjectiveType::MoveTo:
    case AIObjectiveType::Protect:
        // Handles both kinds, as in the writer. The gameReader is passed along for the group that
        // the target may name.
        readMoveToFields(reader, engine, gameReader, as<MoveToObjective>(objective));
        break;
    case AIObjectiveType::SellCargo: {
        auto& sell = as<SellCargoObjective>(objective);
        sell.FreeUnitsCompleteThreshold = reader.ReadInt32();
        sell.MinBuyPriceMultiplier = reader.ReadFloat32();
        sell.SellOnlyListedCargos = reader.ReadBool();
        sell.CompleteWhenNoBuyerFound = reader.ReadBool();
        sell.CompleteWhenNoCargoToSell = reader.ReadBool();
        sell.ManualBuyer = BinaryReaderExtensions::ReadUnitTraderFromId(reader, engine);
        sell.CustomSellCargoTime = reader.ReadFloat32();
        const int count = reader.ReadCount(IdBytes);
        // Emptied first, so that entries the new objective may have started with do not mix with
        // the saved ones.
        sell.GetSellCargoClasses().clear();
        // An id that leads to no class is read and then skipped, so the stream stays in step while
        // the list holds no null entries. With three saved ids of which one is unknown, the loop
        // runs three times and the list ends with two classes.
        for (int i = 0; i < count; ++i)
            if (const Ref<CargoClass> cargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine))
                sell.GetSellCargoClasses().push_back(cargoClass);
        sell.SellEquipment = reader.ReadBool();
        break;
    }
    case AIObjectiveType::Trade:
        readTradeFields(reader, as<TradeObjective>(objective));
        break;
    case AIObjectiveType::JoinGroup:
        // The group to join may itself come later in the groups section, or be the one whose
        // objectives are being read, so it is set by a deferred step.
        setGroupLater(gameReader, engine, reader.ReadInt32(),
                      [join = Ref<JoinGroupObjective>(&as<JoinGroupObjective>(objective))](AIGroup* group) {
                          if (join)
                              join->TargetGroup = group;
                      });
        break;
    case AIObjectiveType::ManualRepairGroup: {
        auto& repair = as<ManualRepairGroupObjective>(objective);
        repair.InsufficientCreditsMode = ReadEnumCode<RepairGroupInsufficientCreditsMode>(reader, "repair mode");
        repair.SpecificRepairLocation = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        break;
    }
    case AIObjectiveType::RepairAtNearest:
        as<RepairGroupObjective>(objective).InsufficientCreditsMode =
            ReadEnumCode<RepairGroupInsufficientCreditsMode>(reader, "repair mode");
        break;
    case AIObjectiveType::MoveToNearestFriendlyStation:
        as<MoveToNearestFriendlyStationObjective>(objective).CompleteOnReachTarget = reader.ReadBool();
        break;
    // The same kinds as in the last case of writeKindFields. If one of them gets a field, it has
    // to leave both lists.
    case AIObjectiveType::None:
    case AIObjectiveType::RTB:
    case AIObjectiveType::DisposeCargo:
    case AIObjectiveType::AutonomousTransportPassengers:
    case AIObjectiveType::AutonomousRoamLocationsObjective:
    case AIObjectiveType::AutonomousBountyHunterObjective:
    case AIObjectiveType::Explore:
        break;
    }
}

// ---- Running objectives ----

void writeCollectProgress(BinaryWriter& writer, const AIActiveCollectCargoObjective& objective) {
    // The first part of the progress of collecting, mining and scavenging. The two flags are state
    // of the running objective and are distinct from the definition's fields in
    // writeCollectFields.
    BinaryWriterExtensions::WriteUnitId(writer, objective.GetTractorTarget().Get());
    writer.WriteBool(objective.AutoFindCargoEnabled);
    writer.WriteBool(objective.AutoTractorCargoEnabled);
}

/// What a collecting objective was doing, set through the tractor target's setter, which settles the idle state.
struct CollectProgress {
    // A reference and not a raw pointer, since the value waits in a closure between the reading of
    // the record and the call of Apply.
    Ref<Unit> TractorTarget;
    bool AutoFindCargoEnabled = true;
    bool AutoTractorCargoEnabled = true;

    // Runs once the objective is being restored, separately from the reading. Both the collecting
    // case and the scavenging case of readProgress go through it.
    void Apply(AIActiveCollectCargoObjective& objective) const {
        objective.SetTractorTarget(TractorTarget.Get());
        // The flags are assigned after the call of the setter, so the saved values are the ones
        // that stand, whatever the setter does to them.
        objective.AutoFindCargoEnabled = AutoFindCargoEnabled;
        objective.AutoTractorCargoEnabled = AutoTractorCargoEnabled;
    }
};

// Reads everything into a plain value and touches no objective, which lets the caller keep it
// until the objective is ready to take it.
CollectProgress readCollectProgress(BinaryReader& reader, EngineWQD& engine) {
    CollectProgress progress;
    progress.TractorTarget = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    progress.AutoFindCargoEnabled = reader.ReadBool();
    progress.AutoTractorCargoEnabled = reader.ReadBool();
    return progress;
}

// Writes how far a running objective has come. The kind is that of its definition, since several
// kinds share one running class: the two patrols, the three trades, the two repairs, and
// collecting with mining. The counterpart is readProgress, which must take the same values in the
// same order.
void writeProgress(BinaryWriter& writer, EngineWQD& engine, AIObjectiveType kind, AIActiveObjective& objective) {
    switch (kind) {
    case AIObjectiveType::CollectCargo:
    case AIObjectiveType::Mine:
        writeCollectProgress(writer, as<AIActiveCollectCargoObjective>(objective));
        break;
    case AIObjectiveType::Patrol:
    case AIObjectiveType::PatrolPath: {
        const auto& patrol = as<AIActivePatrolObjective>(objective);
        // The direction is saved again although the definition has one, because a running patrol
        // keeps its own. Together with the node index it tells where the patrol stands and which
        // way it goes.
        writer.WriteInt32(patrol.PathDirection);
        writer.WriteInt32(patrol.NodeIndex);
        break;
    }
    case AIObjectiveType::Scavenge: {
        const auto& scavenge = as<AIActiveScavengeObjective>(objective);
        // The scavenging class builds on the collecting one, so its record begins with the same
        // three values and continues with the state of roaming.
        writeCollectProgress(writer, scavenge);
        writer.WriteBool(scavenge.GetIsRoaming());
        writer.WriteFloat64(scavenge.GetRoamExpireTime());
        BinaryWriterExtensions::Write(writer, scavenge.GetLastKnownCargoPosition());
        writer.WriteBool(scavenge.GetHadCargoTarget());
        break;
    }
    case AIObjectiveType::Wait:
        // The moment at which the wait ends, in 64 bits, as opposed to the definition's WaitTime,
        // which is a 32-bit float. Saving it lets the wait go on from where it was and not start
        // afresh.
        writer.WriteFloat64(as<AIActiveWaitObjective>(objective).WaitExpiryTime);
        break;
    case AIObjectiveType::AttackTarget:
        BinaryWriterExtensions::WriteUnitId(writer, as<AIActiveAttackTargetObjective>(objective).GetTarget().Get());
        break;
    case AIObjectiveType::AttackGroup:
        BinaryWriterExtensions::WriteAIGroupId(writer, as<AIActiveAttackGroupObjective>(objective).GetTarget().Get());
        break;
    case AIObjectiveType::AutonomousTrade:
    case AIObjectiveType::ManualTrade:
    case AIObjectiveType::Trade: {
        const auto& trade = as<AIActiveTradeObjective>(objective);
        // The route in use at the moment. For ManualTrade this is stored in addition to the
        // definition's custom route, as the two are separate fields.
        writeOptionalTradeRoute(writer, engine, trade.GetTradeRoute());
        writer.WriteFloat64(trade.GetEndBuySellTime());
        writer.WriteFloat64(trade.GetLastStateChangeTime());
        // The state comes last in the file, after the two times, whereas RestoreState takes it
        // directly after the route. The order in the file is the one that the reader has to
        // follow.
        writer.WriteInt32(static_cast<int>(trade.GetCurrentState()));
        break;
    }
    case AIObjectiveType::SellCargo: {
        const auto& sell = as<AIActiveSellCargoObjective>(objective);
        writer.WriteFloat64(sell.GetSellExpireTime());
        BinaryWriterExtensions::WriteCargoClassId(writer, sell.GetSellCargoClass().Get());
        BinaryWriterExtensions::WriteUnitTraderId(writer, sell.GetTraderTarget().Get());
        writer.WriteInt32(static_cast<int>(sell.GetState()));
        break;
    }
    // A kind with progress but no fields in its definition: it stands in the empty case of
    // writeKindFields and still needs a case here. The same holds for roaming, bounty hunting and
    // exploring.
    case AIObjectiveType::AutonomousTransportPassengers: {
        const auto& transport = as<AIActiveAutonomousTransportPassengersObjective>(objective);
        BinaryWriterExtensions::WritePassengerGroupId(writer, transport.GetPassengerGroup().Get());
        writer.WriteFloat64(transport.GetEndBuySellTime());
        writer.WriteFloat64(transport.GetLastStateChangeTime());
        writer.WriteInt32(static_cast<int>(transport.GetCurrentState()));
        break;
    }
    case AIObjectiveType::AutonomousRoamLocationsObjective: {
        const auto& roam = as<AIActiveRoamLocationsObjective>(objective);
        BinaryWriterExtensions::WriteSceneId(writer, roam.GetCurrentTargetScene().Get());
        BinaryWriterExtensions::Write(writer, roam.GetCurrentTargetPosition());
        break;
    }
    // The record holds the id of the hunted pilot alone. The reader keeps it as a number at first,
    // since the person cannot be looked up yet.
    case AIObjectiveType::AutonomousBountyHunterObjective:
        BinaryWriterExtensions::WritePilotId(
            writer, as<AIActiveAutonomousBountyHunterObjective>(objective).GetTargetPilot().Get());
        break;
    case AIObjectiveType::ManualRepairGroup:
    case AIObjectiveType::RepairAtNearest: {
        const auto& repair = as<AIActiveRepairGroupObjective>(objective);
        writer.WriteInt32(static_cast<int>(repair.GetRepairState()));
        BinaryWriterExtensions::WriteUnitId(writer, repair.GetCurrentRepairLocation().Get());
        break;
    }
    case AIObjectiveType::Explore: {
        const auto& explore = as<AIActiveExploreObjective>(objective);
        BinaryWriterExtensions::WriteSceneId(writer, explore.GetCurrentTargetSector().Get());
        BinaryWriterExtensions::Write(writer, explore.GetCurrentTargetPosition());
        break;
    }
    case AIObjectiveType::MoveToNearestFriendlyStation:
        BinaryWriterExtensions::WriteUnitId(
            writer, as<AIActiveMoveToNearestFriendlyStation>(objective).GetTargetStation().Get());
        break;
    // Nothing is stored for these beyond the two times that WriteAIActiveObjective writes. Dock,
    // MoveTo, Protect and JoinGroup do have fields in their definitions, so this list is not the
    // same as the one in writeKindFields.
    case AIObjectiveType::None:
    case AIObjectiveType::Dock:
    case AIObjectiveType::RTB:
    case AIObjectiveType::MoveTo:
    case AIObjectiveType::JoinGroup:
    case AIObjectiveType::DisposeCargo:
    case AIObjectiveType::Protect:
        break;
    }
}

/// Reads the progress of a running objective and returns how to set it: through the running objective's setters,
/// which react as on any change, once the whole body is read, when the objective runs for its group, the group has
/// its pilots and every group and person that the progress names exists.
std::function<void(AIActiveObjective&)> readProgress(BinaryReader& reader, EngineWQD& engine, AIObjectiveType kind,
                                                     const AIObjective& definition) {
    // All reading happens in this call, in the order of writeProgress, and the returned closures
    // touch the running objective but not the stream. A read moved into the body of a closure
    // would run after the stream had gone on and take the wrong bytes.
    switch (kind) {
    case AIObjectiveType::CollectCargo:
    case AIObjectiveType::Mine:
        // The initializer of a capture is evaluated when the lambda is created, so the progress is
        // read here, at once. The other cases that read within their capture list rely on the same
        // rule.
        return [progress = readCollectProgress(reader, engine)](AIActiveObjective& objective) {
            progress.Apply(as<AIActiveCollectCargoObjective>(objective));
        };
    case AIObjectiveType::Patrol:
    case AIObjectiveType::PatrolPath: {
        const int pathDirection = reader.ReadInt32();
        const int savedNode = reader.ReadInt32();
        // The nodes may have changed with the content since the game was saved.
        const int nodeIndex = as<const PatrolObjectiveBase>(definition).IsValidIndex(savedNode) ? savedNode : 0;
        return [pathDirection, nodeIndex](AIActiveObjective& objective) {
            auto& patrol = as<AIActivePatrolObjective>(objective);
            patrol.PathDirection = pathDirection;
            patrol.NodeIndex = nodeIndex;
        };
    }
    case AIObjectiveType::Scavenge: {
        // Read into named constants one by one, because the order of these statements is the order
        // in the file. The closure then captures them by copy, as the locals are gone when it is
        // called.
        const CollectProgress progress = readCollectProgress(reader, engine);
        const bool isRoaming = reader.ReadBool();
        const double roamExpireTime = reader.ReadFloat64();
        const Vec3 lastKnownCargoPosition = BinaryReaderExtensions::ReadVector3(reader);
        const bool hadCargoTarget = reader.ReadBool();
        return [=](AIActiveObjective& objective) {
            auto& scavenge = as<AIActiveScavengeObjective>(objective);
            progress.Apply(scavenge);
            scavenge.SetIsRoaming(isRoaming);
            scavenge.SetRoamExpireTime(roamExpireTime);
            scavenge.SetLastKnownCargoPosition(lastKnownCargoPosition);
            scavenge.SetHadCargoTarget(hadCargoTarget);
            // Comes last, when the tractor target, both flags and the roaming state have their
            // saved values, so that it works on the complete state.
            scavenge.OnLoaded();
        };
    }
    case AIObjectiveType::Wait:
        return [waitExpiryTime = reader.ReadFloat64()](AIActiveObjective& objective) {
            as<AIActiveWaitObjective>(objective).WaitExpiryTime = waitExpiryTime;
        };
    case AIObjectiveType::AttackTarget:
        return [target = BinaryReaderExtensions::ReadUnitFromId(reader, engine)](AIActiveObjective& objective) {
            as<AIActiveAttackTargetObjective>(objective).SetTarget(target.Get());
        };
    case AIObjectiveType::AttackGroup:
        // The id is read now and the group looked up when the closure is called. Unlike in
        // readKindFields, no extra deferred step is needed, because ReadAIActiveObjectiveProgress
        // already puts the whole closure off.
        return [&engine, id = reader.ReadInt32()](AIActiveObjective& objective) {
            as<AIActiveAttackGroupObjective>(objective).SetTarget(engine.GetAIGroupByid(id).Get());
        };
    case AIObjectiveType::AutonomousTrade:
    case AIObjectiveType::ManualTrade:
    case AIObjectiveType::Trade: {
        // Null when no route was saved. The times and the state follow in the file in that case
        // too, so they are read before it is decided whether the state can be kept.
        std::shared_ptr<AITradeRoute> route = readOptionalTradeRoute(reader, engine);
        const double endBuySellTime = reader.ReadFloat64();
        const double lastStateChangeTime = reader.ReadFloat64();
        using State = AIActiveTradeObjective::TradeObjectiveState;
        const State saved = ReadEnumCode<State>(reader, "trade state");
        // A state without its route has nothing to trade: it is dropped.
        const State state = route ? saved : State::None;
        return [=](AIActiveObjective& objective) {
            // Route, state and times are handed over in one call, and the closure's copy of the
            // shared pointer keeps the route alive until then.
            as<AIActiveTradeObjective>(objective).RestoreState(route, state, endBuySellTime, lastStateChangeTime);
        };
    }
    case AIObjectiveType::SellCargo: {
        // The order in the file is expiry time, cargo class, trader, state. RestoreState takes the
        // same four values with the time at the end.
        const double sellExpireTime = reader.ReadFloat64();
        const Ref<CargoClass> cargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine);
        const Ref<CargoTrader> trader = BinaryReaderExtensions::ReadUnitTraderFromId(reader, engine);
        using State = AIActiveSellCargoObjective::SellCargoState;
        const State saved = ReadEnumCode<State>(reader, "selling state");
        // Selling docks the group at the trader, so without one there is no sale to go on with.
        const State state = trader ? saved : State::None;
        return [=](AIActiveObjective& objective) {
            as<AIActiveSellCargoObjective>(objective).RestoreState(cargoClass.Get(), trader.Get(), state,
                                                                   sellExpireTime);
        };
    }
    case AIObjectiveType::AutonomousTransportPassengers: {
        const Ref<PassengerGroup> passengers = BinaryReaderExtensions::ReadPassengerGroupFromId(reader, engine);
        const double endBuySellTime = reader.ReadFloat64();
        const double lastStateChangeTime = reader.ReadFloat64();
        using State = AIActiveAutonomousTransportPassengersObjective::TransportObjectiveState;
        const State state = ReadEnumCode<State>(reader, "passenger transport state");
        // Captures copies of the passenger group reference, the state and both times. The engine
        // is not needed any more, as the group was looked up during the read.
        return [=](AIActiveObjective& objective) {
            as<AIActiveAutonomousTransportPassengersObjective>(objective).RestoreState(
                passengers.Get(), state, endBuySellTime, lastStateChangeTime);
        };
    }
    case AIObjectiveType::AutonomousRoamLocationsObjective: {
        const Ref<Sector> sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
        const Vec3 position = BinaryReaderExtensions::ReadVector3(reader);
        // Scene and position belong together as one destination, so both are set in the same step.
        return [=](AIActiveObjective& objective) {
            auto& roam = as<AIActiveRoamLocationsObjective>(objective);
            roam.SetCurrentTargetScene(sector.Get());
            roam.SetCurrentTargetPosition(position);
        };
    }
    case AIObjectiveType::AutonomousBountyHunterObjective:
        // People are read after the groups: the pilot is found once they are.
        return [&engine, id = reader.ReadInt32()](AIActiveObjective& objective) {
            as<AIActiveAutonomousBountyHunterObjective>(objective).SetTargetPilot(engine.GetPersonById(id).Get());
        };
    case AIObjectiveType::ManualRepairGroup:
    case AIObjectiveType::RepairAtNearest: {
        using State = AIActiveRepairGroupObjective::AIActiveRepairGroupState;
        const State state = ReadEnumCode<State>(reader, "repair state");
        const Ref<Unit> location = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        // The location was resolved during the read and waits in the closure as a reference,
        // together with the state.
        return [=](AIActiveObjective& objective) {
            auto& repair = as<AIActiveRepairGroupObjective>(objective);
            repair.SetRepairState(state);
            repair.SetCurrentRepairLocation(location.Get());
        };
    }
    case AIObjectiveType::Explore: {
        const Ref<Sector> sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
        const Vec3 position = BinaryReaderExtensions::ReadVector3(reader);
        return [=](AIActiveObjective& objective) {
            auto& explore = as<AIActiveExploreObjective>(objective);
            explore.SetCurrentTargetSector(sector.Get());
            explore.SetCurrentTargetPosition(position);
        };
    }
    case AIObjectiveType::MoveToNearestFriendlyStation:
        return [station = BinaryReaderExtensions::ReadUnitFromId(reader, engine)](AIActiveObjective& objective) {
            as<AIActiveMoveToNearestFriendlyStation>(objective).SetTargetStation(station.Get());
        };
    case AIObjectiveType::None:
    case AIObjectiveType::Dock:
    case AIObjectiveType::RTB:
    case AIObjectiveType::MoveTo:
    case AIObjectiveType::JoinGroup:
    case AIObjectiveType::DisposeCargo:
    case AIObjectiveType::Protect:
        break;
    }
    // An empty function tells ReadAIActiveObjectiveProgress that this kind has nothing to restore.
    // Calling it would throw std::bad_function_call, so it has to be tested before use.
    return {};
}

} // namespace

// ---- Objective definitions ----

void SaveGameWriter160::WriteAIObjective(BinaryWriter& writer, EngineWQD& engine, AIObjective& objective) {
    // The reader cannot tell where a record of no kind ends, so the lists of definitions leave such objectives out.
    if (objective.GetObjectiveType() == AIObjectiveType::None)
        throw std::logic_error("An objective of no kind has no record: " + objective.GetGameObject().GetName());
    // The kind goes ahead of all else because ReadAIObjective has to create the object from it.
    // The check above comes before the first byte, so an objective that is refused leaves nothing
    // half written in the stream.
    writer.WriteInt32(static_cast<int>(objective.GetObjectiveType()));
    WriteObjective(writer, engine, objective);
}

// Writes the record without its kind. A caller that uses this directly must have written the kind
// itself, or have the reader learn it in another way, since nothing in these fields gives it away.
void SaveGameWriter160::WriteObjective(BinaryWriter& writer, EngineWQD& engine, AIObjective& objective) {
    writeCommonFields(writer, objective);
    writeKindFields(writer, engine, objective);
}

Ref<AIObjective> SaveGameReader160::ReadAIObjective(BinaryReader& reader, EngineWQD& engine) {
    // Reads the record in its two halves, one directly after the other. The halves are also
    // methods of their own; called separately, they must still be run in this order and with the
    // stream left where the first one stopped.
    const Ref<AIObjective> objective = ReadAIObjectiveKindAndCommonFields(reader);
    ReadAIObjectiveKindFields(reader, engine, *objective);
    return objective;
}

// The first half of a record. It takes no engine because the common fields are plain values and
// refer to no other object, which also means that it can run before the things that the kind's
// fields name are available.
Ref<AIObjective> SaveGameReader160::ReadAIObjectiveKindAndCommonFields(BinaryReader& reader) {
    const AIObjectiveType kind = ReadEnumCode<AIObjectiveType>(reader, "objective kind");
    // The factory decides the class, and later steps count on it: the casts in readKindFields
    // throw if the class does not match the kind.
    const Ref<AIObjective> objective = SaveGameUtilities::CreateObjectiveFromType(kind);
    // The fields that follow depend on the kind: without it the rest of the file cannot be read.
    if (!objective)
        reader.Fail(Format("Could not read objective of type: {0}", EnumName(kind)));
    // Dereferences the new objective, so it relies on Fail not returning when the factory gave
    // none.
    readCommonFields(reader, *objective);
    return objective;
}

// The second half of a record. It has to be given the very objective that the first half returned,
// because the object's kind decides how many bytes are read here.
void SaveGameReader160::ReadAIObjectiveKindFields(BinaryReader& reader, EngineWQD& engine, AIObjective& objective) {
    readKindFields(reader, engine, *this, objective);
}

// ---- Trade routes ----

void SaveGameWriter160::WriteTradeRoute(BinaryWriter& writer, EngineWQD& /*engine*/, AITradeRoute& route) {
    // A route refers to its cargo class and its two traders by id and owns none of them. Buying
    // comes before selling; both ids have the same form, so swapping them on one side would go
    // unnoticed and turn the route round.
    BinaryWriterExtensions::WriteCargoClassId(writer, route.cargoClass.Get());
    BinaryWriterExtensions::WriteUnitTraderId(writer, route.BuyLocation.Get());
    BinaryWriterExtensions::WriteUnitTraderId(writer, route.SellLocation.Get());
    writer.WriteFloat32(route.BuyPriceMultiplier);
}

std::shared_ptr<AITradeRoute> SaveGameReader160::ReadAITradeRoute(BinaryReader& reader, EngineWQD& engine) {
    // A new object for each call, shared afterwards by whoever the caller gives it to. The members
    // are filled by separate statements, which fixes the order of the reads.
    auto route = std::make_shared<AITradeRoute>();
    route->cargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine);
    route->BuyLocation = BinaryReaderExtensions::ReadUnitTraderFromId(reader, engine);
    route->SellLocation = BinaryReaderExtensions::ReadUnitTraderFromId(reader, engine);
    route->BuyPriceMultiplier = reader.ReadFloat32();
    return route;
}

// ---- Running objectives ----

void SaveGameWriter160::WriteAIActiveObjective(BinaryWriter& writer, EngineWQD& engine, AIActiveObjective& objective) {
    // The definition is fetched before anything is written, because its kind decides the form of
    // the progress and a missing one must stop the record before its first byte.
    const Ref<AIObjective> definition = objective.GetObjectiveData();
    if (!definition)
        throw std::logic_error("A running objective without its definition has no record");
    // These two times belong to the running objective and come first for all kinds. The
    // definition's TimeoutTime is a different value, stored with the common fields.
    writer.WriteFloat64(objective.GetTimeoutTime());
    writer.WriteFloat64(objective.GetStartTime());
    // Neither the kind nor the definition is written with the progress. The reader takes the kind
    // from the definition attached to the running objective, which has to be the same kind as
    // here.
    writeProgress(writer, engine, definition->GetObjectiveType(), objective);
}

// The objective has to exist already and have its definition attached; this fills it and does not
// create it. On return the times are set, but the progress may still be waiting for a later read
// point.
void SaveGameReader160::ReadAIActiveObjective(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective) {
    ReadAIActiveObjectiveTimes(reader, objective);
    ReadAIActiveObjectiveProgress(reader, engine, objective);
}

// The first half of a running objective's record. The two values do not depend on the kind, yet
// the definition is asked for here so that a record without one fails before its times are read.
void SaveGameReader160::ReadAIActiveObjectiveTimes(BinaryReader& reader, AIActiveObjective& objective) {
    if (!objective.GetObjectiveData())
        reader.Fail("a running objective without its definition");
    // Timeout first and start second, as WriteAIActiveObjective writes them. Both are 64-bit
    // values, so a swap would not disturb the rest of the file and would show only in the
    // objective's timing.
    objective.SetTimeoutTime(reader.ReadFloat64());
    objective.SetStartTime(reader.ReadFloat64());
}

void SaveGameReader160::ReadAIActiveObjectiveProgress(BinaryReader& reader, EngineWQD& engine,
                                                      AIActiveObjective& objective) {
    // Checked again and not taken from the times step, since this method can be called on its own.
    // The definition supplies both the kind and, for a patrol, the nodes against which the saved
    // index is tested.
    const Ref<AIObjective> definition = objective.GetObjectiveData();
    if (!definition)
        reader.Fail("a running objective without its definition");
    // The bytes of the progress are consumed by this call, so the stream stands at the end of the
    // record when it returns, even though the values are not yet in the objective.
    std::function<void(AIActiveObjective&)> apply =
        readProgress(reader, engine, definition->GetObjectiveType(), *definition);
    // Kinds such as Dock or MoveTo have no progress, and for them no step is queued.
    if (!apply)
        return;
    // Waiting for the body is what lets the closures look up groups and people by id. It also
    // means that code running before that point sees the objective with its times but without its
    // progress.
    Defer(ReadPoint::Body, [running = Ref<AIActiveObjective>(&objective), apply = std::move(apply)] {
        // The objective may have been dropped between the reading and this step, so the reference
        // is tested first; the progress is then discarded.
        if (running)
            apply(*running);
    });
}

} // namespace gatewake
