#include "ui/menus/maps/SectorMapZoomer.h"

#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/RepeatableButton.h"
#include "ui/menus/maps/SectorMap.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SectorMapZoomer);
GATEWAKE_COMPONENT(SectorMapWheelZoom);

void SectorMapZoomer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ChangeZoomRate", ChangeZoomRate);
    fields("MinZoom", MinZoom);
    fields("MaxZoom", MaxZoom);
    fields("MouseWheelZoomRate", MouseWheelZoomRate);
    fields("SectorMap", SectorMap, Optional);
    fields("ZoomInButton", ZoomInButton, Optional);
    fields("ZoomOutButton", ZoomOutButton, Optional);
    fields.Operation("ZoomIn", [this] { ZoomIn(); });
    fields.Operation("ZoomOut", [this] { ZoomOut(); });
    fields.Operation("MouseScroll", [this] { MouseScroll(); });
    fields.Operation("SetMinZoom", [this] { SetMinZoom(); });
    fields.Operation("SetMaxZoom", [this] { SetMaxZoom(); });
}

float SectorMapZoomer::GetZoomLevel() const {
    return SectorMap ? SectorMap->WorldToScreenConversion : MinZoom;
}

void SectorMapZoomer::SetZoomLevel(float zoom) {
    if (!SectorMap)
        return;
    // Both conversions are linear, so the point at the centre of the view stays there.
    const Vec3 view = SectorMap->GetViewWorldPosition();
    SectorMap->WorldToScreenConversion = std::clamp(zoom, MinZoom, MaxZoom);
    // The area takes its size for the new zoom before the view is placed on it, and the pictures their places, so
    // that the frame of the change is drawn as the next ones will be, whichever runs first in it.
    SectorMap->UpdateMapSize();
    SectorMap->SetViewWorldPosition(view);
    SectorMap->RepositionWidgets();
}

void SectorMapZoomer::ChangeZoom(float change) {
    SetZoomLevel(GetZoomLevel() + change);
}

void SectorMapZoomer::ZoomIn() {
    ChangeZoom(ChangeZoomRate * Time::RealDelta());
}

void SectorMapZoomer::ZoomOut() {
    ChangeZoom(-ChangeZoomRate * Time::RealDelta());
}

void SectorMapZoomer::MouseScroll() {
    const auto axis = static_cast<float>(Input::GetWheel());
    if (axis != 0)
        SetZoomLevel(GetZoomLevel() + axis * MouseWheelZoomRate);
}

void SectorMapZoomer::SetMinZoom() {
    SetZoomLevel(MinZoom);
}

void SectorMapZoomer::SetMaxZoom() {
    SetZoomLevel(MaxZoom);
}

void SectorMapZoomer::Update() {
    if (!SectorMap)
        return;
    if (ZoomInButton && ZoomInButton->IsPressed())
        ZoomIn();
    if (ZoomOutButton && ZoomOutButton->IsPressed())
        ZoomOut();
}

void SectorMapWheelZoom::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Zoomer", Zoomer, Optional);
}

bool SectorMapWheelZoom::IsPointerOver() const {
    const Ref<Widget> area = GetComponent<Widget>();
    return area && area->IsShown() && area->GetScreenRect().Contains(Input::GetPointerPosition());
}

void SectorMapWheelZoom::Update() {
    if (Zoomer && Input::GetWheel() != 0 && IsPointerOver())
        Zoomer->MouseScroll();
}

} // namespace gatewake
