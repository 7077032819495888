#include "platform/render/pictures/IconPicture.h"

#include "platform/core/Scalar.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(IconPicture);

namespace {

/// Icon units a side, whatever the pixels.
constexpr double IconSide = 64;
constexpr double DefaultStroke = 2;
/// Layers within layers this deep are a loop in the content, not a design.
constexpr int MaxLayerDepth = 8;
constexpr double Far = std::numeric_limits<double>::max() / 4;

Vec2 turned(Vec2 point, double degrees) {
    const double radians = degrees * DegreesToRadians;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

double segmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const double length = along.SqrLength();
    const double t = length > 0 ? Clamp01(Dot(point - from, along) / length) : 0.0;
    return Distance(point, from + along * t);
}

/// Signed: below 0 inside, by the even-odd rule, so a polygon may wind either way.
double polygonDistance(Vec2 point, const std::vector<Vec2>& corners) {
    if (corners.size() < 3)
        return Far;
    double nearest = Far;
    bool isInside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[j];
        nearest = std::min(nearest, segmentDistance(point, a, b));
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            isInside = !isInside;
    }
    return isInside ? -nearest : nearest;
}

double lineDistance(Vec2 point, const std::vector<Vec2>& joints) {
    if (joints.size() == 1)
        return Distance(point, joints.front());
    double nearest = Far;
    for (std::size_t i = 1; i < joints.size(); ++i)
        nearest = std::min(nearest, segmentDistance(point, joints[i - 1], joints[i]));
    return nearest;
}

double boxDistance(Vec2 point, Vec2 size, double corner) {
    corner = std::clamp(corner, 0.0, std::min(size.x, size.y) / 2);
    const Vec2 q(std::abs(point.x) - size.x / 2 + corner, std::abs(point.y) - size.y / 2 + corner);
    return Vec2(std::max(q.x, 0.0), std::max(q.y, 0.0)).Length() + std::min(std::max(q.x, q.y), 0.0) - corner;
}

std::vector<Vec2> starCorners(const IconPart& part) {
    std::vector<Vec2> corners;
    const int spikes = std::max(part.Spikes, 2);
    for (int i = 0; i < spikes * 2; ++i) {
        const double angle = Pi / 2 + Pi * i / spikes;
        const double radius = i % 2 == 0 ? part.Radius : part.InnerRadius;
        corners.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return corners;
}

/// A ring's arc with round ends: the distance to the nearest point of the arc's middle line.
double arcDistance(Vec2 point, double radius, double from, double to) {
    const double span = to - from;
    if (span >= 360)
        return std::abs(point.Length() - radius);
    const double angle = std::atan2(point.y, point.x) * RadiansToDegrees;
    const double past = std::fmod(std::fmod(angle - from, 360.0) + 360.0, 360.0);
    if (past <= span)
        return std::abs(point.Length() - radius);
    const Vec2 start = turned({radius, 0}, from);
    const Vec2 end = turned({radius, 0}, to);
    return std::min(Distance(point, start), Distance(point, end));
}

/// The area's own signed distance, before it is stroked.
double areaDistance(const IconPart& part, Vec2 local) {
    switch (part.Shape) {
    case IconPart::Kind::Circle:
        return local.Length() - part.Radius;
    case IconPart::Kind::Box:
        return boxDistance(local, part.Size, part.Corner);
    case IconPart::Kind::Polygon:
        return polygonDistance(local, part.Points);
    case IconPart::Kind::Star:
        return polygonDistance(local, starCorners(part));
    case IconPart::Kind::Ring:
    case IconPart::Kind::Line:
        break;
    }
    return Far;
}

double strokeOf(const IconPart& part) {
    return part.Width > 0 ? part.Width : DefaultStroke;
}

double copyDistance(const IconPart& part, Vec2 point) {
    const Vec2 local = turned(point - part.Position, -part.Rotation);
    if (part.Shape == IconPart::Kind::Line)
        return lineDistance(local, part.Points) - strokeOf(part) / 2;
    if (part.Shape == IconPart::Kind::Ring)
        return arcDistance(local, part.Radius, part.From, part.To) - strokeOf(part) / 2;
    const double area = areaDistance(part, local);
    return part.Width > 0 ? std::abs(area) - part.Width / 2 : area;
}

/// Share of a pixel covered by a shape whose edge lies that many pixels outside its middle.
float coverage(double pixelsOutside) {
    return static_cast<float>(Clamp01(0.5 - pixelsOutside));
}

/// Straight alpha, `top` over `bottom`.
Color over(const Color& bottom, const Color& top) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    if (alpha <= 0)
        return Color::Clear;
    const auto channel = [&](float upper, float lower) {
        return (upper * top.a + lower * bottom.a * (1 - top.a)) / alpha;
    };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), alpha};
}

} // namespace

void IconPart::Describe(Fields& fields) {
    fields("Shape", Shape);
    fields("Position", Position);
    fields("Radius", Radius);
    fields("InnerRadius", InnerRadius);
    fields("Spikes", Spikes);
    fields("Size", Size);
    fields("Corner", Corner);
    fields("Points", Points);
    fields("Rotation", Rotation);
    fields("Width", Width);
    fields("From", From);
    fields("To", To);
    fields("Color", color);
    fields("EndColor", EndColor);
    fields("IsMirrored", IsMirrored);
    fields("Count", Count);
    fields("Step", Step);
    fields.Check([this] {
        if ((Shape == Kind::Polygon && Points.size() < 3) || (Shape == Kind::Line && Points.empty()))
            return std::string("a polygon needs three points and a line one");
        if (Shape == Kind::Star && (Spikes < 2 || Spikes > 32))
            return std::string("a star has 2 to 32 spikes");
        if (Count < 1 || Count > 16)
            return std::string("Count runs from 1 to 16");
        if (Width < 0 || Radius < 0 || InnerRadius < 0)
            return std::string("Width and the radii must not be negative");
        return std::string();
    });
}

double IconPart::DistanceOutside(Vec2 point) const {
    double nearest = Far;
    for (int copy = 0; copy < Count; ++copy) {
        const Vec2 shifted = point - Step * copy;
        nearest = std::min(nearest, copyDistance(*this, shifted));
        if (IsMirrored)
            nearest = std::min(nearest, copyDistance(*this, {IconSide - shifted.x, shifted.y}));
    }
    return nearest;
}

Color IconPart::ColourAt(Vec2 point) const {
    if (!EndColor)
        return color;
    return Lerp(color, *EndColor, static_cast<float>(Clamp01(point.y / IconSide)));
}

void IconPicture::Describe(Fields& fields) {
    fields("Size", Size);
    fields("Background", Background);
    fields("Halo", Halo);
    fields("HaloWidth", HaloWidth);
    fields("Layers", Layers);
    fields("Parts", Parts);
    fields.Check([this] {
        if (Size < 8 || Size > 512)
            return std::string("Size runs from 8 to 512 pixels");
        if (HaloWidth < 0)
            return std::string("HaloWidth must not be negative");
        for (const Ref<IconPicture>& layer : Layers)
            if (layer.Get() == this)
                return std::string("an icon cannot be its own layer");
        return std::string();
    });
}

std::vector<const IconPart*> IconPicture::CollectParts() const {
    std::vector<const IconPart*> parts;
    collectParts(parts, 0);
    return parts;
}

void IconPicture::collectParts(std::vector<const IconPart*>& parts, int depth) const {
    if (depth > MaxLayerDepth)
        return;
    for (const Ref<IconPicture>& layer : Layers)
        if (layer)
            layer->collectParts(parts, depth + 1);
    for (const IconPart& part : Parts)
        parts.push_back(&part);
}

void IconPicture::Paint(Texture& texture, int side) const {
    side = std::max(side, 1);
    texture.Resize(side, side);
    const std::vector<const IconPart*> parts = CollectParts();
    const double unitsPerPixel = IconSide / side;
    const bool hasHalo = Halo.a > 0 && HaloWidth > 0;
    std::vector<double> distances(parts.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 point((x + 0.5) * unitsPerPixel, (y + 0.5) * unitsPerPixel);
            double nearest = Far;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                distances[i] = parts[i]->DistanceOutside(point);
                nearest = std::min(nearest, distances[i]);
            }
            Color colour = Background;
            if (hasHalo)
                colour = over(colour, Halo.WithAlpha(Halo.a * coverage((nearest - HaloWidth) / unitsPerPixel)));
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const float covered = coverage(distances[i] / unitsPerPixel);
                if (covered <= 0)
                    continue;
                const Color shade = parts[i]->ColourAt(point);
                colour = over(colour, shade.WithAlpha(shade.a * covered));
            }
            texture.SetPixel(x, y, colour);
        }
    }
    texture.Apply();
}

bool IconPicture::Prepare(Texture& texture) {
    const Ref<IconPicture> icon = texture.GetComponent<IconPicture>();
    if (!icon)
        return false;
    if (texture.GetWidth() == 0 || texture.GetHeight() == 0)
        icon->Paint(texture, icon->Size);
    return true;
}

} // namespace gatewake
