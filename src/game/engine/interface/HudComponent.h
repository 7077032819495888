#pragma once

namespace gatewake {

/// The elements of the HUD that scripted scenarios show and hide, each its own object in the HUD's scene. The values
/// are stored in scenario scripts, so they never change; `TargetSprites` and `ControlsBg` have no object.
enum class HudComponent : int {
    TargetPanel = 0,
    CommsButton = 1,
    ThrottleBar = 2,
    PlayerShields = 3,
    PlayerHull = 4,
    PlayerCapacitor = 5,
    PlayerComponents = 6,
    TargetSprites = 7,
    Compass = 8,
    PlayerSpdLabel = 9,
    ControlsBg = 10,
    DockButton = 11,
    TractorLoot = 12,
    TurnButtons = 13,
};

inline constexpr int HudComponentCount = 14;

/// Whether the HUD shows the element with an object of its own, which scripts can hide.
constexpr bool HasHudObject(HudComponent component) {
    return component != HudComponent::TargetSprites && component != HudComponent::ControlsBg;
}

} // namespace gatewake
