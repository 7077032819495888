#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace gatewake {

enum class SceneMode {
    /// First destroys every root object that is not kept across loads.
    Alone,
    Additive,
};

/// The progress of one request to load a scene.
struct SceneLoad {
    bool isDone = false;
    /// None when the load failed, which is logged as an error.
    Ref<GameObject> root;
};

/// The live scene tree. A scene is a template under "Scenes/", and loading it puts a clone among the roots.
class Scenes {
public:
    /// Gives a scene's template by name, or none. It may throw a `ContentError`.
    using Source = Ref<GameObject> (*)(std::string_view name);

    /// Returns the source that it replaces.
    static Source SetSource(Source source);

    /// The scene is there before the next frame's first update. Requests are served in order.
    static std::shared_ptr<const SceneLoad> Load(std::string name, SceneMode mode = SceneMode::Alone);
    /// Lets one more frame pass first, so that a loading screen is drawn.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string name, SceneMode mode = SceneMode::Alone);
    /// The name of the last scene loaded alone.
    static const std::string& GetCurrentName();

    /// Spares the object's root, and so everything below that, when a scene is loaded alone.
    static void KeepAcrossLoads(GameObject& object);

    static std::vector<Ref<GameObject>> GetRoots();

    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<GameObject>& root : GetRoots())
            if (root->IsActiveSelf() || inactive == Inactive::Include)
                std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(found));
        return found;
    }

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        const auto found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class FrameLoop;

    static void serveRequests();
};

} // namespace gatewake
