/*
 * Saves and restores the trigger groups of a world as bare records, with no count and no ids
 * between them. Writer and reader walk the groups through the same sorted helper, so a load needs
 * the world to have the same groups registered as at the save, or the records no longer line up.
 */
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/scripting/triggers/TriggerGroup.h"

#include <algorithm>
#include <vector>

namespace gatewake {

namespace {

/// The world's registered trigger groups in ascending id order: the record order, which the file does not store.
std::vector<Ref<TriggerGroup>> groupsInIdOrder(const WorldBase& world) {
    std::vector<Ref<TriggerGroup>> groups;
    for (const auto& [id, group] : world.GetTriggerGroupsById())
        if (group)
            groups.push_back(group);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Ref<TriggerGroup>& a, const Ref<TriggerGroup>& b) { return a->UniqueId < b->UniqueId; });
    return groups;
}

} // namespace

void SaveGameWriter160::WriteWorldTriggerGroups(BinaryWriter& writer, EngineWQD& engine, WorldBase& world) {
    for (const Ref<TriggerGroup>& group : groupsInIdOrder(world))
        group->WriteBinary(writer, engine);
}

void SaveGameReader160::ReadWorldTriggerGroups(BinaryReader& reader, EngineWQD& engine, WorldBase& world) {
    for (const Ref<TriggerGroup>& group : groupsInIdOrder(world))
        group->ReadBinary(reader, engine);
}

void SaveGameReader160::ReadWorldScripts(BinaryReader& reader, EngineWQD& engine, WorldBase& world) {
    ReadWorldTriggerGroups(reader, engine, world);
    ReadWorldDialogs(reader, engine, world);
    // A separate pass, so that no group takes its baselines before all groups and the dialogs have
    // been read.
    for (const Ref<TriggerGroup>& group : groupsInIdOrder(world))
        group->TakeBaselines();
}

} // namespace gatewake
