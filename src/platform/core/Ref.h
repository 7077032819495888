#pragma once

#include "platform/core/Object.h"

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

namespace gatewake {

namespace detail {
[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// The name of `T` as the compiler spells it, without its type information: a reference may be followed to a class
/// whose members are all inline, and such a class need not have a source file.
template <class T>
constexpr std::string_view RefTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = signature.find(marker) + marker.size();
    return signature.substr(start, signature.rfind(']') - start);
}
} // namespace detail

/// A reference that reads as none once its object is destroyed. Following an empty one throws.
/// `T` is an `Object` or an interface that one implements, and need only be complete where the reference is made
/// or followed. It keeps the object's pointer as a `T` beside the handle, set where it is made, and gives it while
/// the handle's generation says the object lives, so that reading a reference to an interface costs no cast.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle(handleOf(object)), pointer(object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : handle(handleOf(&object)), pointer(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : handle(other.GetHandle()), pointer(other.Get()) {}

    /// The object, or null.
    T* Get() const { return Object::Resolve(handle) ? pointer : nullptr; }

    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]]
            detail::ThrowEmptyRef(detail::RefTypeName<T>());
        return *object;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Object::Resolve(handle) != nullptr; }

    /// The same object as a `U`; none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Resolve(handle));
    }

    Handle GetHandle() const { return handle; }

    /// All references that read as none are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Object::Resolve(handle) == Object::Resolve(other.GetHandle());
    }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class U>
    static Handle handleOf(U* object) {
        if constexpr (std::is_base_of_v<Object, U>)
            return object ? object->GetHandle() : Handle{};
        else
            return object ? dynamic_cast<const Object&>(*object).GetHandle() : Handle{};
    }

    Handle handle;
    T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace gatewake

/// As a key a reference keeps its identity after its object is gone, so that its entry can still be erased.
template <class T>
struct std::hash<gatewake::Ref<T>> {
    std::size_t operator()(const gatewake::Ref<T>& ref) const noexcept { return ref.GetHandle().slot; }
};

template <class T>
struct std::equal_to<gatewake::Ref<T>> {
    bool operator()(const gatewake::Ref<T>& a, const gatewake::Ref<T>& b) const noexcept {
        return a.GetHandle() == b.GetHandle();
    }
};
