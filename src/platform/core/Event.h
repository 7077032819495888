#pragma once

#include "platform/core/Guard.h"
#include "platform/core/Ref.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

namespace gatewake {

/// Calls its handlers in the order they subscribed. Raising walks a snapshot, so handlers may subscribe,
/// unsubscribe, raise again or destroy the sender. A handler whose owner is gone is dropped.
template <class... Args>
class Event {
public:
    /// The same method may be subscribed more than once.
    template <class Owner, class Class, class... Parameters>
    void Subscribe(Owner& owner, void (Class::*method)(Parameters...)) {
        add({Ref<Object>(&owner), keyOf(method), [&owner, method](Args... args) { (owner.*method)(args...); }});
    }

    void Subscribe(Object& owner, std::function<void(Args...)> handler) { add({&owner, {}, std::move(handler)}); }

    /// Removes the latest subscription of that method, if there is one.
    template <class Class, class... Parameters>
    void Unsubscribe(const Object& owner, void (Class::*method)(Parameters...)) {
        Handlers kept = liveHandlers();
        const auto latest = std::find_if(kept.rbegin(), kept.rend(), [&](const Handler& handler) {
            return handler.owner == &owner && handler.method == keyOf(method);
        });
        if (latest != kept.rend())
            kept.erase(std::next(latest).base());
        replace(std::move(kept));
    }

    void UnsubscribeAll(const Object& owner) {
        Handlers kept = liveHandlers();
        std::erase_if(kept, [&](const Handler& handler) { return handler.owner == &owner; });
        replace(std::move(kept));
    }

    void Clear() { handlers.reset(); }

    /// What a handler throws is logged, and the others are still called.
    void Raise(Args... args) const {
        forEachLive([&](const Handler& handler) { Guarded(*handler.owner, [&] { handler.call(args...); }); });
    }

    /// What a handler throws reaches the caller: for steps of a job that fails as a whole.
    void RaiseUnguarded(Args... args) const {
        forEachLive([&](const Handler& handler) { handler.call(args...); });
    }

    int CountHandlers() const {
        int count = 0;
        forEachLive([&](const Handler&) { ++count; });
        return count;
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Handler {
        Ref<Object> owner;
        MethodKey method;
        std::function<void(Args...)> call;
    };

    using Handlers = std::vector<Handler>;

    template <class Method>
    static MethodKey keyOf(Method method) {
        return std::bit_cast<MethodKey>(method);
    }

    template <class Visit>
    void forEachLive(Visit&& visit) const {
        if (const auto snapshot = handlers)
            for (const Handler& handler : *snapshot)
                if (handler.owner)
                    visit(handler);
    }

    /// The handlers to edit: the list itself, unless a raise is walking it.
    Handlers liveHandlers() {
        Handlers live = !handlers ? Handlers() : handlers.use_count() == 1 ? std::move(*handlers) : *handlers;
        std::erase_if(live, [](const Handler& handler) { return !handler.owner; });
        return live;
    }

    void add(Handler handler) {
        Handlers grown = liveHandlers();
        grown.push_back(std::move(handler));
        replace(std::move(grown));
    }

    void replace(Handlers list) { handlers = list.empty() ? nullptr : std::make_shared<Handlers>(std::move(list)); }

    std::shared_ptr<Handlers> handlers;
};

} // namespace gatewake
