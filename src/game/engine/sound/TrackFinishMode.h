#pragma once

namespace gatewake {

/// What becomes of a music track when it has played.
enum class TrackFinishMode : int {
    Discard = 0,
    /// Back to the end of the queue.
    Requeue = 1,
};

} // namespace gatewake
