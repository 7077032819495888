#pragma once

#include "platform/core/Ref.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace gatewake {

/// Holds a comms stage, message, reply or reply group for as long as the holder keeps it. What the dynamic comms make
/// at run time is shared: every holder keeps it alive, so that a reply may replace the stage that lists it while its
/// `Select` runs. A part of an authored dialog is a scene component, which only its scene owns: the holder refers to
/// it and reads as none once it is destroyed. Either way the object is an `Object`, and two holders of the same
/// object are equal.
template <class T>
class CommsPtr {
public:
    CommsPtr() = default;
    CommsPtr(std::nullptr_t) {}

    /// Shares an object made at run time. The reference is made from the object's own kind, which carries its handle,
    /// rather than from the interface, which would take a cast; the share is moved in once the reference is made.
    template <class U>
        requires std::convertible_to<U*, T*>
    CommsPtr(std::shared_ptr<U> object) : ref(Ref<U>(object.get())) {
        owner = std::move(object);
    }

    /// Refers to a scene component, which the holder does not keep alive.
    template <class U>
        requires std::convertible_to<U*, T*>
    CommsPtr(U& component) : ref(component) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    CommsPtr(const CommsPtr<U>& other) : owner(other.owner), ref(other.ref) {}

    /// The object, or null once a component has been destroyed.
    T* Get() const { return ref.Get(); }
    T& operator*() const { return *ref; }
    T* operator->() const { return &*ref; }
    explicit operator bool() const { return static_cast<bool>(ref); }
    Ref<T> GetRef() const { return ref; }

    /// The same object as a `U`, still shared; none when it is not one.
    template <class U>
    CommsPtr<U> As() const {
        CommsPtr<U> cast;
        cast.ref = ref.template As<U>();
        if (cast.ref)
            cast.owner = std::dynamic_pointer_cast<U>(owner);
        return cast;
    }

    template <class U>
    bool operator==(const CommsPtr<U>& other) const {
        return ref == other.ref;
    }

    bool operator==(std::nullptr_t) const { return !ref; }

private:
    template <class U>
    friend class CommsPtr;

    std::shared_ptr<T> owner;
    Ref<T> ref;
};

} // namespace gatewake
