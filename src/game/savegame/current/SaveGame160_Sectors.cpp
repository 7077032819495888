// The geometry of the universe that the other sections refer to: sectors, patrol paths, moons and the record of a
// target, each writer beside its reader. What a sector record has no room for (its security level) is a trailer
// block of this file.

#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/ai/patrols/AIPatrolPathNodeBehaviour.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Moon.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace gatewake {

namespace {

/// A node: a position and an order.
constexpr std::size_t PatrolNodeBytes = 12 + 4;
/// The smallest patrol path: id, sector, loop flag and an empty node list.
constexpr std::size_t PatrolPathBytes = 4 + 4 + 1 + 4;
/// A moon pair: two ids.
constexpr std::size_t MoonBytes = 4 + 4;
/// A sector's security level: its id and the level.
constexpr std::size_t SecurityLevelBytes = 4 + 4;

/// The smallest sector record: the id, four empty strings, the map position, the multiplier, the seed, the world
/// position and two rotations.
constexpr std::size_t SectorBytes = 4 + 1 + 12 + 1 + 1 + 4 + 4 + 12 + 12 + 12;

/// Planets that carry a moon that circles something, sector by sector.
std::vector<Ref<Unit>> collectMoons(const EngineWQD& engine) {
    // The list holds the circling bodies themselves, not what they circle: a planet unit gets in
    // by having a Moon component, and ordinary planets drop out.
    std::vector<Ref<Unit>> moons;
    for (const Ref<Sector>& sector : SavedOf(engine.GetSectors())) {
        // The lookup by type can give null instead of an empty list, so a sector without one is
        // passed over.
        const std::vector<Ref<Unit>>* planets = sector->GetUnitsByType(UnitType::Planet);
        if (!planets)
            continue;
        for (const Ref<Unit>& planet : *planets) {
            if (!IsSaved(planet.Get()))
                continue;
            const Ref<Moon> moon = planet->GetGameObject().GetComponent<Moon>();
            // Both ends of the pair must be saved. WriteMoons relies on this: it dereferences
            // OrbitingAroundUnit without a check of its own.
            if (moon && IsSaved(moon->OrbitingAroundUnit.Get()))
                moons.push_back(planet);
        }
    }
    return moons;
}

// Uses the same filter as WriteAllSectors, so each level belongs to a sector that has a record.
void writeSecurityLevels(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Sector>> sectors = SavedOf(engine.GetSectors());
    writer.WriteInt32(static_cast<int>(sectors.size()));
    for (const Ref<Sector>& sector : sectors) {
        writer.WriteInt32(sector->UniqueId);
        writer.WriteFloat32(sector->SecurityLevel);
    }
}

// Sectors must be loaded first, as each level is matched by id. The level is read before the
// lookup, so an unknown id is skipped without disturbing the next pair. Values are held to 0
// through 1: 1.5 becomes 1 and -0.2 becomes 0.
void readSecurityLevels(BinaryReader& reader, EngineWQD& engine, SaveGameReader160&) {
    const int count = reader.ReadCount(SecurityLevelBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const float level = reader.ReadFiniteFloat32();
        if (const Ref<Sector> sector = engine.GetSectorById(id))
            sector->SecurityLevel = Clamp(level, 0.0f, 1.0f);
    }
}

/// The security level of every sector, which the sector record leaves out.
const SaveGameTrailer::Block securityLevels("SectorSecurityLevels", &writeSecurityLevels, &readSecurityLevels);

} // namespace

// ---- Sectors ----

/// A name from a file names the sector scene that is loaded with it: it is taken only when it is one of the sector
/// scenes of the content, never as a path.
std::string SaveGameReader160::KnownSectorSceneName(const std::string& name) {
    // An empty name is valid and means a sector without a scene, so it passes without a warning.
    if (name.empty())
        return name;
    // The cast matters where char is signed: the byte 0xC3 of a UTF-8 letter would be -61 there,
    // fall below 0x20 and get the name refused; as unsigned it is 195 and passes.
    const bool isPlainName = std::ranges::none_of(
        name, [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
    // The order of the two tests counts: a name with a separator or control character never gets
    // as far as the scene lookup.
    if (isPlainName && EngineWQD::LoadActiveScene(name))
        return name;
    Log::Warning("SaveGameReader: \"{0}\" names no sector scene; the sector loads without one", name);
    return {};
}

void SaveGameWriter160::WriteAllSectors(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Sector>> sectors = SavedOf(engine.GetSectors());
    writer.WriteInt32(static_cast<int>(sectors.size()));
    for (const Ref<Sector>& sector : sectors)
        WriteSector(writer, engine, *sector);
}

// SectorBytes is 63: three empty strings at 1 byte each, 12 bytes for the id, multiplier and seed,
// and four vectors of 12. Longer strings only add to it, so it stays a lower bound.
void SaveGameReader160::ReadAllSectors(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(SectorBytes);
    for (int i = 0; i < count; ++i)
        ReadSector(reader, engine);
}

// The reading side is split at the seed: ReadSectorUpToSeed takes everything through RandomSeed,
// and ReadSector takes the position and the two rotations. A new field has to go into the matching
// half at the same place.
void SaveGameWriter160::WriteSector(BinaryWriter& writer, EngineWQD&, Sector& sector) {
    writer.WriteInt32(sector.UniqueId);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, sector.Name);
    BinaryWriterExtensions::Write(writer, sector.MapPosition);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, sector.ActiveSceneResourceName);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, sector.Description);
    writer.WriteFloat32(sector.GateDistanceMultiplier);
    writer.WriteInt32(sector.RandomSeed);
    BinaryWriterExtensions::Write(writer, sector.GetTransform().GetPosition());
    // The only rotations of the format stored as Euler angles.
    BinaryWriterExtensions::Write(writer, sector.GetBackgroundRotation().ToEuler());
    BinaryWriterExtensions::Write(writer, sector.LightRotation.ToEuler());
}

// Each vector is read in its own statement, which fixes their order: position, background, light.
// The angles are turned back into quaternions, the reverse of ToEuler in the writer.
void SaveGameReader160::ReadSector(BinaryReader& reader, EngineWQD& engine) {
    const Ref<Sector> sector = ReadSectorUpToSeed(reader, engine);
    sector->GetTransform().SetPosition(BinaryReaderExtensions::ReadVector3(reader));
    sector->SetBackgroundRotation(Quat::Euler(BinaryReaderExtensions::ReadVector3(reader)));
    sector->LightRotation = Quat::Euler(BinaryReaderExtensions::ReadVector3(reader));
}

// Without a template there is nothing to build a sector from, so this throws before a byte is
// read. On return the stream stands at the world position, which the caller must read next.
Ref<Sector> SaveGameReader160::ReadSectorUpToSeed(BinaryReader& reader, EngineWQD& engine) {
    Sector* sectorTemplate = engine.GetGameSettings().LoadGameScenePrefab.Get();
    if (!sectorTemplate)
        throw std::runtime_error("The game settings have no sector template to load sectors into");
    const Ref<Sector> sector = VarnObjectHelper::InstantiateAndGetComponent(*sectorTemplate, nullptr);
    // The id comes first: `Init` registers the sector under it.
    sector->UniqueId = reader.ReadInt32();
    // The remaining fields are filled in after this call, so Init cannot count on the name, the
    // scene or the seed of the file.
    sector->Init();
    sector->Name = reader.ReadString();
    sector->MapPosition = BinaryReaderExtensions::ReadVector3(reader);
    // The string is read whether or not it is accepted; a refused name becomes empty and the
    // sector still loads.
    sector->ActiveSceneResourceName = KnownSectorSceneName(reader.ReadString());
    sector->Description = reader.ReadString();
    sector->GateDistanceMultiplier = reader.ReadFiniteFloat32();
    sector->RandomSeed = reader.ReadInt32();
    return sector;
}

// ---- Patrol paths ----

void SaveGameWriter160::WriteAllPatrolPaths(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<AIPatrolPath>> paths = SavedOf(engine.GetPatrolPaths());
    writer.WriteInt32(static_cast<int>(paths.size()));
    for (const Ref<AIPatrolPath>& path : paths)
        WritePatrolPath(writer, engine, *path);
}

// The smallest path is 13 bytes, one with no nodes; each node adds 16.
void SaveGameReader160::ReadAllPatrolPaths(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(PatrolPathBytes);
    for (int i = 0; i < count; ++i)
        ReadPatrolPath(reader, engine);
}

void SaveGameWriter160::WritePatrolPath(BinaryWriter& writer, EngineWQD&, AIPatrolPath& path) {
    // The vector is this function's own, so sorting it leaves the path's node list as it was.
    // Nodes with orders 2, 0, 1 are written as 0, 1, 2, and the stable sort keeps nodes of equal
    // order in their existing sequence.
    std::vector<Ref<AIPatrolPathNodeBehaviour>> nodes = SavedOf(path.GetNodes());
    std::ranges::stable_sort(nodes, {}, [](const Ref<AIPatrolPathNodeBehaviour>& node) { return node->Order; });
    writer.WriteInt32(path.UniqueId);
    BinaryWriterExtensions::WriteSceneId(writer, path.GetSector().Get());
    writer.WriteBool(path.IsLoop);
    // The count is that of the saved nodes, which can be fewer than the path holds; the reader
    // loops exactly this many times.
    writer.WriteInt32(static_cast<int>(nodes.size()));
    for (const Ref<AIPatrolPathNodeBehaviour>& node : nodes) {
        BinaryWriterExtensions::Write(writer, node->GetTransform().GetPosition());
        writer.WriteInt32(node->Order);
    }
}

// The sector is looked up by id, so sectors have to be read before paths.
void SaveGameReader160::ReadPatrolPath(BinaryReader& reader, EngineWQD& engine) {
    const Ref<AIPatrolPath> path = VarnObjectHelper::NewGameObject<AIPatrolPath>();
    path->UniqueId = reader.ReadInt32();
    path->SetSector(BinaryReaderExtensions::ReadSceneFromId(reader, engine).Get());
    path->IsLoop = reader.ReadBool();
    GameObject& pathObject = path->GetGameObject();
    pathObject.SetName("AIPatrolPath");
    const int nodeCount = reader.ReadCount(PatrolNodeBytes);
    for (int i = 0; i < nodeCount; ++i) {
        const Ref<AIPatrolPathNodeBehaviour> node = VarnObjectHelper::NewGameObject<AIPatrolPathNodeBehaviour>();
        // The node is parented before it is placed, so the position from the file is the last
        // thing to decide where it stands.
        node->GetGameObject().SetParent(Ref<GameObject>(&pathObject), Keep::LocalPose);
        node->GetTransform().SetPosition(BinaryReaderExtensions::ReadVector3(reader));
        node->Order = reader.ReadInt32();
    }
    // Comes last, once the id, the sector and all the nodes are in place, whereas a sector is
    // initialized as soon as it has its id.
    path->Init();
}

// ---- Moons ----

void SaveGameWriter160::WriteMoons(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Unit>> moons = collectMoons(engine);
    writer.WriteInt32(static_cast<int>(moons.size()));
    for (const Ref<Unit>& moon : moons) {
        writer.WriteInt32(moon->UniqueId);
        writer.WriteInt32(moon->GetGameObject().GetComponent<Moon>()->OrbitingAroundUnit->UniqueId);
    }
}

// Runs after the units are loaded, since both ids are looked up. It is a pass of its own because a
// moon can refer to a unit that comes later in the file.
void SaveGameReader160::ReadMoons(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(MoonBytes);
    for (int i = 0; i < count; ++i) {
        const int moonId = reader.ReadInt32();
        const int planetId = reader.ReadInt32();
        const Ref<Unit> moonUnit = engine.GetUnitByid(moonId);
        const Ref<Unit> planet = engine.GetUnitByid(planetId);
        if (!moonUnit || !planet) {
            // One id is reported per pair: the moon's if that unit is missing, even when both are,
            // otherwise the planet's. Both were read already, so the next pair is intact.
            Log::Error("{0}", MissingUnitMessage(moonUnit ? planetId : moonId));
            continue;
        }
        // The pair only restores what the moon circles; it does not turn a unit without the
        // component into a moon.
        if (const Ref<Moon> moon = moonUnit->GetGameObject().GetComponent<Moon>())
            moon->OrbitingAroundUnit = planet;
    }
}

// ---- Targets ----

void SaveGameWriter160::WriteSceneTarget(BinaryWriter& writer, const SceneTarget& target) {
    // The record has no id or count of its own, so whoever embeds a target must read it at the
    // same point where it was written.
    BinaryWriterExtensions::Write(writer, target.Position);
    BinaryWriterExtensions::WriteSceneId(writer, target.sector.Get());
    BinaryWriterExtensions::WriteUnitId(writer, target.TargetUnit.Get());
    BinaryWriterExtensions::WriteAIGroupId(writer, target.TargetGroup.Get());
    writer.WriteBool(target.HadSceneObject);
}

// Sector, unit and group are resolved by id right away, so all three kinds must be loaded before a
// target is read.
SceneTarget SaveGameReader160::ReadSceneTarget(BinaryReader& reader, EngineWQD& engine) {
    SceneTarget target;
    target.Position = BinaryReaderExtensions::ReadVector3(reader);
    target.sector = BinaryReaderExtensions::ReadSceneFromId(reader, engine);
    target.TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    target.TargetGroup = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
    // Taken as saved and not worked out from the lookups above, so it tells whether the target
    // once had an object even if none was found now.
    target.HadSceneObject = reader.ReadBool();
    return target;
}

} // namespace gatewake
