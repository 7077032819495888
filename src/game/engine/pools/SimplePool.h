#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

#include <concepts>
#include <vector>

namespace gatewake {

/// A small pool of copies of one component template. Taking and handing back changes neither a copy's activation
/// nor its place: the user does that.
template <std::derived_from<Component> T>
class SimplePool {
public:
    Ref<T> Prefab;
    /// Where new copies are placed, at local position zero; may be none.
    Ref<GameObject> PoolRoot;

    const std::vector<Ref<T>>& GetActiveItems() const { return activeItems; }
    void AddItemsToPool(int count);
    /// Skips idle copies that were destroyed elsewhere; makes one when none is left.
    Ref<T> GetOrCreateItem();
    void RepoolItem(T* item);
    Ref<T> CreateItem();

private:
    std::vector<Ref<T>> activeItems;
    std::vector<Ref<T>> inactiveItems;
};

template <std::derived_from<Component> T>
void SimplePool<T>::AddItemsToPool(int count) {
    for (int made = 0; made < count; ++made)
        inactiveItems.push_back(CreateItem());
}

template <std::derived_from<Component> T>
Ref<T> SimplePool<T>::GetOrCreateItem() {
    Ref<T> item;
    while (!item && !inactiveItems.empty()) {
        item = inactiveItems.front();
        inactiveItems.erase(inactiveItems.begin());
    }
    if (!item)
        item = CreateItem();
    activeItems.push_back(item);
    return item;
}

template <std::derived_from<Component> T>
void SimplePool<T>::RepoolItem(T* item) {
    if (!item)
        return;
    const Ref<T> entry(item);
    if (const auto place = std::ranges::find(activeItems, entry); place != activeItems.end())
        activeItems.erase(place);
    inactiveItems.push_back(entry);
}

template <std::derived_from<Component> T>
Ref<T> SimplePool<T>::CreateItem() {
    const Ref<T> copy = Instantiate(Prefab);
    if (copy && PoolRoot) {
        copy->GetGameObject().SetParent(PoolRoot, Keep::LocalPose);
        copy->GetTransform().SetLocalPosition(Vec3::Zero);
    }
    return copy;
}

} // namespace gatewake
