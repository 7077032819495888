/*
 * Paints icon recipes into textures and reads the pixels back to check them. Recipes come either
 * from the mounted content, which is judged by how much of the square it covers, or from YAML
 * written in the test, where single pixels are probed at places worked out from the recipe. The
 * YAML goes through a loader that throws on a faulty recipe, so those faults show before anything
 * is painted. Tests that use the game's icons mount the content first.
 */
#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The icon folders of the interface, and the sizes it draws them at: list rows, bays and detail panels.
const std::vector<std::string> IconFolders{"Textures/UI/ComponentIcons", "Textures/UI/CargoIcons",
                                           "Textures/UI/ComponentBayTypeIcons", "Textures/UI/Defaults"};
constexpr int InterfaceSizes[]{32, 48, 64};

/// The share of pixels that something covers.
double coveredShare(const Texture& texture) {
    int covered = 0;
    // A pixel counts once its alpha passes one half, so a smoothed edge adds only the pixels that
    // are mostly solid. The texture must already be painted, since a width of 0 would divide by
    // zero.
    for (int y = 0; y < texture.GetHeight(); ++y)
        for (int x = 0; x < texture.GetWidth(); ++x)
            covered += texture.GetPixel(x, y).a > 0.5f ? 1 : 0;
    // The cast comes before the division; whole numbers would give 0 for anything short of a full
    // square. At 32 pixels a side, 256 covered pixels give 0.25.
    return static_cast<double>(covered) / (texture.GetWidth() * texture.GetHeight());
}

Ref<IconPicture> iconOf(const std::string& yaml) {
    return LoadYaml(yaml)->GetComponent<IconPicture>();
}

/// Edges are smoothed, so a pixel half a unit inside one is not quite solid.
testing::AssertionResult isAbout(const Color& actual, const Color& expected) {
    // The largest difference of the four channels decides, so one wrong channel is enough to fail.
    // Red, green and blue count even where alpha is zero.
    const float apart = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (apart < 0.05f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "[" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                       << "] is not [" << expected.r << ", " << expected.g << ", " << expected.b << ", "
                                       << expected.a << "]";
}

/// Painted at 64 pixels, so that one pixel is one icon unit.
Ref<Texture> paint(const IconPicture& icon) {
    const Ref<Texture> texture = Resources::Create<Texture>("Painted");
    icon.Paint(*texture, 64);
    return texture;
}

} // namespace

TEST(IconPicture, EveryIconOfTheCatalogueFillsPartOfItsSquareAtEverySizeTheInterfaceUses) {
    MountContent();
    int icons = 0;
    for (const std::string& folder : IconFolders) {
        for (const Ref<IconPicture>& icon : Resources::LoadAll<IconPicture>(folder)) {
            ++icons;
            for (const int side : InterfaceSizes) {
                const Ref<Texture> texture = Resources::Create<Texture>("Painted");
                icon->Paint(*texture, side);
                ASSERT_EQ(texture->GetWidth(), side);
                // Neither a blank nor a filled square: a shape that reads on the panel.
                const double share = coveredShare(*texture);
                // At 32 pixels a side the square has 1024 pixels, so an icon passes with 103 to
                // 870 of them covered.
                EXPECT_GT(share, 0.1) << icon->GetObjectName() << " at " << side;
                EXPECT_LT(share, 0.85) << icon->GetObjectName() << " at " << side;
            }
        }
    }
    // Without this the test would pass with no icons at all, as the loops would have nothing to
    // check. The total is taken over all the folders together.
    EXPECT_GT(icons, 120);
}

TEST(IconPicture, PaintsItsTextureOnceAtItsOwnSizeAndLeavesAPlainTextureAlone) {
    MountContent();
    const Ref<Texture> icon = Resources::Load<Texture>("Textures/UI/ComponentIcons/PulseLaserS1");
    ASSERT_TRUE(icon);
    // Loading does not paint: the texture has no size until Prepare is called on it.
    EXPECT_EQ(icon->GetWidth(), 0);
    EXPECT_TRUE(IconPicture::Prepare(*icon));
    EXPECT_EQ(icon->GetWidth(), 64);
    const std::uint32_t version = icon->GetVersion();
    EXPECT_TRUE(IconPicture::Prepare(*icon));
    // An unchanged version shows that the second call found the work done and left the pixels as
    // they were, though it still returns true.
    EXPECT_EQ(icon->GetVersion(), version);

    // This texture has no recipe behind it, so Prepare reports false and does not give it a size.
    const Ref<Texture> plain = Resources::Create<Texture>("Plain");
    EXPECT_FALSE(IconPicture::Prepare(*plain));
    EXPECT_EQ(plain->GetWidth(), 0);
}

TEST(IconPicture, DrawsEachShapeWhereItsRecipeSaysInIconUnitsFromTheLowerLeft) {
    // The shapes stand apart, so that each probe below can meet only the one it is meant for.
    const Ref<IconPicture> icon = iconOf(R"(
IconPicture:
  Parts:
    - {Shape: Circle, Position: [10, 10], Radius: 6, Color: "#FF0000"}
    - {Shape: Ring, Position: [32, 32], Radius: 12, Width: 2, Color: "#00FF00"}
    - {Shape: Box, Position: [54, 54], Size: [8, 4], Color: "#0000FF"}
    - {Shape: Polygon, Position: [0, 0], Points: [[40, 4], [60, 4], [50, 20]], Color: "#FFFFFF"}
    - {Shape: Line, Position: [0, 0], Points: [[4, 40], [4, 60]], Width: 3, Color: "#FFFF00"}
    - {Shape: Star, Position: [20, 52], Radius: 8, InnerRadius: 2, Spikes: 4, Color: "#00FFFF"}
)");
    ASSERT_TRUE(icon);
    const Ref<Texture> texture = paint(*icon);
    struct Case {
        int x, y;
        Color expected;
    };
    // Each shape has a probe on it and one off it. The box is 4 high around y 54 and ends at 56,
    // so 58 is clear; the triangle's left slope has reached x 48.75 at y 18, so 42 is clear; the
    // line reaches 1.5 to either side of x 4, so 8 is clear.
    const std::vector<Case> cases{
        {10, 10, Color::FromRgb(0xFF0000)},
        {10, 20, Color::Clear}, // the circle, above it
        {44, 32, Color::FromRgb(0x00FF00)},
        {32, 32, Color::Clear}, // the ring, its empty middle
        {56, 54, Color::FromRgb(0x0000FF)},
        {54, 58, Color::Clear}, // the box, above its height
        {50, 8, Color::White},
        {42, 18, Color::Clear}, // the triangle, beside its slope
        {4, 50, Color::FromRgb(0xFFFF00)},
        {8, 50, Color::Clear}, // the line, beyond its width
        {20, 55, Color::FromRgb(0x00FFFF)},
        {25, 57, Color::Clear}, // a star's point, between two points
    };
    for (const Case& c : cases)
        EXPECT_TRUE(isAbout(texture->GetPixel(c.x, c.y), c.expected)) << c.x << ", " << c.y;
}

TEST(IconPicture, RepeatsMirrorsTurnsAndFadesParts) {
    const Ref<Texture> texture = paint(*iconOf(R"(
IconPicture:
  Parts:
    - {Shape: Box, Position: [8, 8], Size: [4, 4], Color: "#FF0000", Count: 3, Step: [0, 10], IsMirrored: true}
    - {Shape: Box, Position: [32, 40], Size: [20, 2], Rotation: 90, Color: "#000000", EndColor: "#FFFFFF"}
    - {Shape: Ring, Position: [32, 12], Radius: 6, Width: 2, From: 0, To: 180, Color: "#00FF00"}
)"));
    // Three copies, 10 apart, stand at y 8, 18 and 28, so this is the last of them. The mirrored
    // one is centred on 64 - 8 = 56 and covers x 54 to 58. A fourth copy would stand at y 38,
    // which must stay clear.
    EXPECT_EQ(texture->GetPixel(8, 28), Color::FromRgb(0xFF0000));
    EXPECT_EQ(texture->GetPixel(55, 28), Color::FromRgb(0xFF0000));
    EXPECT_EQ(texture->GetPixel(8, 38), Color::Clear);
    // Turned upright, the bar runs from y 30 to 50 and fades with height.
    EXPECT_EQ(texture->GetPixel(40, 40), Color::Clear);
    // Black at the lower end and white at the upper, so red grows with height. Comparing two
    // pixels tests the direction without fixing the shades between.
    EXPECT_LT(texture->GetPixel(32, 32).r, texture->GetPixel(32, 48).r);
    // Only the upper half of the ring.
    EXPECT_TRUE(isAbout(texture->GetPixel(32, 18), Color::FromRgb(0x00FF00)));
    // The ring's lowest point, 6 below its centre at y 12. The arc from 0 to 180 passes over the
    // top, so y 18 is painted and this is not.
    EXPECT_EQ(texture->GetPixel(32, 6), Color::Clear);
}

// A glow: solid at its middle, fading without a step to nothing at its edge.
TEST(IconPicture, ASoftPartFadesInFromItsEdgeOverItsSoftness) {
    const Ref<Texture> texture =
        paint(*iconOf(R"(IconPicture: {Parts: [{Shape: Circle, Radius: 20, Softness: 16, Color: "#FFFFFF"}]})"));
    float previous = 0;
    // The circle's left edge is at 32 - 20 = 12, and 16 units of softness end at 28, so the walk
    // covers the whole fade. Spread evenly, it would rise by about 0.06 a pixel, far below the
    // step allowed.
    for (int x = 12; x <= 28; ++x) {
        const float alpha = texture->GetPixel(x, 32).a;
        EXPECT_GE(alpha, previous) << x;
        EXPECT_LT(alpha - previous, 0.25f) << "a step at " << x;
        previous = alpha;
    }
    EXPECT_EQ(texture->GetPixel(32, 32).a, 1);
    // An even fade would already reach 1/16, about 0.06, one unit inside the edge, so this limit
    // asks for a gentler start.
    EXPECT_LT(texture->GetPixel(13, 32).a, 0.05f);
}

TEST(IconPicture, PaintsItsLayersBeneathItsOwnPartsWithOneHaloRoundThemAll) {
    // Mounted before the recipe that names it is loaded; the layer's path leaves out the file
    // ending.
    Resources::MountText("Test/Below.yaml", R"(IconPicture: {Parts: [{Shape: Circle, Radius: 10, Color: "#FF0000"}]})");
    const Ref<Texture> texture = paint(*iconOf(R"(
IconPicture:
  Halo: "#000000"
  HaloWidth: 3
  Layers: [/Test/Below]
  Parts: [{Shape: Circle, Radius: 4, Color: "#0000FF"}]
)"));
    EXPECT_EQ(texture->GetPixel(32, 32), Color::FromRgb(0x0000FF));
    EXPECT_EQ(texture->GetPixel(32, 39), Color::FromRgb(0xFF0000));
    // Heights above the centre at y 32 tell the layers apart: 7 is beyond the blue circle but
    // within the red one of radius 10, 11 falls in the halo that reaches to 13, and 15 is past
    // everything.
    EXPECT_EQ(texture->GetPixel(32, 43), Color::Black);
    EXPECT_EQ(texture->GetPixel(32, 47), Color::Clear);
}

TEST(IconPicture, RefusesARecipeThatCannotBeDrawn) {
    struct Case {
        std::string part;
        std::string fault;
    };
    // Each part has a single fault, and the text beside it is the piece of the message that must
    // name it.
    const std::vector<Case> cases{
        {"{Shape: Polygon, Points: [[0, 0], [1, 1]]}", "a polygon needs three points"},
        {"{Shape: Line}", "a line one"},
        {"{Shape: Star, Spikes: 1}", "2 to 32 spikes"},
        {"{Count: 0}", "Count runs from 1 to 16"},
        {"{Width: -1}", "must not be negative"},
        {"{Softness: -1}", "must not be negative"},
    };
    for (const Case& c : cases) {
        const std::string yaml = "IconPicture: {Parts: [" + c.part + "]}";
        // The load alone must throw, with no call to Paint. Matching a piece of the message leaves
        // the words around it free to change.
        EXPECT_THAT([&] { LoadYaml(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.fault)))
            << c.part;
    }
}

} // namespace gatewake
