/*
 * Turns content's anchors and insets into numbers, supplies the plane maps that place widgets, and
 * answers what size a widget would like. The maps compose from the inside out, so a child's map
 * multiplied onto its parent's leads from the child's space to the screen, and the inverse leads a
 * screen point back. The preferred size combines fixed values with what the size sources on the
 * same object measure, while a widget's position is kept in its object's transform.
 */
#include "platform/widgets/Widget.h"

#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/WidgetParts.h"

#include <array>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(Widget);

namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

// Each entry gives the minimum corner, then the maximum. Equal corners make a point, as in `Top`;
// corners that differ along one axis stretch along that axis, as in `StretchTop`, which spans the
// width at the top edge.
constexpr std::array AnchorNames{
    NamedAnchors{"Stretch", {{0, 0}, {1, 1}}},           NamedAnchors{"TopLeft", {{0, 1}, {0, 1}}},
    NamedAnchors{"Top", {{0.5, 1}, {0.5, 1}}},           NamedAnchors{"TopRight", {{1, 1}, {1, 1}}},
    NamedAnchors{"Left", {{0, 0.5}, {0, 0.5}}},          NamedAnchors{"Centre", {{0.5, 0.5}, {0.5, 0.5}}},
    NamedAnchors{"Right", {{1, 0.5}, {1, 0.5}}},         NamedAnchors{"BottomLeft", {{0, 0}, {0, 0}}},
    NamedAnchors{"Bottom", {{0.5, 0}, {0.5, 0}}},        NamedAnchors{"BottomRight", {{1, 0}, {1, 0}}},
    NamedAnchors{"StretchTop", {{0, 1}, {1, 1}}},        NamedAnchors{"StretchBottom", {{0, 0}, {1, 0}}},
    NamedAnchors{"StretchLeft", {{0, 0}, {0, 1}}},       NamedAnchors{"StretchRight", {{1, 0}, {1, 1}}},
    NamedAnchors{"StretchMiddle", {{0, 0.5}, {1, 0.5}}}, NamedAnchors{"StretchCentre", {{0.5, 0}, {0.5, 1}}},
};

std::array<double, 4> readFour(const DataNode& node) {
    std::array<double, 4> numbers{};
    // The count is checked first, so that the loop below can index four items.
    detail::RequireItemCount(node, 4);
    for (std::size_t i = 0; i < 4; ++i)
        numbers[i] = node.items[i].AsNumber();
    return numbers;
}

} // namespace

std::optional<Anchors> Anchors::Named(std::string_view name) {
    for (const NamedAnchors& entry : AnchorNames)
        if (entry.name == name)
            return entry.anchors;
    return std::nullopt;
}

void FieldCodec<Anchors>::Read(Anchors& anchors, const DataNode& node, FieldReader&) {
    if (node.IsList()) {
        const auto [minX, minY, maxX, maxY] = readFour(node);
        anchors = {{minX, minY}, {maxX, maxY}};
        return;
    }
    if (const auto named = Anchors::Named(node.AsText())) {
        anchors = *named;
        return;
    }
    // The names are gathered only once the lookup has failed, to suggest a near match in the
    // error.
    std::vector<std::string> names;
    names.reserve(AnchorNames.size());
    for (const NamedAnchors& entry : AnchorNames)
        names.emplace_back(entry.name);
    node.Fail(Format("Unknown anchors '{0}'.{1}", node.text, SuggestName(node.text, names)));
}

void FieldCodec<Insets>::Read(Insets& insets, const DataNode& node, FieldReader&) {
    if (node.IsScalar()) {
        insets = Insets::All(node.AsNumber());
        return;
    }
    const auto [left, right, top, bottom] = readFour(node);
    insets = {left, right, top, bottom};
}

Affine2 Affine2::Rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // At 90 degrees the x axis lands on {0, 1} and the y axis on {-1, 0}, up to rounding, which is
    // a quarter turn anticlockwise with y up.
    return {{cos, sin}, {-sin, cos}, {}};
}

Affine2 Affine2::Inverse() const {
    const double determinant = x.x * y.y - y.x * x.y;
    // A determinant this near zero means that the axes have collapsed onto a line or a point, as
    // with a scale of 0, and dividing by it would give huge or infinite numbers.
    if (std::abs(determinant) < 1e-12)
        return {};
    const Vec2 inverseX{y.y / determinant, -x.y / determinant};
    const Vec2 inverseY{-y.x / determinant, x.x / determinant};
    // The origin is undone after the axes. For scales 2 and 4 with origin {10, 20}, the
    // determinant is 8, the inverse axes are {0.5, 0} and {0, 0.25}, and the inverse origin is
    // {-5, -5}.
    return {inverseX, inverseY, -(inverseX * origin.x + inverseY * origin.y)};
}

Affine2 Affine2::operator*(const Affine2& inner) const {
    // The inner map applies first. Its axes are directions and so take no offset, while its origin
    // is a point and does.
    return {ApplyToDirection(inner.x), ApplyToDirection(inner.y), Apply(inner.origin)};
}

Rect Affine2::Bound(const Rect& rect) const {
    // All four corners are needed, as a turn can make any of them the outermost: a unit square
    // turned by 45 degrees has a bound about 1.414 wide.
    const std::array corners{Apply(rect.Min()), Apply({rect.Max().x, rect.y}), Apply(rect.Max()),
                             Apply({rect.x, rect.Max().y})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect::FromCorners(low, high);
}

void Widget::Describe(Fields& fields) {
    fields("Anchors", anchors);
    fields("Pivot", Pivot);
    fields("Size", Size);
    fields("Preferred", Preferred);
    fields("Flexible", Flexible);
    fields("IgnoreLayout", IgnoreLayout);
}

Vec2 Widget::GetPreferredSize(double width, double pixelsPerUnit) const {
    // Set on both axes, the size needs no measure: a long list of fixed rows stays cheap to lay out.
    if (Preferred.x >= 0 && Preferred.y >= 0)
        return Preferred;
    const double measuredWidth = Preferred.x >= 0 ? Preferred.x : width;
    Vec2 size = Size;
    bool isMeasured = false;
    // By index, as a measure may look this object up again and find it changed.
    const WidgetParts& parts = PartsOf(GetGameObject());
    for (std::size_t index = 0; index < parts.sizeSources.size(); ++index) {
        const auto [component, source] = parts.sizeSources[index];
        if (!component)
            continue;
        const Vec2 wanted = source->MeasurePreferred(measuredWidth, pixelsPerUnit);
        // The first measure replaces `Size` and later ones can only widen the result. With
        // `Preferred` {100, -1} and sources that want {50, 20} and {80, 30}, the maximum is {80,
        // 30} and the answer {100, 30}.
        size = isMeasured ? Vec2(std::max(size.x, wanted.x), std::max(size.y, wanted.y)) : wanted;
        isMeasured = true;
    }
    if (Preferred.x >= 0)
        size.x = Preferred.x;
    if (Preferred.y >= 0)
        size.y = Preferred.y;
    return size;
}

Vec2 Widget::GetPosition() const {
    const Vec3 position = GetTransform().GetLocalPosition();
    return {position.x, position.y};
}

void Widget::SetPosition(Vec2 position) {
    const Vec3 old = GetTransform().GetLocalPosition();
    // An unchanged position leaves the transform untouched, and the object's depth is kept in
    // either case.
    if (old.x != position.x || old.y != position.y)
        GetTransform().SetLocalPosition({position.x, position.y, old.z});
}

} // namespace gatewake
