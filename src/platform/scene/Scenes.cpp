/*
 * Turns requests for scenes into live objects, in the order they were made. Loading only queues a
 * request and hands back a shared record of its progress; nothing is built until `serveRequests`
 * takes the request from the front of the queue. Serving looks up the template through the
 * installed source, ends the roots that are not kept if the scene is to stand alone, clones the
 * template and marks the record done. A static reset empties the queue and the current name but
 * leaves the source installed.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/SceneTree.h"

#include <deque>

namespace gatewake {

namespace {

struct Request {
    std::string name;
    SceneMode mode;
    /// Frames that pass before the request is served.
    int framesToWait;
    // The same record that the caller holds, so the outcome written here reaches whoever polls it.
    std::shared_ptr<SceneLoad> load;
};

Scenes::Source source = nullptr;
std::deque<Request> requests;
std::string currentName;

const StaticReset reset{[] {
    requests.clear();
    currentName.clear();
}};

std::shared_ptr<const SceneLoad> request(std::string name, SceneMode mode, int framesToWait) {
    auto load = std::make_shared<SceneLoad>();
    requests.push_back({std::move(name), mode, framesToWait, load});
    return load;
}

Ref<GameObject> findScene(const std::string& name) {
    if (!source) {
        Log::Error("The scene {0} cannot be loaded: there is no source of scenes.", name);
        return nullptr;
    }
    try {
        if (const Ref<GameObject> scene = source(name))
            return scene;
        Log::Error("There is no scene named {0}.", name);
    } catch (const std::exception& failure) {
        Log::Error("The scene {0} cannot be loaded: {1}", name, failure.what());
    }
    return nullptr;
}

void unloadAll() {
    // Gathered first, so that the walk over the roots is finished before `End` runs any hook.
    std::vector<GameObject*> unloaded;
    for (GameObject* root : SceneTree::Roots())
        if (!root->IsKeptAcrossLoads())
            unloaded.push_back(root);
    SceneTree::End(unloaded);
}

/// A failed load leaves the scenes as they are, so that a wrong name does not also end the game that is running.
void serve(Request& request) {
    const Ref<GameObject> scene = findScene(request.name);
    if (scene) {
        if (request.mode == SceneMode::Alone) {
            // The old roots end before the clone exists, or it would be among them. The name
            // changes before `Instantiate`, so that objects awaking in it read the new one.
            unloadAll();
            currentName = request.name;
        }
        request.load->root = Instantiate(scene);
    }
    // Set after a failure too, with `root` left empty, so that a caller waiting for it does not
    // wait forever.
    request.load->isDone = true;
}

} // namespace

Scenes::Source Scenes::SetSource(Source newSource) {
    return std::exchange(source, newSource);
}

std::shared_ptr<const SceneLoad> Scenes::Load(std::string name, SceneMode mode) {
    return request(std::move(name), mode, 0);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name, SceneMode mode) {
    return request(std::move(name), mode, 1);
}

const std::string& Scenes::GetCurrentName() {
    return currentName;
}

void Scenes::KeepAcrossLoads(GameObject& object) {
    object.GetRoot()->isKeptAcrossLoads = true;
}

std::vector<Ref<GameObject>> Scenes::GetRoots() {
    const std::vector<GameObject*>& roots = SceneTree::Roots();
    return {roots.begin(), roots.end()};
}

void Scenes::serveRequests() {
    // Requests made while a scene awakes are served in this same pass.
    while (!requests.empty()) {
        // A waiting request also holds back those behind it. With a wait of 1, the first call
        // lowers it to 0 and returns, and the second call serves it.
        if (requests.front().framesToWait > 0) {
            --requests.front().framesToWait;
            return;
        }
        Request next = std::move(requests.front());
        requests.pop_front();
        serve(next);
    }
}

} // namespace gatewake
