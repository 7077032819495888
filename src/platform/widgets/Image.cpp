#include "platform/widgets/Image.h"

#include "platform/content/Resources.h"
#include "platform/core/StaticReset.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetParts.h"

#include <array>
#include <cmath>
#include <map>

namespace gatewake {

GATEWAKE_COMPONENT(Image);

namespace {

/// Alpha masks of a rounded square whose corners have a radius of some whole number of pixels: filled, and its
/// one-pixel edge. Drawn in nine pieces, the corners keep their size however large the panel.
struct CornerMasks {
    Ref<Texture> fill;
    Ref<Texture> edge;
};

std::map<int, CornerMasks> cornerMasks;

const StaticReset reset{[] { cornerMasks.clear(); }};

/// The side of a mask of that radius: two corners and two pixels of straight edge between them.
int maskSide(int radius) {
    return 2 * radius + 2;
}

/// Coverage of a pixel whose centre lies `distance` pixels outside a shape's edge.
double coverage(double distance) {
    return Clamp01(0.5 - distance);
}

Ref<Texture> makeMask(int radius, bool isEdge) {
    const int side = maskSide(radius);
    const Ref<Texture> texture = Resources::Create<Texture>(isEdge ? "Panel edge" : "Panel");
    texture->Resize(side, side, Texture::Format::Alpha8);
    const double half = side / 2.0;
    const std::span<std::uint8_t> pixels = texture->GetPixels();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The signed distance from a rounded square of that radius.
            const double qx = std::abs(x + 0.5 - half) - (half - radius);
            const double qy = std::abs(y + 0.5 - half) - (half - radius);
            const double distance =
                std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
            const double amount =
                isEdge ? coverage(distance) - coverage(distance + Theme::LineWidth) : coverage(distance);
            pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(side)) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(std::lround(amount * 255));
        }
    }
    texture->Apply();
    return texture;
}

const CornerMasks& masksFor(int radius) {
    CornerMasks& masks = cornerMasks[radius];
    if (!masks.fill)
        masks = {makeMask(radius, false), makeMask(radius, true)};
    return masks;
}

void addQuad(const Paint& paint, const Rect& local, const Rect& uv, const Color& color, const Texture* texture) {
    const std::array<Vec2, 4> corners{paint.toBatch.Apply(local.Min()), paint.toBatch.Apply({local.Max().x, local.y}),
                                      paint.toBatch.Apply(local.Max()), paint.toBatch.Apply({local.x, local.Max().y})};
    const std::array<Vec2, 4> uvs{uv.Min(), Vec2(uv.Max().x, uv.y), uv.Max(), Vec2(uv.x, uv.Max().y)};
    paint.batch.AddQuad(corners, uvs, color, texture);
}

/// Draws a mask in nine pieces, so that its corners stay `corner` canvas pixels wide; the middle one only if asked.
void addNineSlice(const Paint& paint, const Rect& rect, double corner, double maskFraction, const Color& color,
                  const Texture& mask, bool hasMiddle) {
    corner = std::min({corner, rect.width / 2, rect.height / 2});
    const std::array<double, 4> xs{rect.x, rect.x + corner, rect.Max().x - corner, rect.Max().x};
    const std::array<double, 4> ys{rect.y, rect.y + corner, rect.Max().y - corner, rect.Max().y};
    const std::array<double, 4> us{0, maskFraction, 1 - maskFraction, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !hasMiddle)
                continue;
            addQuad(paint, Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                    Rect::FromCorners({us[column], us[row]}, {us[column + 1], us[row + 1]}), color, &mask);
        }
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Color", color);
    fields("Shape", shape);
    fields("Outline", Outline);
    fields("CornerRadius", CornerRadius);
    fields("Texture", texture, Optional);
    fields("Uv", Uv);
    fields("MirrorX", MirrorX);
    fields("MirrorY", MirrorY);
}

Color Image::getStateColor(const Color& base) const {
    const Selectable* control = PartsOf(GetGameObject()).control.Get();
    if (!control || !control->IsInteractable())
        return base;
    if (control->IsPressed())
        return Lerp(base, Color::Black, Theme::PressDip).WithAlpha(base.a);
    if (control->IsHovered() && control->Highlights)
        return Lerp(base, Color::White, Theme::HoverLift).WithAlpha(base.a);
    return base;
}

void Image::Draw(const Paint& paint) {
    const Color fill = getStateColor(color) * Color{1, 1, 1, paint.alpha};
    const Color edge = Outline * Color{1, 1, 1, paint.alpha};
    if (shape == Shape::Rounded && CornerRadius > 0) {
        // The corner's radius in batch pixels, through whatever scale the widget has on the way.
        const double pixelsPerUnit =
            std::sqrt(std::abs(paint.toBatch.x.x * paint.toBatch.y.y - paint.toBatch.x.y * paint.toBatch.y.x));
        const int radius = std::max(1, RoundToInt(CornerRadius * pixelsPerUnit));
        const CornerMasks& masks = masksFor(radius);
        const double corner = radius / pixelsPerUnit;
        const double fraction = static_cast<double>(radius) / maskSide(radius);
        if (fill.a > 0)
            addNineSlice(paint, paint.rect, corner, fraction, fill, *masks.fill, true);
        // The edge's middle piece is clear and nearly as large as the panel: drawn, it would blend every pixel of the
        // panel a second time, and with a corner of one pixel its filtering would reach the line and tint the panel
        // along its sides.
        if (edge.a > 0)
            addNineSlice(paint, paint.rect, corner, fraction, edge, *masks.edge, false);
        return;
    }
    // A picture that content paints from shapes has no pixels until it is first wanted, which is now.
    if (texture && texture->GetWidth() == 0)
        IconPicture::Prepare(*texture);
    Rect uv = Uv;
    if (MirrorX)
        uv = {uv.Max().x, uv.y, -uv.width, uv.height};
    if (MirrorY)
        uv = {uv.x, uv.Max().y, uv.width, -uv.height};
    if (fill.a > 0)
        addQuad(paint, paint.rect, uv, fill, texture.Get());
    if (edge.a <= 0)
        return;
    const double line = Theme::LineWidth / std::max(1e-6, paint.pixelsPerUnit);
    const Rect& r = paint.rect;
    const std::array sides{Rect{r.x, r.y, r.width, line}, Rect{r.x, r.Max().y - line, r.width, line},
                           Rect{r.x, r.y + line, line, r.height - 2 * line},
                           Rect{r.Max().x - line, r.y + line, line, r.height - 2 * line}};
    for (const Rect& side : sides)
        addQuad(paint, side, {0, 0, 1, 1}, edge, nullptr);
}

} // namespace gatewake
