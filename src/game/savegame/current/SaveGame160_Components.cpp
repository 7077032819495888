// What a unit's component holder carries: its ship name, capacity, factory progress, construction and station number,
// and the bays whose component differs from the designed fit, each writer beside its reader; then the one pass that
// fills every bay once both are read. Bays are taken in the holder's order, which is their order in the unit's
// template, so that equal games give equal files.

#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameRecordHelpers.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/ShipNames.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace gatewake {

namespace {

/// The smallest holder entry: the unit id, a list index in place of the name, the capacity, no factory and the
/// construction fields.
constexpr std::size_t HolderBytes = 4 + 4 + 4 + 1 + 1 + 4 + 4;
/// A state and its elapsed time.
constexpr std::size_t FactoryItemBytes = 4 + 4;
/// A unit id, a bay id and a class id.
constexpr std::size_t ModdedComponentBytes = 4 + 4 + 4;
/// Stands for an empty bay and for a bay without a designed component.
constexpr int NoComponentClass = -1;

/// A bay's own design, where its scene fitted it otherwise than the class template, is kept as an entry for a bay id
/// that no bay has: readers that know nothing of it find no bay for it and pass it over. The unit fit check holds the
/// templates' bay ids at -1 and above, so that no later template takes an older save's design for a bay's fit.
int designEntryBayId(int bayId) {
    return -1 - bayId;
}

/// Only a bay with an id of its own has a design entry, and only in a unit none of whose bays bears the entry's id: a
/// reader would take the entry for that bay's fit.
bool hasDesignEntry(const ComponentBay& bay, const UnitComponentHolder& holder) {
    return bay.Id >= 1 && !holder.GetBayById(designEntryBayId(bay.Id));
}

int componentClassId(const ComponentClass* componentClass) {
    return componentClass ? componentClass->UniqueId : NoComponentClass;
}

int installedClassId(const ComponentBay& bay) {
    return componentClassId(bay.GetInstalledComponentClass().Get());
}

/// The bays of the class template that a loaded unit is made from, in the template's order; none when the class has
/// no template.
std::vector<Ref<ComponentBay>> templateBaysOf(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Unit* prefab = unitClass ? unitClass->UnitPrefab.Get() : nullptr;
    const Ref<UnitComponentHolder> holder =
        prefab ? prefab->GetGameObject().GetComponent<UnitComponentHolder>() : nullptr;
    return holder ? holder->FindComponentBays() : std::vector<Ref<ComponentBay>>();
}

Ref<ComponentBay> bayWithId(const std::vector<Ref<ComponentBay>>& bays, int id) {
    const auto match = std::ranges::find_if(bays, [&](const Ref<ComponentBay>& bay) { return bay && bay->Id == id; });
    return match == bays.end() ? nullptr : *match;
}

// ---- Factory items ----

void writeFactoryItems(BinaryWriter& writer, const UnitCargoFactory& factory) {
    writer.WriteInt32(static_cast<int>(factory.GetItems().size()));
    for (const std::unique_ptr<CargoFactoryItem>& item : factory.GetItems()) {
        writer.WriteInt32(static_cast<int>(item->GetState()));
        writer.WriteFloat32(item->GetProductionElapsed());
    }
}

/// The entries are applied by position to the items that the unit's template gives; those beyond are read and
/// dropped, so that the record stays in step.
void readFactoryItems(BinaryReader& reader, UnitComponentHolder& holder) {
    const int count = reader.ReadCount(FactoryItemBytes);
    const Ref<UnitCargoFactory> factory = holder.GetComponent<UnitCargoFactory>();
    if (!factory || static_cast<int>(factory->GetItems().size()) != count) {
        const Ref<Unit> unit = holder.GetUnit();
        const Ref<Sector> sector = unit ? unit->GetSector() : nullptr;
        Log::Error("Factory items for unit \"{0}\" in scene {1} id: {2} have been changed from prefab. This is not "
                   "supported",
                   holder.GetGameObject().GetName(), sector ? sector->Name : std::string(), unit ? unit->UniqueId : -1);
    }
    for (int i = 0; i < count; ++i) {
        const CargoFactoryItemState state = ReadEnumCode<CargoFactoryItemState>(reader, "factory item state");
        const float elapsed = reader.ReadFiniteFloat32();
        if (!factory || i >= static_cast<int>(factory->GetItems().size()))
            continue;
        CargoFactoryItem& item = *factory->GetItems()[i];
        item.SetState(state);
        item.SetProductionElapsed(elapsed);
    }
    if (factory)
        factory->Init();
}

// ---- The holder record ----

void writeHolder(BinaryWriter& writer, const UnitComponentHolder& holder) {
    const int nameIndex = holder.GetShipNameIndex();
    writer.WriteInt32(nameIndex);
    if (nameIndex < 0)
        writer.WriteString(holder.GetShipName());
    writer.WriteFloat32(holder.CargoCapacity);
    const Ref<UnitCargoFactory> factory = holder.FactoryComponent;
    writer.WriteBool(static_cast<bool>(factory));
    if (factory)
        writeFactoryItems(writer, *factory);
    writer.WriteBool(holder.IsUnderConstruction);
    writer.WriteFloat32(holder.GetConstructionProgress());
    writer.WriteInt32(holder.StationUnitClassNumber);
}

void readHolder(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) {
    const int nameIndex = reader.ReadInt32();
    if (nameIndex < 0)
        holder.SetShipName(reader.ReadString());
    else
        SaveGameReader160::AssignListedShipName(reader, engine, holder, nameIndex);
    holder.CargoCapacity = reader.ReadFiniteFloat32();
    if (reader.ReadBool())
        readFactoryItems(reader, holder);
    holder.IsUnderConstruction = reader.ReadBool();
    holder.SetConstructionProgress(reader.ReadFiniteFloat32());
    holder.StationUnitClassNumber = reader.ReadInt32();
    SaveGameUtilities::MatchCargoCapacityToPrefab(holder);
}

std::vector<Ref<Unit>> unitsWithHolders(const EngineWQD& engine) {
    std::vector<Ref<Unit>> units;
    for (const Ref<Unit>& unit : SaveGameWriter160::GetWritableUnits(engine))
        if (IsSaved(unit->GetComponents().Get()))
            units.push_back(unit);
    return units;
}

} // namespace

// ---- Unit components ----

/// A name index counts lines of the ship-name list, which only ever grows: one beyond its end is not a name.
void SaveGameReader160::AssignListedShipName(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder,
                                             int index) {
    ShipNames* shipNames = engine.shipNames.Get();
    if (!shipNames || index >= shipNames->GetCount())
        reader.Fail(Format("ship name {0} of a list of {1}", index, shipNames ? shipNames->GetCount() : 0));
    holder.AssignShipName(*shipNames, index);
}

void SaveGameWriter160::WriteAllUnitComponents(BinaryWriter& writer, EngineWQD& engine) {
    const std::vector<Ref<Unit>> units = unitsWithHolders(engine);
    writer.WriteInt32(static_cast<int>(units.size()));
    for (const Ref<Unit>& unit : units) {
        writer.WriteInt32(unit->UniqueId);
        writeHolder(writer, *unit->GetComponents());
    }
}

void SaveGameReader160::ReadAllUnitComponents(BinaryReader& reader, EngineWQD& engine) {
    const int count = reader.ReadCount(HolderBytes);
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt32();
        const Ref<Unit> unit = engine.GetUnitByid(id);
        const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
        if (!holder)
            reader.Fail(
                Format("components of unit {0}, which {1}", id, unit ? "has no component holder" : "is not there"));
        readHolder(reader, engine, *holder);
    }
}

// ---- Modded components ----

void SaveGameWriter160::WriteModdedComponents(BinaryWriter& writer, EngineWQD& engine) {
    const std::size_t countPosition = writer.GetPosition();
    writer.WriteInt32(0);
    int count = 0;
    std::unordered_map<const UnitClass*, std::vector<Ref<ComponentBay>>> designs;
    const auto write = [&](const Unit& unit, int bayId, int componentClass) {
        writer.WriteInt32(unit.UniqueId);
        writer.WriteInt32(bayId);
        writer.WriteInt32(componentClass);
        ++count;
    };
    for (const Ref<Unit>& unit : unitsWithHolders(engine)) {
        // A loaded unit is made again from its class's template, so a bay is compared with what that template
        // designs for it: a unit that a scene fitted otherwise keeps its own fit.
        const Ref<UnitClass> unitClass = unit->GetUnitClass();
        auto known = designs.find(unitClass.Get());
        if (known == designs.end())
            known = designs.emplace(unitClass.Get(), templateBaysOf(*unit)).first;
        const std::vector<Ref<ComponentBay>>& designed = known->second;
        const UnitComponentHolder& holder = *unit->GetComponents();
        // A loaded unit has the template's bays, so the entry's id must be free among those too.
        const auto keepsDesign = [&](const ComponentBay& bay) {
            return hasDesignEntry(bay, holder) && !bayWithId(designed, designEntryBayId(bay.Id));
        };
        for (const Ref<ComponentBay>& bay : holder.GetBays()) {
            if (!bay)
                continue;
            const Ref<ComponentBay> design = bayWithId(designed, bay->Id);
            const int installed = installedClassId(*bay);
            const int own = componentClassId(bay->InitialComponentClass.Get());
            // The scene's design goes with the unit, so that its fit reads as modified only where it was before.
            if (design && keepsDesign(*bay) && own != componentClassId(design->InitialComponentClass.Get()))
                write(*unit, designEntryBayId(bay->Id), own);
            if (installed == componentClassId((design ? design : bay)->InitialComponentClass.Get()))
                continue;
            write(*unit, bay->Id, installed);
        }
        // A bay of the template that the unit was made without comes back with the unit, and stays empty, designed
        // for nothing, as the scene had it.
        for (const Ref<ComponentBay>& design : designed)
            if (design && design->InitialComponentClass && !holder.GetBayById(design->Id)) {
                write(*unit, design->Id, NoComponentClass);
                if (keepsDesign(*design))
                    write(*unit, designEntryBayId(design->Id), NoComponentClass);
            }
    }
    writer.PatchInt32(countPosition, count);
}

void SaveGameReader160::ReadModdedComponents(BinaryReader& reader, EngineWQD&) {
    moddedComponents.clear();
    const int count = reader.ReadCount(ModdedComponentBytes);
    moddedComponents.reserve(count);
    for (int i = 0; i < count; ++i) {
        ModdedComponent entry;
        entry.UnitId = reader.ReadInt32();
        entry.BayId = reader.ReadInt32();
        entry.ComponentClassId = reader.ReadInt32();
        moddedComponents.push_back(entry);
    }
}

void SaveGameReader160::applySceneDesigns(EngineWQD& engine, const Unit& unit, UnitComponentHolder& holder) const {
    for (const Ref<ComponentBay>& bay : holder.GetBays()) {
        if (!bay || !hasDesignEntry(*bay, holder))
            continue;
        const auto design = std::ranges::find_if(moddedComponents, [&](const ModdedComponent& entry) {
            return entry.UnitId == unit.UniqueId && entry.BayId == designEntryBayId(bay->Id);
        });
        if (design == moddedComponents.end())
            continue;
        if (design->ComponentClassId < 1) {
            bay->InitialComponentClass = nullptr;
            continue;
        }
        // A design of a class that is gone leaves the template's.
        if (const Ref<ComponentClass> componentClass = engine.GetComponentClassById(design->ComponentClassId))
            bay->InitialComponentClass = componentClass;
    }
}

void SaveGameReader160::InstallUnitComponents(EngineWQD& engine) {
    for (const Ref<Unit>& unit : engine.GetUnits()) {
        const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
        if (!holder)
            continue;
        for (const Ref<ComponentBay>& bay : holder->GetBays()) {
            if (!bay)
                continue;
            // The first entry for the bay counts.
            const auto modded = std::ranges::find_if(moddedComponents, [&](const ModdedComponent& entry) {
                return entry.UnitId == unit->UniqueId && entry.BayId == bay->Id;
            });
            if (modded == moddedComponents.end()) {
                holder->InstallBayDefaultComponent(*bay);
                continue;
            }
            if (modded->ComponentClassId < 1)
                continue;
            const Ref<ComponentClass> componentClass = engine.GetComponentClassById(modded->ComponentClassId);
            if (!componentClass) {
                Log::Error("Failed to find component class with id {0} for unit \"{1}\" on bay id {2}. Cannot install "
                           "component",
                           modded->ComponentClassId, unit->UniqueId, bay->Id);
                continue;
            }
            // Charged like a designed component, so that a bought capacitor saved full does not load empty; the
            // sections after this one set what was saved away from full.
            if (const Ref<ComponentBase> installed = bay->InstallComponent(*componentClass))
                installed->RechargeFull();
        }
        applySceneDesigns(engine, *unit, *holder);
    }
    moddedComponents.clear();
}

} // namespace gatewake
