#include "platform/render/pictures/IconPicture.h"

#include "platform/core/Scalar.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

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

/// A turn by some degrees anticlockwise, its cosine and sine worked out once for every point it turns.
struct Turn {
    double cosine;
    double sine;

    explicit Turn(double degrees)
        : cosine(std::cos(degrees * DegreesToRadians)), sine(std::sin(degrees * DegreesToRadians)) {}

    Vec2 operator()(Vec2 point) const { return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine}; }
};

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

double strokeOf(const IconPart& part) {
    return part.Width > 0 ? part.Width : DefaultStroke;
}

/// How far from its `Position` the part's shape reaches, in icon units, whatever its rotation: a point farther than
/// this from a copy's middle lies outside that copy by at least the difference.
double reachOf(const IconPart& part) {
    const double outline = part.Width > 0 ? part.Width / 2 : 0.0;
    const auto farthest = [](const std::vector<Vec2>& points) {
        double length = 0;
        for (const Vec2 point : points)
            length = std::max(length, point.Length());
        return length;
    };
    switch (part.Shape) {
    case IconPart::Kind::Circle:
        return part.Radius + outline;
    case IconPart::Kind::Ring:
        return part.Radius + strokeOf(part) / 2;
    case IconPart::Kind::Box:
        return part.Size.Length() / 2 + outline;
    case IconPart::Kind::Polygon:
        return farthest(part.Points) + outline;
    case IconPart::Kind::Star:
        return std::max(part.Radius, part.InnerRadius) + outline;
    case IconPart::Kind::Line:
        return farthest(part.Points) + strokeOf(part) / 2;
    }
    return Far;
}

/// A part's shape with what its distances need that is the same for every point: the turn that undoes its rotation,
/// a star's corners and the ends of a ring's arc.
class PartShape {
public:
    explicit PartShape(const IconPart& part)
        : part(part), unturn(-part.Rotation), arcStart(Turn(part.From)({part.Radius, 0})),
          arcEnd(Turn(part.To)({part.Radius, 0})) {
        if (part.Shape == IconPart::Kind::Star)
            corners = starCorners(part);
    }

    const IconPart& GetPart() const { return part; }

    /// Below 0 inside any copy of the part.
    double DistanceOutside(Vec2 point) const {
        double nearest = Far;
        for (int copy = 0; copy < part.Count; ++copy) {
            const Vec2 shifted = point - part.Step * copy;
            nearest = std::min(nearest, copyDistance(shifted));
            if (part.IsMirrored)
                nearest = std::min(nearest, copyDistance({IconSide - shifted.x, shifted.y}));
        }
        return nearest;
    }

private:
    double copyDistance(Vec2 point) const {
        const Vec2 local = unturn(point - part.Position);
        if (part.Shape == IconPart::Kind::Line)
            return lineDistance(local, part.Points) - strokeOf(part) / 2;
        if (part.Shape == IconPart::Kind::Ring)
            return arcDistance(local) - strokeOf(part) / 2;
        const double area = areaDistance(local);
        return part.Width > 0 ? std::abs(area) - part.Width / 2 : area;
    }

    /// A ring's arc with round ends: the distance to the nearest point of the arc's middle line.
    double arcDistance(Vec2 point) const {
        const double span = part.To - part.From;
        if (span >= 360)
            return std::abs(point.Length() - part.Radius);
        const double angle = std::atan2(point.y, point.x) * RadiansToDegrees;
        const double past = std::fmod(std::fmod(angle - part.From, 360.0) + 360.0, 360.0);
        if (past <= span)
            return std::abs(point.Length() - part.Radius);
        return std::min(Distance(point, arcStart), Distance(point, arcEnd));
    }

    /// The area's own signed distance, before it is stroked.
    double areaDistance(Vec2 local) const {
        switch (part.Shape) {
        case IconPart::Kind::Circle:
            return local.Length() - part.Radius;
        case IconPart::Kind::Box:
            return boxDistance(local, part.Size, part.Corner);
        case IconPart::Kind::Polygon:
            return polygonDistance(local, part.Points);
        case IconPart::Kind::Star:
            return polygonDistance(local, corners);
        case IconPart::Kind::Ring:
        case IconPart::Kind::Line:
            break;
        }
        return Far;
    }

    const IconPart& part;
    Turn unturn;
    Vec2 arcStart;
    Vec2 arcEnd;
    std::vector<Vec2> corners;
};

/// A part as it is painted: its shape, and the box in icon units outside which it leaves every pixel as it is, which
/// holds its copies and their mirror images, each with its reach and a margin.
class PaintedPart : public PartShape {
public:
    PaintedPart(const IconPart& part, double margin) : PartShape(part), low(Far, Far), high(-Far, -Far) {
        const double reach = reachOf(part) + margin;
        for (int copy = 0; copy < part.Count; ++copy) {
            const Vec2 middle = part.Position + part.Step * copy;
            include(middle, reach);
            if (part.IsMirrored)
                include({IconSide - middle.x, middle.y}, reach);
        }
    }

    /// The distance outside, or `Far` outside the box, where either paints nothing.
    double DistanceOutside(Vec2 point) const {
        if (point.x < low.x || point.x > high.x || point.y < low.y || point.y > high.y)
            return Far;
        return PartShape::DistanceOutside(point);
    }

private:
    void include(Vec2 middle, double reach) {
        low = {std::min(low.x, middle.x - reach), std::min(low.y, middle.y - reach)};
        high = {std::max(high.x, middle.x + reach), std::max(high.y, middle.y + reach)};
    }

    Vec2 low;
    Vec2 high;
};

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
    fields("Softness", Softness);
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
        if (Width < 0 || Radius < 0 || InnerRadius < 0 || Softness < 0)
            return std::string("Width, the radii and the softness must not be negative");
        return std::string();
    });
}

double IconPart::DistanceOutside(Vec2 point) const {
    return PartShape(*this).DistanceOutside(point);
}

float IconPart::CoverageAt(double distanceOutside, double unitsPerPixel) const {
    const float edge = coverage(distanceOutside / unitsPerPixel);
    if (Softness <= 0 || edge <= 0)
        return edge;
    // Eased, so that a glow has no ring where the fade begins or ends.
    const auto fade = static_cast<float>(Clamp01(-distanceOutside / Softness));
    return edge * fade * fade * (3 - 2 * fade);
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
    const double unitsPerPixel = IconSide / side;
    const bool hasHalo = Halo.a > 0 && HaloWidth > 0;
    // A pixel half a pixel or more outside a shape, and past the halo's width, is untouched by it; a unit more keeps
    // rounding from telling the two apart.
    const double margin = (hasHalo ? HaloWidth : 0.0) + unitsPerPixel / 2 + 1;
    std::vector<PaintedPart> parts;
    for (const IconPart* part : CollectParts())
        parts.emplace_back(*part, margin);
    std::vector<double> distances(parts.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 point((x + 0.5) * unitsPerPixel, (y + 0.5) * unitsPerPixel);
            double nearest = Far;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                distances[i] = parts[i].DistanceOutside(point);
                nearest = std::min(nearest, distances[i]);
            }
            Color colour = Background;
            if (hasHalo)
                colour = over(colour, Halo.WithAlpha(Halo.a * coverage((nearest - HaloWidth) / unitsPerPixel)));
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const float covered = parts[i].GetPart().CoverageAt(distances[i], unitsPerPixel);
                if (covered <= 0)
                    continue;
                const Color shade = parts[i].GetPart().ColourAt(point);
                colour = over(colour, shade.WithAlpha(shade.a * covered));
            }
            texture.SetPixel(x, y, colour);
        }
    }
    texture.Apply();
}

bool IconPicture::Prepare(Texture& texture) {
    // Asked of a picture in every frame that shows it, so told by its exact kind rather than by a cast.
    const Ref<IconPicture> icon = texture.GetGameObject().GetComponentOfFinalKind<IconPicture>();
    if (!icon)
        return false;
    if (texture.GetWidth() == 0 || texture.GetHeight() == 0)
        icon->Paint(texture, icon->Size);
    return true;
}

} // namespace gatewake
