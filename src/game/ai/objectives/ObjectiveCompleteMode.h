#pragma once

namespace gatewake {

/// What becomes of an objective definition when its objective completes.
enum class ObjectiveCompleteMode : int {
    /// Back to the head of the queue.
    Repeat = 0,
    /// The definition is destroyed.
    Destroy = 1,
    /// Appended to the queue again.
    Requeue = 2,
};

} // namespace gatewake
