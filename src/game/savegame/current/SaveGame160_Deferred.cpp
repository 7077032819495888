/*
 * Holds work back until the records it needs have been read. Defer queues a callback for a read
 * point or runs it at once if that point has passed, and resolve marks a point as passed and runs
 * what has come due, in the order queued.
 */
#include "game/savegame/current/SaveGameReader160.h"

#include <string>

namespace gatewake {

void SaveGameReader160::Defer(ReadPoint point, std::function<void()> resolve) {
    if (passed && *passed >= point) {
        resolve();
        return;
    }
    deferred.emplace_back(point, std::move(resolve));
}

std::string SaveGameReader160::MissingUnitMessage(int id) {
    return "SaveGameReader: Cannot find unit ID: " + std::to_string(id);
}

void SaveGameReader160::resolve(ReadPoint point) {
    // Set before the callbacks run, so that a Defer made inside one for this point runs at once.
    passed = point;
    std::vector<std::function<void()>> due;
    std::vector<std::pair<ReadPoint, std::function<void()>>> waiting;
    for (auto& [waitsFor, resolution] : deferred) {
        if (waitsFor <= point)
            due.push_back(std::move(resolution));
        else
            waiting.emplace_back(waitsFor, std::move(resolution));
    }
    // Replaced before anything runs, because a callback may append to this list.
    deferred = std::move(waiting);
    // A resolution may defer again: it then waits for a later point, or runs at once.
    for (const std::function<void()>& resolution : due)
        resolution();
}

} // namespace gatewake
