// What the formats from 1.3.9 up to 1.4.6 lack or store otherwise than 1.4.6: bays by their order of names, hangars
// without their bays, the statistics, group and group settings without the fields that came later, and, before 1.4.5,
// AI settings without `HostileWithAll` and shots without their flight.

#include "game/savegame/current/SaveGameReaderExtensions.h"
#include "game/savegame/legacy/OlderUnitRecords.h"
#include "game/savegame/legacy/SaveGameReader145.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace gatewake {

namespace {

constexpr std::size_t BayEntryBytes = 1;
constexpr std::size_t IdBytes = 4;

/// The order in which these formats listed the bays: by name, letters compared without their case first and, for
/// names that differ only in case, a lower-case letter before its capital, as a collating comparison does.
bool comesBefore(const std::string& left, const std::string& right) {
    const auto folded = [](unsigned char c) { return std::tolower(c); };
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                     [&](char a, char b) { return folded(a) < folded(b); }))
        return true;
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(),
                                     [&](char a, char b) { return folded(a) < folded(b); }))
        return false;
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::islower(static_cast<unsigned char>(a)) && std::isupper(static_cast<unsigned char>(b));
    });
}

std::vector<Ref<ComponentBay>> baysByName(const UnitComponentHolder& holder) {
    std::vector<Ref<ComponentBay>> bays = holder.GetBays();
    std::ranges::stable_sort(bays, [](const Ref<ComponentBay>& left, const Ref<ComponentBay>& right) {
        return comesBefore(left ? left->GetGameObject().GetName() : std::string(),
                           right ? right->GetGameObject().GetName() : std::string());
    });
    return bays;
}

} // namespace

// ---- 1.4.5 ----

void SaveGameReader145::ReadFactionStatistics(BinaryReader& reader, EngineWQD& engine, FactionStats& stats) {
    ReadFactionStatsUnitCounts(reader, engine, stats);
}

void SaveGameReader145::ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    // The entries are matched to the bays by their place alone: another number of bays cannot be matched at all.
    const int count = reader.ReadCount(BayEntryBytes);
    if (count != static_cast<int>(holder.GetBays().size())) {
        Log::Error("Unable to load. Change in ship BayCount is not supported");
        reader.Fail(Format("{0} bays stored for a unit of {1}", count, holder.GetBays().size()));
    }
    for (const Ref<ComponentBay>& bay : baysByName(holder)) {
        if (!reader.ReadBool())
            continue;
        const int componentClassId = reader.ReadInt32();
        const float health = reader.ReadFiniteFloat32();
        const bool userPowered = reader.ReadBool();
        const Ref<ComponentClass> componentClass = engine.GetComponentClassById(componentClassId);
        if (!componentClass)
            reader.Fail(Format("a bay holding the unknown component class {0}", componentClassId));
        if (bay)
            OlderUnitRecords::InstallSavedComponent(*bay, *componentClass, health, userPowered);
    }
}

void SaveGameReader145::ReadHangar(BinaryReader& reader, EngineWQD& engine, UnitHangar& hangar, int hangarId) {
    const int count = reader.ReadCount(IdBytes);
    for (int i = 0; i < count; ++i) {
        const int unitId = reader.ReadInt32();
        const Ref<Unit> unit = engine.GetUnitByid(unitId);
        if (!unit)
            reader.Fail("EngineIO: Unknown docked unit. iD: " + std::to_string(unitId));
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        if (!holder)
            reader.Fail(Format("unit {0} docked in unit {1}, which has no component holder", unitId, hangarId));
        // A unit that would carry itself would never find the unit that carries it all.
        const Ref<UnitHangarBay> bay = hangar.GetBestUnoccupiedBay(*holder);
        if (unitId == hangarId || (bay && bay->WouldMakeDockingCycle(*holder)))
            reader.Fail(Format("unit {0} docked in unit {1}, which it carries itself", unitId, hangarId));
        SaveGameReaderExtensions::PlaceUnitInHangar(*holder, &hangar);
    }
}

void SaveGameReader145::ReadAIGroup(BinaryReader& reader, EngineWQD& engine, AIGroup& group) {
    ReadAIGroupUpToHomeBase(reader, engine, group);
    ReadAIGroupSettingsAndObjectives(reader, engine, group);
}

void SaveGameReader145::ReadAIGroupSettings(BinaryReader& reader, EngineWQD&, AIGroupSettings& settings) {
    settings.ControllersCanCollectCargo = reader.ReadBool();
    settings.ControllersCollectOnlyEquipment = reader.ReadBool();
    settings.PreferCloak = reader.ReadBool();
    settings.AttackTargetScoreThreshold = reader.ReadFloat32();
    settings.AllowAttack = reader.ReadBool();
    settings.TargetInterceptionLowerDistance = reader.ReadFloat32();
    settings.TargetInterceptionUpperDistance = reader.ReadFloat32();
    settings.RestrictMaxJumps = reader.ReadBool();
    settings.MaxJumpDistance = reader.ReadInt32();
    settings.AllowCombatInterception = reader.ReadBool();
    settings.DestroyWhenNoPilots = reader.ReadBool();
}

// ---- 1.3.9 ----

void SaveGameReader139::ReadFactionAISettings(BinaryReader& reader, EngineWQD&, FactionAISettings& settings) {
    ReadFactionAISettingsUpToDailyIncome(reader, settings);
}

void SaveGameReader139::ReadUnitFlight(BinaryReader&, EngineWQD&, Unit&) {}

} // namespace gatewake
