#include "ui/framework/widgets/GraphicExtensions.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace gatewake {

Color GraphicExtensions::GetColor(const Graphic& graphic) {
    if (const auto* label = dynamic_cast<const Label*>(&graphic))
        return label->color;
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        return image->color;
    return Color::White;
}

void GraphicExtensions::SetColor(Graphic& graphic, const Color& color) {
    if (auto* label = dynamic_cast<Label*>(&graphic))
        label->color = color;
    else if (auto* image = dynamic_cast<Image*>(&graphic))
        image->color = color;
}

void GraphicExtensions::SetAlpha(Graphic& graphic, float value) {
    SetColor(graphic, GetColor(graphic).WithAlpha(value));
}

float GraphicExtensions::GetAlpha(const Graphic& graphic) {
    return GetColor(graphic).a;
}

} // namespace gatewake
