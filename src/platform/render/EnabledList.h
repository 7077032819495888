#pragma once

#include <span>
#include <vector>

namespace gatewake {

/// The enabled components of one class, for the renderer to walk without searching the tree. Each keeps its own
/// index, so that leaving costs no search; the last one takes the place of one that leaves.
template <class T>
class EnabledList {
public:
    static void Add(T& item, int& index) {
        if (index >= 0)
            return;
        index = static_cast<int>(items().size());
        items().push_back(&item);
    }

    static void Remove(int& index) {
        if (index < 0)
            return;
        std::vector<T*>& list = items();
        T* last = list.back();
        list[index] = last;
        indexOf(*last) = index;
        list.pop_back();
        index = -1;
    }

    static std::span<T* const> Get() { return items(); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }

    static int& indexOf(T& item) { return item.enabledIndex; }
};

} // namespace gatewake
