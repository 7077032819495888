#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/Theme.h"

namespace gatewake {

class Texture;

/// A tinted rectangle, a rounded panel of the theme, or a picture. A button on the same object tints it by its state.
class Image : public Graphic {
public:
    enum class Shape { Rectangle, Rounded };

    Color color = Theme::Panel;
    Shape shape = Shape::Rectangle;
    /// A one-pixel edge in this colour; none while it is fully transparent.
    Color Outline = Color::Clear;
    float CornerRadius = Theme::CornerRadius;
    Ref<Texture> texture;
    /// The part of the texture shown, in 0..1 from its bottom left.
    Rect Uv{0, 0, 1, 1};
    bool MirrorX = false;
    bool MirrorY = false;

    void Describe(Fields& fields) override;
    std::optional<Color> GetOwnColor() const override { return color; }
    void SetOwnColor(const Color& value) override { color = value; }
    void Draw(const Paint& paint) override;

private:
    Color getStateColor(const Color& base) const;
};

} // namespace gatewake
