#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class Texture;

/// One shape of an `IconPicture`, in icon units: the icon is 64 units a side, x to the right and y up from its lower
/// left corner, whatever its size in pixels.
struct IconPart {
    enum class Kind { Circle, Ring, Box, Polygon, Line, Star };

    Kind Shape = Kind::Circle;
    /// A circle's, ring's, box's or star's middle; what a polygon's or a line's points are measured from.
    Vec2 Position{32, 32};
    /// A circle's or a ring's radius, and a star's to its points.
    double Radius = 8;
    /// A star's radius between its points, and how many points it has.
    double InnerRadius = 4;
    int Spikes = 5;
    /// A box's full size, and the radius that rounds its corners.
    Vec2 Size{16, 16};
    double Corner = 0;
    /// A polygon's corners or a line's joints, from `Position`.
    std::vector<Vec2> Points;
    /// Degrees anticlockwise about `Position`.
    double Rotation = 0;
    /// How wide a stroke is. A circle, box, polygon or star with a width is drawn as its outline; lines and rings
    /// always are, two units wide when this is 0.
    double Width = 0;
    /// The arc that a ring covers, in degrees anticlockwise from the right; its ends are round.
    double From = 0;
    double To = 360;
    /// How far inside its edge a part fades in from nothing to its full colour, in icon units: a glow, a haze, a soft
    /// shadow. 0 keeps the edge sharp.
    double Softness = 0;
    /// The colour at the icon's foot; with an end colour, it fades to that at the icon's top.
    Color color = Color::White;
    std::optional<Color> EndColor;
    /// Adds the part again, reflected about the icon's upright middle.
    bool IsMirrored = false;
    /// Lays the part down this many times, each copy moved by `Step` from the one before.
    int Count = 1;
    Vec2 Step;

    void Describe(Fields& fields);

    /// How far the point lies outside the part, in icon units: below 0 inside.
    double DistanceOutside(Vec2 point) const;
    Color ColourAt(Vec2 point) const;
    /// The share of its colour that the part lays down at a point that far outside it, `unitsPerPixel` the pixel's
    /// size: its edge smoothed over a pixel, and faded in over its softness.
    float CoverageAt(double distanceOutside, double unitsPerPixel) const;
};

/// An icon drawn from shapes that content lists, for lists and bays: components, cargo, bay types. It sits beside the
/// `Texture` that the interface loads and paints it the first time it is wanted, so that a whole folder of icons costs
/// only the reading until one is shown. Layers let a family's shape be written once and marked per grade and size.
/// The class is final, so that `Prepare` tells an icon beside a texture by its exact kind.
class IconPicture final : public Component {
public:
    /// Pixels a side when it paints its own texture.
    int Size = 64;
    Color Background = Color::Clear;
    /// A dark edge round all shapes together, so that bright icons keep their outline on every panel and row.
    Color Halo = Color::Clear;
    double HaloWidth = 2;
    /// Pictures painted first, in order, with their own layers.
    std::vector<Ref<IconPicture>> Layers;
    std::vector<IconPart> Parts;

    void Describe(Fields& fields) override;

    /// Every part that the picture paints, its layers' first, bottom to top.
    std::vector<const IconPart*> CollectParts() const;
    /// Resizes the texture to `side` pixels square and paints the icon into it.
    void Paint(Texture& texture, int side) const;

    /// Paints a texture that has an icon beside it and no pixels yet, at the icon's own size. False when it has no
    /// icon, so the texture is what it was.
    static bool Prepare(Texture& texture);

private:
    void collectParts(std::vector<const IconPart*>& parts, int depth) const;
};

} // namespace gatewake
