#pragma once

namespace gatewake {

/// How a unit moves: by its engine, or carried by its hyperdrive with a kinematic body.
enum class MoveTypes : int {
    Normal = 0,
    Hyperdrive = 1,
};

} // namespace gatewake
