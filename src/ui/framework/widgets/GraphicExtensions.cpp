/*
 * Reads and writes a graphic's own colour. The alpha helpers go through the colour pair, so a
 * graphic without a colour gives the alpha of white.
 */
#include "ui/framework/widgets/GraphicExtensions.h"

#include "platform/widgets/Graphic.h"

namespace gatewake {

Color GraphicExtensions::GetColor(const Graphic& graphic) {
    return graphic.GetOwnColor().value_or(Color::White);
}

void GraphicExtensions::SetColor(Graphic& graphic, const Color& color) {
    graphic.SetOwnColor(color);
}

void GraphicExtensions::SetAlpha(Graphic& graphic, float value) {
    SetColor(graphic, GetColor(graphic).WithAlpha(value));
}

float GraphicExtensions::GetAlpha(const Graphic& graphic) {
    return GetColor(graphic).a;
}

} // namespace gatewake
