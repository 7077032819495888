// The passenger and mission economy: passenger groups, the offers at stations and the missions under way, each
// writer beside its reader.

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/MissionSpecType.h"
#include "game/economy/missions/MissionStage.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/missions/delivery/DeliverShipMission.h"
#include "game/economy/missions/delivery/DeliverShipMissionSpec.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"
#include "game/economy/missions/destroy/DestroyUnitsMission.h"
#include "game/economy/missions/recovery/BreakdownMission.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Enum.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace gatewake {

namespace {

// One group as WritePassengerGroup lays it out: its id, three unit ids, the passenger count, the
// expiry time and the fare, 32 bytes in all. A field added to the record has to be added to this
// sum too, because ReadPassengerGroups hands it to ReadCount as the size of one record.
constexpr std::size_t PassengerGroupBytes = 4 + 4 + 4 + 4 + 4 + 8 + 4;
/// The kind and the fields that every offer has.
constexpr std::size_t MissionSpecBytes = 4 + 4 + 4 + 4 + 4 + 8 + 4 + 4;
/// A static mission without objectives or fields of its kind.
constexpr std::size_t MissionBytes = 1 + 4 + 1 + 4 + 1 + 1 + 1 + 4 + 4 + 4 + 4 + 8 + 4;
// One target unit in the list of a destroy mission.
constexpr std::size_t IdBytes = 4;
/// The value of a fare that has not been worked out.
constexpr int NoCachedRevenue = -1;

// ---- Offers of each kind ----

void writeCargoItem(BinaryWriter& writer, const CargoBayItem& item) {
    // The class goes before the quantity, and readCargoItem takes them back in that order for
    // offers and missions alike.
    BinaryWriterExtensions::WriteCargoClassId(writer, item.cargoClass.Get());
    writer.WriteInt32(item.Quantity);
}

CargoBayItem readCargoItem(BinaryReader& reader, EngineWQD& engine) {
    // The two reads stand as separate statements because C++ does not fix the order in which
    // constructor arguments are evaluated. Written inside the call, the quantity could be taken
    // from the bytes of the class id.
    Ref<CargoClass> cargoClass = BinaryReaderExtensions::ReadCargoClassFromId(reader, engine);
    const int quantity = reader.ReadInt32();
    return CargoBayItem(std::move(cargoClass), quantity);
}

// Writes what one kind of offer has beyond the common fields. No tag is written here: the kind
// that WriteMissionSpecs put before the record decides which object the reader creates, and that
// object's type picks the matching branch in ReadMissionSpecKindFields. The two functions must
// keep the same fields in the same order, or the records that follow are read from the wrong
// place. An offer that matches no branch adds nothing.
void writeOfferFields(BinaryWriter& writer, EngineWQD& engine, MissionSpec& offer) {
    if (const auto* courier = dynamic_cast<const CourierMissionSpec*>(&offer)) {
        BinaryWriterExtensions::WriteUnitId(writer, courier->PickupUnit.Get());
        BinaryWriterExtensions::WriteUnitId(writer, courier->DestinationUnit.Get());
        writeCargoItem(writer, courier->CargoItem);
    } else if (const auto* delivery = dynamic_cast<const DeliverShipMissionSpec*>(&offer)) {
        BinaryWriterExtensions::WriteUnitClassId(writer, delivery->unitClass.Get());
        BinaryWriterExtensions::WriteUnitId(writer, delivery->DestinationUnit.Get());
    } else if (auto* destroy = dynamic_cast<DestroyGroupMissionSpec*>(&offer)) {
        SaveGameWriter160::WriteAIGroupSpawnParams(writer, engine, destroy->TargetGroupParams);
    } else if (const auto* breakdown = dynamic_cast<const BreakdownMissionSpec*>(&offer)) {
        BinaryWriterExtensions::WriteUnitClassId(writer, breakdown->BreakdownUnitClass.Get());
        BinaryWriterExtensions::WriteSceneId(writer, breakdown->BreakdownDestinationSector.Get());
        BinaryWriterExtensions::Write(writer, breakdown->BreakdownDestinationPosition);
    }
}

/// The name of a kind for the message of a kind that no offer has: nothing when the code names none.
std::string kindName(int code) {
    // Compares codes instead of casting and indexing, so a code from the file that matches no
    // entry falls through to the empty name.
    for (const EnumEntry& entry : EnumEntries<MissionSpecType>())
        if (entry.value == code)
            return std::string(entry.name);
    return {};
}

// ---- Missions ----

int stageIndex(const Mission& mission) {
    // The stage is saved as its position in the mission data's list, so the third stage gives 2. A
    // mission without data, without a current stage, or with a stage that the list does not hold
    // gives -1, which RestoreMissionStage turns back into no stage. Reordering the stages of a
    // mission's data therefore changes what an existing save means.
    if (!mission.missionData || !mission.CurrentStage)
        return -1;
    const std::vector<Ref<MissionStage>>& stages = mission.missionData->Stages;
    const auto found = std::ranges::find(stages, mission.CurrentStage);
    return found == stages.end() ? -1 : static_cast<int>(found - stages.begin());
}

void placeBelow(Component& component, GameObject& parent) {
    // The parent is set first because the position that follows is relative to it: the component
    // ends at the parent's origin. Its local rotation is not reset here.
    component.GetGameObject().SetParent(Ref<GameObject>(&parent), Keep::LocalPose);
    component.GetTransform().SetLocalPosition(Vec3());
}

// Writes the fields that belong to the mission's own type, with no tag to say which type that is.
// The reader learns it from the object it finds in the scene or copies from the template, so
// ReadMissionKindFields has to mirror these branches field for field.
void writeMissionFields(BinaryWriter& writer, const Mission& mission) {
    if (const auto* courier = dynamic_cast<const CourierMission*>(&mission)) {
        BinaryWriterExtensions::WriteUnitId(writer, courier->PickupUnit.Get());
        BinaryWriterExtensions::WriteUnitId(writer, courier->DestinationUnit.Get());
        writeCargoItem(writer, courier->CargoItem);
        writer.WriteBool(courier->GetHasPlayerPickedUpCargo());
    } else if (const auto* destroy = dynamic_cast<const DestroyUnitsMission*>(&mission)) {
        // The count covers the whole list, without filtering, so the list that is read back has
        // the same length and order.
        writer.WriteInt32(static_cast<int>(destroy->TargetUnits.size()));
        for (const Ref<Unit>& unit : destroy->TargetUnits)
            BinaryWriterExtensions::WriteUnitId(writer, unit.Get());
        writer.WriteBool(destroy->GetHasSetGroupHostileToPlayer());
        BinaryWriterExtensions::WriteFactionId(writer, destroy->GetTargetFaction().Get());
        BinaryWriterExtensions::WriteSceneId(writer, destroy->GetTargetSector().Get());
        BinaryWriterExtensions::WriteAIGroupId(writer, destroy->GetTargetGroup().Get());
    } else if (const auto* delivery = dynamic_cast<const DeliverShipMission*>(&mission)) {
        BinaryWriterExtensions::WriteUnitClassId(writer, delivery->unitClass.Get());
        BinaryWriterExtensions::WriteUnitId(writer, delivery->Destination.Get());
    } else if (const auto* breakdown = dynamic_cast<const BreakdownMission*>(&mission)) {
        BinaryWriterExtensions::WriteUnitId(writer, breakdown->BaseUnit.Get());
        BinaryWriterExtensions::WriteUnitId(writer, breakdown->BreakdownUnit.Get());
    }
}

} // namespace

// ---- Passenger groups ----

void SaveGameWriter160::WritePassengerGroups(BinaryWriter& writer, EngineWQD& engine) {
    // The list is filtered before it is counted, so the count in the file equals the number of
    // records after it.
    const std::vector<Ref<PassengerGroup>> groups = SavedOf(engine.GetPassengerGroups());
    writer.WriteInt32(static_cast<int>(groups.size()));
    for (const Ref<PassengerGroup>& group : groups)
        WritePassengerGroup(writer, engine, *group);
}

void SaveGameReader160::ReadPassengerGroups(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(PassengerGroupBytes);
    // A new object is made for each record, and it joins the engine's groups through the `Init`
    // call inside the read.
    for (int i = 0; i < count; ++i)
        ReadPassengerGroup(reader, engine, *VarnObjectHelper::NewGameObject<PassengerGroup>());
}

void SaveGameWriter160::WritePassengerGroup(BinaryWriter& writer, EngineWQD&, PassengerGroup& group) {
    writer.WriteInt32(group.GetUniqueId());
    BinaryWriterExtensions::WriteUnitId(writer, group.GetCurrentUnit().Get());
    BinaryWriterExtensions::WriteUnitId(writer, group.GetSource().Get());
    BinaryWriterExtensions::WriteUnitId(writer, group.GetDestination().Get());
    writer.WriteInt32(group.GetPassengerCount());
    writer.WriteFloat64(group.ExpiryTime);
    // A fare that has not been worked out is written as -1. A fare of 0 is a real value and stays
    // distinct from it.
    writer.WriteInt32(group.GetCachedRevenue().value_or(NoCachedRevenue));
}

void SaveGameReader160::ReadPassengerGroup(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group) {
    // The fare is the last field of the record, so everything before it can be read by a function
    // of its own.
    ReadPassengerGroupUpToExpiry(reader, engine, group);
    const int revenue = reader.ReadInt32();
    // Any negative number counts as no fare, not just the -1 that the writer uses: 250 comes back
    // as 250, 0 as 0, and -1 as empty.
    group.SetCachedRevenue(revenue < 0 ? std::nullopt : std::optional<int>(revenue));
}

void SaveGameReader160::ReadPassengerGroupUpToExpiry(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group) {
    // The id comes first: `Init` registers the group under it.
    group.SetUniqueId(reader.ReadInt32());
    group.Init();
    // The three units follow in the order in which they were written: current, source,
    // destination. All three are plain unit ids, so a swap would still read without an error but
    // send the passengers the wrong way.
    group.SetCurrentUnit(BinaryReaderExtensions::ReadUnitFromId(reader, engine).Get());
    group.SetSource(BinaryReaderExtensions::ReadUnitFromId(reader, engine).Get());
    group.SetDestination(BinaryReaderExtensions::ReadUnitFromId(reader, engine).Get());
    group.SetPassengerCount(reader.ReadInt32());
    group.ExpiryTime = reader.ReadFloat64();
}

// ---- Mission offers ----

void SaveGameWriter160::WriteMissionSpecs(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<MissionSpec>> offers = SavedOf(engine.GetMissionSpecs());
    writer.WriteInt32(static_cast<int>(offers.size()));
    for (const Ref<MissionSpec>& offer : offers) {
        // The kind stands before the record because the reader must create an offer of the right
        // class before it has anything to read the fields into.
        writer.WriteInt32(static_cast<int>(offer->GetSpecType()));
        WriteMissionSpec(writer, engine, *offer);
    }
}

void SaveGameReader160::ReadMissionSpecs(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MissionSpecBytes);
    for (int i = 0; i < count; ++i) {
        const int kind = reader.ReadInt32();
        // The number from the file is cast without a check, so it may be no member of the enum.
        // The test for null below catches a kind for which nothing was created, and the call after
        // it relies on `Fail` not returning.
        const Ref<MissionSpec> offer =
            MissionSpecCreator::CreateMissionSpecFromType(static_cast<MissionSpecType>(kind));
        if (!offer)
            reader.Fail("Failed to create mission spec for type: " + kindName(kind));
        ReadMissionSpec(reader, engine, *offer);
    }
}

// Writes the common fields and then those of the kind. With the kind number that WriteMissionSpecs
// puts in front, the common part takes 36 bytes, the size given by MissionSpecBytes; the fields of
// the kind come on top of that.
void SaveGameWriter160::WriteMissionSpec(BinaryWriter& writer, EngineWQD& engine, MissionSpec& offer) {
    writer.WriteInt32(offer.GetUniqueId());
    BinaryWriterExtensions::WriteUnitId(writer, offer.GetUnit().Get());
    BinaryWriterExtensions::WriteUniqueId(writer, offer.MissionDataPrefab.Get());
    BinaryWriterExtensions::WriteFactionId(writer, offer.GetFaction().Get());
    writer.WriteFloat64(offer.ExpiryTime);
    writer.WriteInt32(offer.GetRewardCredits());
    writer.WriteInt32(offer.GetProfitCredits());
    writeOfferFields(writer, engine, offer);
}

void SaveGameReader160::ReadMissionSpec(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer) {
    // The common fields come first in the record, and they include the `Init` call, so the fields
    // of the kind are set on an offer that is already initialised.
    ReadMissionSpecCommonFields(reader, engine, offer);
    ReadMissionSpecKindFields(reader, engine, offer);
}

void SaveGameReader160::ReadMissionSpecCommonFields(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer) {
    offer.SetUniqueId(reader.ReadInt32());
    // The unit has to be in place before `Init`, which takes a faction from it.
    offer.SetUnit(BinaryReaderExtensions::ReadUnitFromId(reader, engine).Get());
    offer.MissionDataPrefab = BinaryReaderExtensions::ReadMissionDataFromId(reader, engine);
    offer.Init();
    // Replaces the faction that `Init` took from the station.
    offer.SetFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
    // Expiry, reward and profit are set after `Init`, so that the values of the file are the ones
    // that remain.
    offer.ExpiryTime = reader.ReadFloat64();
    offer.SetRewardCredits(reader.ReadInt32());
    offer.SetProfitCredits(reader.ReadInt32());
}

// Mirrors writeOfferFields branch by branch. The type tested here is that of the object made from
// the kind number, so an offer class that gains a field needs it in both functions at the same
// place.
void SaveGameReader160::ReadMissionSpecKindFields(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer) {
    if (auto* courier = dynamic_cast<CourierMissionSpec*>(&offer)) {
        courier->PickupUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        courier->DestinationUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        courier->CargoItem = readCargoItem(reader, engine);
    } else if (auto* delivery = dynamic_cast<DeliverShipMissionSpec*>(&offer)) {
        delivery->unitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
        delivery->DestinationUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    } else if (auto* destroy = dynamic_cast<DestroyGroupMissionSpec*>(&offer)) {
        // Starts from default parameters, so that nothing the new offer was made with is left in a
        // field that the read does not set.
        destroy->TargetGroupParams = AIGroupSpawnParams();
        ReadAIGroupSpawnParams(reader, engine, destroy->TargetGroupParams);
    } else if (auto* breakdown = dynamic_cast<BreakdownMissionSpec*>(&offer)) {
        breakdown->BreakdownUnitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
        breakdown->BreakdownDestinationSector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
        breakdown->BreakdownDestinationPosition = BinaryReaderExtensions::ReadVector3(reader);
    }
}

// ---- Missions ----

void SaveGameWriter160::WriteMissions(BinaryWriter& writer, EngineWQD& engine) {
    std::vector<Ref<Mission>> missions = SavedOf(engine.GetMissions());
    // Sorting by id makes the order in the file independent of the order in the engine's list:
    // missions 7, 3 and 5 are written as 3, 5, 7. The sort is stable, so missions that share an id
    // keep the order they had.
    std::ranges::stable_sort(missions, {}, [](const Ref<Mission>& mission) { return mission->GetUniqueId(); });
    writer.WriteInt32(static_cast<int>(missions.size()));
    for (const Ref<Mission>& mission : missions)
        WriteMission(writer, engine, *mission);
}

void SaveGameReader160::ReadMissions(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MissionBytes);
    for (int i = 0; i < count; ++i)
        ReadMission(reader, engine);
}

void SaveGameWriter160::WriteMission(BinaryWriter& writer, EngineWQD& engine, Mission& mission) {
    writer.WriteBool(mission.DynamicMission);
    writer.WriteInt32(mission.GetUniqueId());
    // Only a mission made during play needs the id of its data, from which MakeDynamicMission
    // copies the template. A scenario mission is found in the scene by its own id. The reader
    // tests the same flag at the same point, so the data id must stay directly behind the mission
    // id.
    if (mission.DynamicMission)
        BinaryWriterExtensions::WriteUniqueId(writer, mission.missionData.Get());
    // The object's own switch is saved, not whether it is active in effect, since that also
    // depends on its parents.
    writer.WriteBool(mission.GetGameObject().IsActiveSelf());
    writer.WriteInt32(stageIndex(mission));
    writer.WriteBool(mission.IsFinished());
    writer.WriteBool(mission.GetCompletionSuccess());
    writer.WriteBool(mission.ShowInJournal);
    BinaryWriterExtensions::WriteFactionId(writer, mission.GetOwnerFaction().Get());
    BinaryWriterExtensions::WriteFactionId(writer, mission.MissionGiverFaction.Get());
    writer.WriteFloat32(mission.CompletionOpinionChange);
    writer.WriteFloat32(mission.FailureOpinionChange);
    writer.WriteFloat64(mission.GetStartTime());
    writer.WriteInt32(mission.MissionRewardCredits);
    // No count is written for the objectives. The reader walks the list of the mission it found or
    // copied, so that list must have as many slots as this one. A mission with three slots, the
    // second of them empty, writes twelve flags here.
    for (const Ref<MissionObjective>& objective : mission.Objectives) {
        if (objective) {
            WriteMissionObjective(writer, engine, *objective);
            continue;
        }
        // An empty slot keeps its place, so that the reader's objectives line up with the records.
        for (int flag = 0; flag < 4; ++flag)
            writer.WriteBool(false);
    }
    // Comes last because its length depends on the type of mission and, for a destroy mission, on
    // the number of targets.
    writeMissionFields(writer, mission);
}

void SaveGameReader160::ReadMission(BinaryReader& reader, EngineWQD& engine) {
    const bool dynamic = reader.ReadBool();
    const int id = reader.ReadInt32();
    // Just one of the two branches reads from the file: a dynamic mission has its data id next,
    // while a scenario mission goes straight on to the active flag. Both leave the reader at the
    // same field.
    const Ref<Mission> mission = dynamic ? MakeDynamicMission(reader, engine) : FindSceneMission(engine, id);
    if (!mission)
        reader.Fail(Format("the scenario mission {0}, which the scene does not have", id));
    mission->DynamicMission = dynamic;
    mission->SetUniqueId(id);
    // The active state is restored before `Init` runs, while the fields read after it replace
    // whatever `Init` has set.
    mission->GetGameObject().SetActive(reader.ReadBool());
    mission->Init();
    // Needs the mission data, which MakeDynamicMission has already linked to a copied mission. The
    // finished flag and the result are then set from the file, independent of the stage.
    RestoreMissionStage(*mission, reader.ReadInt32());
    mission->SetIsFinished(reader.ReadBool());
    mission->SetCompletionSuccess(reader.ReadBool());
    mission->ShowInJournal = reader.ReadBool();
    mission->SetOwnerFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
    mission->MissionGiverFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    mission->CompletionOpinionChange = reader.ReadFloat32();
    mission->FailureOpinionChange = reader.ReadFloat32();
    // Replaces the time at which `Init` started it.
    mission->SetStartTime(reader.ReadFloat64());
    mission->MissionRewardCredits = reader.ReadInt32();
    // Works on the objectives that the mission already has, so the mission must have been found or
    // copied by now.
    ReadMissionObjectives(reader, engine, *mission);
    ReadMissionKindFields(reader, engine, *mission);
    PlaceMissionInWorld(engine, *mission);
}

void SaveGameReader160::ReadMissionObjectives(BinaryReader& reader, EngineWQD& engine, Mission& mission) {
    // The slots come from the scene or the template, not from the file, and are taken in the order
    // in which WriteMission went through them.
    for (const Ref<MissionObjective>& objective : mission.Objectives) {
        if (objective) {
            // Puts the objective directly below its mission, at the mission's origin, before its
            // state is read and its `Init` runs.
            placeBelow(*objective, mission.GetGameObject());
            ReadMissionObjective(reader, engine, *objective);
            continue;
        }
        // Reads and drops the four flags that the writer left for an empty slot. Without this the
        // next objective would take them as its own.
        for (int flag = 0; flag < 4; ++flag)
            reader.ReadBool();
    }
}

void SaveGameReader160::PlaceMissionInWorld(EngineWQD& engine, Mission& mission) {
    // Also moves a scenario mission that was found deeper in the scene to a place directly below
    // the world. Without a world the mission stays where it is.
    if (engine.world)
        placeBelow(mission, engine.world->GetGameObject());
}

// The counterpart of writeMissionFields, chosen by the type of the mission object. A type without
// a branch reads nothing, just as it wrote nothing.
void SaveGameReader160::ReadMissionKindFields(BinaryReader& reader, EngineWQD& engine, Mission& mission) {
    if (auto* courier = dynamic_cast<CourierMission*>(&mission)) {
        courier->PickupUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        courier->DestinationUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        courier->CargoItem = readCargoItem(reader, engine);
        courier->SetHasPlayerPickedUpCargo(reader.ReadBool());
    } else if (auto* destroy = dynamic_cast<DestroyUnitsMission*>(&mission)) {
        // The list is sized from the count and then filled slot by slot, so a target keeps its
        // position. It replaces the mission's list in one move once all the ids have been read,
        // and targets that came with the template do not remain.
        std::vector<Ref<Unit>> targets(static_cast<std::size_t>(reader.ReadCount(IdBytes)));
        for (Ref<Unit>& target : targets)
            target = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        destroy->TargetUnits = std::move(targets);
        // The flag, faction, sector and group follow the list of targets in the order of the
        // writer; the three ids are resolved through the engine, each with the lookup of its own
        // type.
        destroy->SetHasSetGroupHostileToPlayer(reader.ReadBool());
        destroy->SetTargetFaction(BinaryReaderExtensions::ReadFactionFromId(reader, engine).Get());
        destroy->SetTargetSector(BinaryReaderExtensions::ReadSceneFromId(reader, engine).Get());
        destroy->SetTargetGroup(BinaryReaderExtensions::ReadAIGroupFromId(reader, engine).Get());
    } else if (auto* delivery = dynamic_cast<DeliverShipMission*>(&mission)) {
        delivery->unitClass = BinaryReaderExtensions::ReadUnitClassId(reader, engine);
        delivery->Destination = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    } else if (auto* breakdown = dynamic_cast<BreakdownMission*>(&mission)) {
        breakdown->BaseUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
        breakdown->BreakdownUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    }
}

/// A designed mission of the scenario, found below the world among inactive ones too: a load skips the new-game
/// set-up that would have registered it.
Ref<Mission> SaveGameReader160::FindSceneMission(EngineWQD& engine, int id) {
    // Without a world there is nothing to search. The empty result makes ReadMission fail the
    // load, as does an id that no mission below the world has.
    if (!engine.world)
        return nullptr;
    // The first match is returned, so ids have to be unique among the scenario's missions for a
    // record to reach its own mission.
    for (const Ref<Mission>& mission :
         engine.world->GetGameObject().GetComponentsInChildren<Mission>(Inactive::Include))
        if (mission->GetUniqueId() == id)
            return mission;
    return nullptr;
}

/// A mission made during play, as a fresh copy of its data's template.
Ref<Mission> SaveGameReader160::MakeDynamicMission(BinaryReader& reader, EngineWQD& engine) {
    const int dataId = reader.ReadInt32();
    const Ref<MissionData> data = engine.GetMissionDataById(dataId);
    // Data that exists but has no template is refused as well, since there would be nothing to
    // copy.
    if (!data || !data->MissionPrefab)
        reader.Fail(Format("a mission of mission data {0}, which the game does not have", dataId));
    const Ref<Mission> mission = Instantiate(data->MissionPrefab);
    // Links the copy to its data at once: the stages that RestoreMissionStage looks through come
    // from there.
    mission->missionData = data;
    return mission;
}

/// The scripts below the current stage run and those below the others do not, as a change of stage leaves them; a
/// stage that finishes the mission does not finish it again.
void SaveGameReader160::RestoreMissionStage(Mission& mission, int index) {
    // Works on a copy of the list, which is empty for a mission without data. Scripts that run as
    // stages are switched on or off can't disturb the loop below by changing the original.
    const std::vector<Ref<MissionStage>> stages =
        mission.missionData ? mission.missionData->Stages : std::vector<Ref<MissionStage>>();
    // The stage is assigned directly, without going through a change of stage. With three stages,
    // index 1 selects the second; -1 and 3 both leave the mission without a stage, and the loop
    // then switches all of them off.
    mission.CurrentStage = index >= 0 && index < static_cast<int>(stages.size()) ? stages[index] : nullptr;
    for (const Ref<MissionStage>& stage : stages)
        if (stage)
            stage->GetGameObject().SetActive(stage == mission.CurrentStage);
}

void SaveGameWriter160::WriteMissionObjective(BinaryWriter& writer, EngineWQD&, MissionObjective& objective) {
    // These four flags are the whole record of an objective. An empty slot in WriteMission and its
    // counterpart in ReadMissionObjectives use the same number, so a flag added here must be added
    // in both of those loops and in the reader.
    writer.WriteBool(objective.GetGameObject().IsActiveSelf());
    writer.WriteBool(objective.IsComplete);
    writer.WriteBool(objective.Success);
    writer.WriteBool(objective.ShowInJournal);
}

void SaveGameReader160::ReadMissionObjective(BinaryReader& reader, EngineWQD&, MissionObjective& objective) {
    objective.GetGameObject().SetActive(reader.ReadBool());
    // `Init` runs after the active state is restored and before the other three flags are read, so
    // the progress in the file overrides what it sets.
    objective.Init();
    objective.IsComplete = reader.ReadBool();
    objective.Success = reader.ReadBool();
    objective.ShowInJournal = reader.ReadBool();
}

} // namespace gatewake
