#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

/// A reference read as a more derived kind, cast once for each object it is given rather than on every read: an
/// object's kind does not change while it lives, and once it is gone the kept cast reads as none too.
template <class T>
class KeptCast {
public:
    template <class U>
    Ref<T> Of(const Ref<U>& reference) {
        if (reference.GetHandle() != from) {
            from = reference.GetHandle();
            cast = reference.template As<T>();
        }
        return cast;
    }

private:
    Handle from;
    Ref<T> cast;
};

} // namespace gatewake
