#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class RepeatableButton;
class SectorMap;
class Widget;

/// The sector map's zoom: held buttons and the wheel change it within its limits, keeping the point at the centre
/// of the view in place. It runs on the real clock, so it works while the game is paused.
class SectorMapZoomer : public Component {
public:
    /// Zoom change per real second while a button is held.
    float ChangeZoomRate = 16;
    float MinZoom = 3;
    float MaxZoom = 60;
    float MouseWheelZoomRate = 10;
    Ref<gatewake::SectorMap> SectorMap;
    Ref<RepeatableButton> ZoomInButton;
    Ref<RepeatableButton> ZoomOutButton;

    void Describe(Fields& fields) override;

    float GetZoomLevel() const;
    void SetZoomLevel(float zoom);
    void ChangeZoom(float change);
    void ZoomIn();
    void ZoomOut();
    void MouseScroll();
    void SetMinZoom();
    void SetMaxZoom();

private:
    void Update() override;
};

/// Turns the mouse wheel over the map into the zoomer's `MouseScroll`, so that the wheel zooms the map where it
/// would otherwise pan it. It sits on the map's view, whose own wheel step the scene sets to nothing.
class SectorMapWheelZoom : public Component {
public:
    Ref<SectorMapZoomer> Zoomer;

    void Describe(Fields& fields) override;

    /// The pointer lies over this object's rectangle on the display.
    bool IsPointerOver() const;

private:
    void Update() override;
};

} // namespace gatewake
