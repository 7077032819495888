/*
 * Steps coroutines from wait to wait, each wait being a condition tested once per step.
 */
#include "platform/scene/Routine.h"

#include "platform/core/Time.h"

namespace gatewake {

Routine::~Routine() {
    if (coroutine)
        coroutine.destroy();
}

void Routine::Step() {
    if (IsDone())
        return;
    promise_type& promise = coroutine.promise();
    if (promise.isReady && !promise.isReady())
        return;
    // Cleared before resuming, since the next co_await stores its own condition during the resume.
    promise.isReady = nullptr;
    coroutine.resume();
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

Wait NextFrame() {
    return {};
}

// The end is fixed when the wait is made: 2 seconds asked for at 10 are over in the first step at
// 12 or later.
Wait WaitSeconds(double gameSeconds) {
    const double end = Time::Now() + gameSeconds;
    return {{}, [end] { return Time::Now() >= end; }};
}

Wait WaitRealSeconds(double seconds) {
    const double end = Time::RealNow() + seconds;
    return {{}, [end] { return Time::RealNow() >= end; }};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {{}, std::move(condition)};
}

} // namespace gatewake
