#pragma once

#include "platform/scene/Component.h"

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

} // namespace gatewake
