#pragma once

namespace gatewake {

/// Whether a group cloaks while it runs an objective.
enum class ObjectivePreferCloak : int {
    /// The group's own setting decides.
    DontCare = 0,
    None = 1,
    Always = 2,
    /// Only when every unit of the group can cloak.
    OnlyIfAllCanCloak = 3,
};

} // namespace gatewake
