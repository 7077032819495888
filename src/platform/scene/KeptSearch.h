#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace gatewake {

// A kept search through several objects, beside the keepers of one object's finds in KeptFinds.h. It has a header of
// its own so that only the few paths that use it are built again when it changes.

/// What a search reads of an object that it meets on its way through several.
enum class Read : std::uint8_t {
    /// The object's own components.
    Components = 1,
    /// Which object its parent is.
    Parent = 2,
    /// Its children and their order.
    Children = 4,
    /// Whether it is switched on itself.
    Switch = 8,
};

constexpr Read operator|(Read a, Read b) {
    return static_cast<Read>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool operator&(Read a, Read b) {
    return (static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b)) != 0;
}

/// What a search through several objects found, kept with every object it met on its way and what it read of each
/// there. The answer holds while each of them stands as the search read it, whatever comes, goes, shows or hides
/// beside them, such as a ship's shots and effects below one of its parts. While the highest object it met has kept
/// its structure version, nothing at or below it has changed, and the objects are not looked at one by one.
template <class Found>
class KeptSearch {
    struct Met {
        Ref<GameObject> object;
        Handle parent;
        std::uint32_t componentsVersion = 0;
        Read read{};
        bool isActiveSelf = false;
        /// Only when the search read them.
        std::vector<Handle> children;

        bool Stands() const {
            const GameObject* present = object.Get();
            return present && (!(read & Read::Components) || present->GetComponentsVersion() == componentsVersion) &&
                   (!(read & Read::Parent) || present->GetParent().GetHandle() == parent) &&
                   (!(read & Read::Switch) || present->IsActiveSelf() == isActiveSelf) &&
                   (!(read & Read::Children) || childrenStand(*present));
        }

        bool childrenStand(const GameObject& present) const {
            if (present.GetChildCount() != static_cast<int>(children.size()))
                return false;
            for (int i = 0; i < present.GetChildCount(); ++i)
                if (present.GetChild(i).GetHandle() != children[static_cast<std::size_t>(i)])
                    return false;
            return true;
        }
    };

public:
    /// What a search calls for each object that it meets, before it reads the object.
    class Meeting {
    public:
        void operator()(const GameObject& object, Read read) {
            Met& each =
                met.emplace_back(Ref<GameObject>(const_cast<GameObject&>(object)), object.GetParent().GetHandle(),
                                 object.GetComponentsVersion(), read, object.IsActiveSelf());
            if (read & Read::Children)
                for (int i = 0; i < object.GetChildCount(); ++i)
                    each.children.push_back(object.GetChild(i).GetHandle());
        }

    private:
        friend class KeptSearch;
        explicit Meeting(std::vector<Met>& met) : met(met) {}
        std::vector<Met>& met;
    };

    /// `search(Meeting&)` runs the first time, once an object that it met has changed or gone, and after `Forget`.
    template <class Search>
    const Found& Of(Search search) {
        if (!isFound || !stands()) {
            met.clear();
            Meeting meeting(met);
            found = search(meeting);
            isFound = true;
            top = highestMet();
            topVersion = top ? top->GetStructureVersion() : 0;
        }
        return found;
    }

    /// For an answer that has gone stale in a way that the versions do not tell.
    void Forget() { isFound = false; }

private:
    bool stands() {
        const GameObject* highest = top.Get();
        if (highest && highest->GetStructureVersion() == topVersion)
            return true;
        if (!std::ranges::all_of(met, &Met::Stands))
            return false;
        if (highest)
            topVersion = highest->GetStructureVersion();
        return true;
    }

    /// The met object that holds all the others, if one does.
    Ref<GameObject> highestMet() const {
        const GameObject* highest = met.empty() ? nullptr : met.front().object.Get();
        for (const Met& each : met) {
            const GameObject* object = each.object.Get();
            if (!object || !highest)
                return {};
            if (object->IsWithin(*highest))
                continue;
            if (!highest->IsWithin(*object))
                return {};
            highest = object;
        }
        return highest ? Ref<GameObject>(const_cast<GameObject&>(*highest)) : Ref<GameObject>();
    }

    std::vector<Met> met;
    Ref<GameObject> top;
    std::uint32_t topVersion = 0;
    bool isFound = false;
    Found found{};
};

/// `KeptSearch` for each of many objects, such as every collider that meets another in a step.
template <class Found>
using KeptSearches = RecordsByObject<KeptSearch<Found>>;

// The searches of `GameObject`, telling a `KeptSearch` what they read of each object. Each finds what its namesake
// finds.

/// `GameObject::GetComponentInParent`.
template <class T, class Meet>
Ref<T> ComponentInParent(const GameObject& start, Meet& meet, Inactive inactive = Inactive::Include) {
    for (const GameObject* object = &start; object; object = object->GetParent().Get()) {
        const bool readsSwitch = object != &start && inactive == Inactive::Skip;
        const bool isSearched = !readsSwitch || object->IsActiveSelf();
        const Ref<T> match = isSearched ? object->GetComponent<T>() : Ref<T>();
        // The parent link only counts for the objects that the search went up from.
        meet(*object, (readsSwitch ? Read::Switch : Read{}) | (isSearched ? Read::Components : Read{}) |
                          (match ? Read{} : Read::Parent));
        if (match)
            return match;
    }
    return {};
}

/// `GameObject::GetComponentsInDirectChildren`.
template <class T, class Meet>
std::vector<Ref<T>> ComponentsInDirectChildren(const GameObject& object, Meet& meet,
                                               Inactive inactive = Inactive::Include) {
    meet(object, Read::Children);
    std::vector<Ref<T>> found;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const GameObject& child = *object.GetChild(i);
        if (inactive == Inactive::Include) {
            meet(child, Read::Components);
        } else {
            meet(child, child.IsActiveSelf() ? Read::Components | Read::Switch : Read::Switch);
            if (!child.IsActiveSelf())
                continue;
        }
        std::ranges::move(child.GetComponents<T>(), std::back_inserter(found));
    }
    return found;
}

namespace detail {

template <class T, class Meet>
void componentsBelow(const GameObject& at, Read alsoRead, Meet& meet, Inactive inactive, std::vector<Ref<T>>& found) {
    meet(at, Read::Components | Read::Children | alsoRead);
    std::ranges::move(at.GetComponents<T>(), std::back_inserter(found));
    for (int i = 0; i < at.GetChildCount(); ++i) {
        const GameObject& child = *at.GetChild(i);
        if (inactive == Inactive::Include)
            componentsBelow(child, Read{}, meet, inactive, found);
        else if (child.IsActiveSelf())
            componentsBelow(child, Read::Switch, meet, inactive, found);
        else
            meet(child, Read::Switch);
    }
}

template <class T, class Meet>
Ref<T> componentBelow(const GameObject& at, Read alsoRead, Meet& meet, Inactive inactive) {
    Ref<T> match = at.GetComponent<T>();
    // The children are read only where nothing was found on the object itself.
    meet(at, Read::Components | alsoRead | (match ? Read{} : Read::Children));
    for (int i = 0; !match && i < at.GetChildCount(); ++i) {
        const GameObject& child = *at.GetChild(i);
        if (inactive == Inactive::Include)
            match = componentBelow<T>(child, Read{}, meet, inactive);
        else if (child.IsActiveSelf())
            match = componentBelow<T>(child, Read::Switch, meet, inactive);
        else
            meet(child, Read::Switch);
    }
    return match;
}

} // namespace detail

/// `GameObject::GetComponentInChildren`.
template <class T, class Meet>
Ref<T> ComponentInChildren(const GameObject& object, Meet& meet, Inactive inactive = Inactive::Skip) {
    return detail::componentBelow<T>(object, Read{}, meet, inactive);
}

/// `GameObject::GetComponentsInChildren`.
template <class T, class Meet>
std::vector<Ref<T>> ComponentsInChildren(const GameObject& object, Meet& meet, Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    detail::componentsBelow(object, Read{}, meet, inactive, found);
    return found;
}

} // namespace gatewake
