/*
 * Finds, names and describes the saved games on disk, and rebuilds saved units and objectives. The
 * listing calls form a chain: GetOrderedSaveGames gives paths, LoadHeader turns one path into a
 * header, readHeaders filters them, and the Find, CanFind and GetMostRecent calls pick from the
 * result. TryLoadLastSavedGame takes the end of that chain and hands the scenario, path and
 * version to the loader. Nothing is kept between calls, so each listing goes back to the disk. A
 * missing folder or an unreadable file gives an empty result, whereas WriteHeader throws when
 * there is no scenario.
 */
#include "game/savegame/SaveGameUtilities.h"

#include "game/ai/objectives/AIObjectiveType.h"
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolPathObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/objectives/definitions/economy/ManualTradeObjective.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/ai/objectives/definitions/movement/AutonomousRoamLocationsObjective.h"
#include "game/ai/objectives/definitions/movement/DisposeCargoObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/objectives/definitions/movement/ExploreObjective.h"
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/economy/cargo/UnitCargoLoadoutAuto.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/savegame/legacy/Pre160Fixer.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/AddUnitProjectileAmmo.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace gatewake {

namespace {

/// The longest file name, in bytes, that the usual file systems take.
constexpr std::size_t MaxFileNameBytes = 255;
/// Stands in a file name for a character that a file system would read as a separator or refuse.
constexpr char UnsafeFileNameReplacement = '_';

// Tests bytes, not characters. Values from 0x80 up pass, so the bytes of a multi-byte UTF-8
// character are left whole, and NUL falls under the first range. The parameter is unsigned because
// a signed char would make those high bytes negative and so less than 0x20.
bool isUnsafeInFileName(unsigned char character) {
    return character < 0x20 || character == 0x7F || character == '/' || character == '\\';
}

// UTF-8 marks the second and later bytes of a character with the top bits 10. For é, stored as
// 0xC3 0xA9, the mask gives 0xC0 for the lead byte, which is false, and 0x80 for the second, which
// is true.
bool isContinuationByte(char character) {
    return (static_cast<unsigned char>(character) & 0xC0) == 0x80;
}

template <std::derived_from<AIObjective> T>
Ref<AIObjective> makeObjective() {
    return VarnObjectHelper::NewGameObject<T>();
}

// Headers come out in the order of GetOrderedSaveGames. A file is skipped when its header does not
// read or, unless keepIncompatible is set, when CanBeLoaded refuses it. stopAtFirst counts
// accepted headers and not files: with two unreadable files ahead of a good one, three files are
// read and one header is returned.
std::vector<EngineSaveGameHeader> readHeaders(bool keepIncompatible, bool stopAtFirst) {
    std::vector<EngineSaveGameHeader> headers;
    for (const std::filesystem::path& path : SaveGameUtilities::GetOrderedSaveGames()) {
        std::optional<EngineSaveGameHeader> header = SaveGameUtilities::LoadHeader(path);
        if (!header || (!keepIncompatible && !header->CanBeLoaded()))
            continue;
        headers.push_back(std::move(*header));
        if (stopAtFirst)
            break;
    }
    return headers;
}

} // namespace

std::string SaveGameUtilities::MakeSafeFileName(std::string_view name, std::size_t maxBytes) {
    std::string safe(name);
    for (char& character : safe)
        if (isUnsafeInFileName(static_cast<unsigned char>(character)))
            character = UnsafeFileNameReplacement;
    if (safe.size() <= maxBytes)
        return safe;
    // Steps back from the limit until the first byte to be dropped starts a character. With "aé",
    // bytes 61 C3 A9, and a limit of 2, safe[2] is a continuation byte, so end falls to 1, where
    // C3 is a lead byte, and "a" is kept. Cutting at 2 would leave half a character. safe[end] is
    // in range because the name is longer than maxBytes here.
    std::size_t end = maxBytes;
    while (end > 0 && isContinuationByte(safe[end]))
        --end;
    safe.resize(end);
    return safe;
}

// An empty data folder must be caught before the join, since joining it with the folder name would
// give the relative path "SaveGames" under the working directory.
std::filesystem::path SaveGameUtilities::GetSaveDirectory() {
    const std::filesystem::path& dataFolder = Host::GetDataFolder();
    if (dataFolder.empty())
        return {};
    return dataFolder / saveGamesPath;
}

std::filesystem::path SaveGameUtilities::GetSavePath(std::string_view name) {
    return GetSavePath(name, Extension);
}

std::filesystem::path SaveGameUtilities::GetSavePath(std::string_view name, std::string_view extension) {
    // The file is written beside itself under a longer temporary name, which must fit as well.
    const std::size_t suffixes = extension.size() + 1 + AtomicFile::TemporarySuffix.size();
    // The min keeps the unsigned subtraction from wrapping round when the suffixes alone exceed
    // 255 bytes; room is then 0. For "dat" the extension and its dot take 4 bytes, which leaves
    // 251 less the length of the temporary suffix for the name itself.
    const std::size_t room = MaxFileNameBytes - std::min(MaxFileNameBytes, suffixes);
    std::string fileName = MakeSafeFileName(name, room);
    fileName += '.';
    fileName += extension;
    return GetSaveDirectory() / fileName;
}

std::filesystem::path SaveGameUtilities::GetBackupPath() {
    return GetSavePath(backupFileName, BackupExtension);
}

std::vector<std::filesystem::path> SaveGameUtilities::GetOrderedSaveGames() {
    const std::filesystem::path folder = GetSaveDirectory();
    FileLayer& files = FileLayer::Get();
    if (folder.empty() || !files.Exists(folder))
        return {};
    std::string error;
    std::vector<FileEntry> entries = files.List(folder, error);
    if (!error.empty()) {
        Log::Warning("Cannot list the saved games: {0}", error);
        return {};
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FileEntry& a, const FileEntry& b) { return a.CreationTime > b.CreationTime; });
    // Extension holds no dot but path::extension() returns one, so it is added before the
    // comparison. Because the whole extension has to match, the "bak" file of GetBackupPath stays
    // out of the listing.
    const std::string wanted = "." + std::string(Extension);
    std::vector<std::filesystem::path> paths;
    for (const FileEntry& entry : entries)
        if (entry.IsRegularFile && entry.Path.extension() == wanted)
            paths.push_back(entry.Path);
    return paths;
}

std::optional<EngineSaveGameHeader> SaveGameUtilities::LoadHeader(const std::filesystem::path& fullPath) {
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = FileLayer::Get().ReadAll(fullPath, error);
    if (!bytes) {
        Log::Warning("Skipping a saved game that cannot be read: {0}", error);
        return std::nullopt;
    }
    EngineSaveGameHeader header;
    header.FullPath = fullPath.string();
    BinaryReader reader(*bytes);
    if (!SaveGameHeaderReader::ReadHeader(reader, header))
        return std::nullopt;
    return header;
}

std::vector<EngineSaveGameHeader> SaveGameUtilities::FindSavedGameHeaders(bool includeIncompatibleVersions) {
    return readHeaders(includeIncompatibleVersions, false);
}

// Passes true for keepIncompatible, so valid means readable here: the result may be a header whose
// CanBeLoaded is false. GetMostRecentSaveGame is the call that leaves those out.
std::optional<EngineSaveGameHeader> SaveGameUtilities::FindFirstValidGameHeader() {
    std::vector<EngineSaveGameHeader> headers = readHeaders(true, true);
    if (headers.empty())
        return std::nullopt;
    return std::move(headers.front());
}

bool SaveGameUtilities::CanFindHeaders() {
    return FindFirstValidGameHeader().has_value();
}

bool SaveGameUtilities::CanFindHeaders(EngineSaveGameHeader& firstHeader) {
    std::optional<EngineSaveGameHeader> header = FindFirstValidGameHeader();
    if (!header)
        return false;
    firstHeader = std::move(*header);
    return true;
}

// Goes by the time stamp stored inside each header, whereas the listing is ordered by the creation
// time of the files. The two can differ, for instance after a file is copied, so all loadable
// headers are read and compared instead of taking the first.
std::optional<EngineSaveGameHeader> SaveGameUtilities::GetMostRecentSaveGame() {
    std::vector<EngineSaveGameHeader> headers = FindSavedGameHeaders(false);
    // The first of the greatest, so that the listing's order settles a tie.
    const auto newest = std::max_element(headers.begin(), headers.end(),
                                         [](const auto& a, const auto& b) { return a.TimeStamp < b.TimeStamp; });
    if (newest == headers.end())
        return std::nullopt;
    return std::move(*newest);
}

bool SaveGameUtilities::TryLoadLastSavedGame(ScenarioLoaderUI& loader) {
    const std::optional<EngineSaveGameHeader> header = GetMostRecentSaveGame();
    if (!header)
        return false;
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<ScenarioInfo> scenario = controller ? controller->GetScenarioInfoById(header->ScenarioInfoId) : nullptr;
    if (!scenario) {
        Log::Warning("Cannot reload {0}: no scenario has the id {1}", header->FullPath, header->ScenarioInfoId);
        return false;
    }
    // The running game ends as it does on quitting, when the loading scene replaces every scene: an engine ended on
    // its own here, inside a call from its world, would leave the world's groups and units running without it.
    auto loadData = std::make_shared<ScenarioLoadData>();
    loadData->scenarioInfo = scenario;
    loadData->FullSaveGamePath = header->FullPath;
    loadData->SaveVersion = header->SaveVersion;
    loader.LoadScenario(std::move(loadData));
    return true;
}

// The order and width of these writes are the file format, so a change here needs a matching
// change in the header reader and a thought for files already written. The scenario check comes
// before the first write, so a call that throws there has put nothing into the writer.
void SaveGameUtilities::WriteHeader(BinaryWriter& writer, EngineWQD& engine, int globalSaveNumber, bool isAutoSave) {
    const Ref<WorldBase> world = engine.world;
    const Ref<ScenarioInfo> scenario = world ? world->scenarioInfo : nullptr;
    if (!scenario)
        throw std::runtime_error("Cannot write a header without world scenario info");
    BinaryWriterExtensions::WriteVersion(writer, EngineIO::SaveVersion);
    writer.WriteBool(isAutoSave);
    writer.WriteFloat64(Host::GetLocalTime().GetDaysSince1899());
    writer.WriteInt32(scenario->UniqueId);
    writer.WriteInt32(globalSaveNumber);
    writer.WriteInt32(world->SaveGameCount);
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    // The flag tells a reader whether the sector name, the person's name and the credits follow.
    // Without a player the header ends right after it.
    writer.WriteBool(static_cast<bool>(player));
    if (!player)
        return;
    // A player between ships, or not yet named, is still saved: the list shows empty texts for it.
    const Ref<Person> person = player->GetPerson();
    const Ref<Sector> sector = person ? person->GetSector() : nullptr;
    BinaryWriterExtensions::WriteStringOrEmpty(writer, sector ? &sector->Name : nullptr);
    BinaryWriterExtensions::WriteStringOrEmpty(writer, person ? &person->Name : nullptr);
    writer.WriteInt32(SaturateToInt(player->GetCredits()));
}

Ref<Unit> SaveGameUtilities::CreateUnit(EngineWQD& engine, int id, int unitClassId, int sectorId) {
    const Ref<UnitClass> unitClass = engine.GetUnitClassById(unitClassId);
    // A class without a template is treated like an unknown one, since there is nothing to
    // instantiate; the caller gets null and must be ready for it.
    if (!unitClass || !unitClass->UnitPrefab) {
        Log::Error("EngineIO: Unknown unitclass UniqueID: \"{0}\"", unitClassId);
        return nullptr;
    }
    const Ref<Unit> unit = Instantiate(unitClass->UnitPrefab);
    // The saved id comes first, so that the unit registers under it and not under a fresh one.
    unit->UniqueId = id;
    unit->Init();
    unit->SetSector(engine.GetSectorById(sectorId).Get());
    // Either component may be absent from the template. The calls come after Init and before the
    // unit is handed back, so the caller never holds a unit whose components have not yet been
    // told that it was restored.
    if (const Ref<UnitCargoLoadoutAuto> loadout = unit->GetComponent<UnitCargoLoadoutAuto>())
        loadout->NotifyRestoredFromSave();
    if (const Ref<AddUnitProjectileAmmo> ammunition = unit->GetComponent<AddUnitProjectileAmmo>())
        ammunition->NotifyRestoredFromSave();
    return unit;
}

// Follows the chain from holder to class to template to the template's own holder. If any link is
// missing, the capacity that was read stays as it is.
void SaveGameUtilities::MatchCargoCapacityToPrefab(UnitComponentHolder& holder) {
    const Ref<UnitClass> unitClass = holder.GetUnitClass();
    const Ref<Unit> prefab = unitClass ? unitClass->UnitPrefab : nullptr;
    const Ref<UnitComponentHolder> prefabHolder = prefab ? prefab->GetComponent<UnitComponentHolder>() : nullptr;
    if (prefabHolder)
        holder.CargoCapacity = prefabHolder->CargoCapacity;
}

void SaveGameUtilities::FixPre160Game(int scenarioId) {
    Pre160Fixer::Fix(scenarioId);
}

// Builds a new objective of the class that belongs to a saved type code; nothing in it is filled
// in from the save here. The switch has no default label, which lets a compiler that checks enum
// switches point out an enumerator without a case. A number that matches no enumerator passes
// every case and reaches the final return.
Ref<AIObjective> SaveGameUtilities::CreateObjectiveFromType(AIObjectiveType type) {
    switch (type) {
    case AIObjectiveType::CollectCargo:
        return makeObjective<CollectCargoObjective>();
    case AIObjectiveType::Dock:
        return makeObjective<DockObjective>();
    case AIObjectiveType::Patrol:
        return makeObjective<PatrolObjective>();
    case AIObjectiveType::PatrolPath:
        return makeObjective<PatrolPathObjective>();
    case AIObjectiveType::RTB:
        return makeObjective<ReturnToBaseObjective>();
    case AIObjectiveType::Scavenge:
        return makeObjective<ScavengeObjective>();
    case AIObjectiveType::Wait:
        return makeObjective<WaitObjective>();
    case AIObjectiveType::AttackTarget:
        return makeObjective<AttackTargetObjective>();
    case AIObjectiveType::AttackGroup:
        return makeObjective<AttackGroupObjective>();
    case AIObjectiveType::AutonomousTrade:
        return makeObjective<AutonomousTradeObjective>();
    case AIObjectiveType::ManualTrade:
        return makeObjective<ManualTradeObjective>();
    case AIObjectiveType::Mine:
        return makeObjective<MineObjective>();
    case AIObjectiveType::MoveTo:
        return makeObjective<MoveToObjective>();
    case AIObjectiveType::SellCargo:
        return makeObjective<SellCargoObjective>();
    case AIObjectiveType::Trade:
        return makeObjective<TradeObjective>();
    case AIObjectiveType::JoinGroup:
        return makeObjective<JoinGroupObjective>();
    case AIObjectiveType::DisposeCargo:
        return makeObjective<DisposeCargoObjective>();
    case AIObjectiveType::Protect:
        return makeObjective<ProtectObjective>();
    case AIObjectiveType::AutonomousTransportPassengers:
        return makeObjective<AutonomousTransportPassengersObjective>();
    case AIObjectiveType::AutonomousRoamLocationsObjective:
        return makeObjective<AutonomousRoamLocationsObjective>();
    case AIObjectiveType::AutonomousBountyHunterObjective:
        return makeObjective<AutonomousBountyHunterObjective>();
    case AIObjectiveType::ManualRepairGroup:
        return makeObjective<ManualRepairGroupObjective>();
    case AIObjectiveType::Explore:
        return makeObjective<ExploreObjective>();
    case AIObjectiveType::RepairAtNearest:
        return makeObjective<RepairAtNearestStationObjective>();
    case AIObjectiveType::MoveToNearestFriendlyStation:
        return makeObjective<MoveToNearestFriendlyStationObjective>();
    case AIObjectiveType::None:
        break;
    }
    return nullptr;
}

} // namespace gatewake
