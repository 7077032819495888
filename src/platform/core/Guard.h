#pragma once

#include "platform/core/Object.h"

#include <exception>

namespace gatewake {

namespace detail {
void ReportFailure(Handle owner, const std::exception& failure);
} // namespace detail

/// Runs a hook, handler or routine step; what it throws is logged as an error of `owner`, and the game goes on.
template <class Action>
void Guarded(const Object& owner, Action&& action) {
    const Handle handle = owner.GetHandle();
    try {
        action();
    } catch (const std::exception& failure) {
        detail::ReportFailure(handle, failure);
    }
}

} // namespace gatewake
