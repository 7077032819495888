#pragma once

#include "platform/scene/Component.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// The content folder as templates, each read on first use and then kept. A path is a file's path without its
/// ending, followed by an entry's name for a table. Paths are only ever looked up among the files found at mounting.
/// Loading broken content throws a `ContentError`.
class Resources {
public:
    /// The game's own content folder.
    static std::filesystem::path GetDefaultFolder();

    /// Adds the files below a folder; they hide earlier ones of the same path. False when there is no such folder.
    static bool Mount(const std::filesystem::path& folder);
    /// Adds one file that is not on disk. `fileName` is its path with the ending.
    static void MountText(std::string_view fileName, std::string text);

    /// None when there is no such resource.
    static Ref<GameObject> Load(std::string_view path);
    /// Everything below a folder or in a table, in order of path and then of entry, without abstract templates.
    static std::vector<Ref<GameObject>> LoadAll(std::string_view folder);
    /// The contents of a ".txt" resource.
    static std::optional<std::string> LoadText(std::string_view path);

    /// The component on the resource's root object; none when either is missing.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        const Ref<GameObject> object = Load(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// The component of each resource that has one on its root object.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const Ref<GameObject>& object : LoadAll(folder))
            if (const Ref<T> component = object->GetComponent<T>())
                found.push_back(component);
        return found;
    }

    /// An asset made by code, such as a mesh or a texture. Destroy its object when it is no longer needed.
    template <class T>
    static Ref<T> Create(std::string name) {
        return GameObject::CreateTemplate(std::move(name))->AddComponent<T>();
    }

    /// The layer that "Layers" gives this name.
    static std::optional<Layer> FindLayer(std::string_view name);
    /// The colour that "Colors" gives this name.
    static std::optional<Color> FindColor(std::string_view name);

    /// Where content wrote a template's component, or the field of it that `field` names, as an error begins:
    /// "content/Ships/Heron.yaml:4". A field that the file leaves at its default gives the component's line; anything
    /// that was not read from content, such as a live clone, gives an empty text.
    static std::string Where(const Component& component, std::string_view field = {});

    struct Report {
        int files = 0;
        std::vector<std::string> errors;
    };

    /// Loads every file.
    static Report Validate();
};

} // namespace gatewake
