#pragma once

#include "platform/core/Color.h"

namespace gatewake {

/// The one look of the interface: its colours, type sizes and spacing. Widgets take their defaults from here, so
/// that a screen names a colour or a size only where it means something.
struct Theme {
    static constexpr Color Panel = Color::FromRgb(0x0B1220, 0.88f);
    static constexpr Color Raised = Color::FromRgb(0x16223A);
    static constexpr Color Line = Color::FromRgb(0x2A3B5C);
    static constexpr Color Text = Color::FromRgb(0xE6EDF7);
    static constexpr Color QuietText = Color::FromRgb(0x8FA3BF);
    static constexpr Color Accent = Color::FromRgb(0x4CC9F0);
    static constexpr Color Good = Color::FromRgb(0x5EE6A0);
    static constexpr Color Warning = Color::FromRgb(0xFFC857);
    static constexpr Color Bad = Color::FromRgb(0xFF5D6C);
    static constexpr Color Owned = Color::FromRgb(0x6C9BFF);

    /// Type sizes, in canvas pixels.
    static constexpr float BodySize = 16;
    static constexpr float CaptionSize = 13;
    static constexpr float TitleSize = 24;

    /// Every gap and margin is a multiple of this, in canvas pixels.
    static constexpr float Spacing = 8;
    static constexpr float CornerRadius = 6;
    static constexpr float LineWidth = 1;
    /// The least height of anything that is tapped.
    static constexpr float TapHeight = 44;

    /// How much lighter a widget under the mouse is drawn, as a blend towards white.
    static constexpr float HoverLift = 0.12f;
    /// How much darker a pressed widget is drawn, as a blend towards black.
    static constexpr float PressDip = 0.25f;
    /// Opacity of a disabled widget and everything in it.
    static constexpr float DisabledAlpha = 0.4f;
};

} // namespace gatewake
