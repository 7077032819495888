#include "WidgetFixture.h"

#include "platform/render/FlatBatch.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/widgets/Image.h"

namespace gatewake {
namespace {

using ImageTest = WidgetTest;

// Content gives images pictures that are painted from shapes; an image that only a scene sets up has no code of its
// own to paint them, so drawing it must, or it shows a blank block.
TEST_F(ImageTest, PaintsAPictureOfShapesWhenItIsFirstDrawn) {
    const Ref<GameObject> picture = LoadYaml(R"(
Texture: {}
IconPicture: {Size: 32, Parts: [{Shape: Circle, Position: [32, 32], Radius: 20}]}
)");
    const Ref<Texture> texture = picture->GetComponent<Texture>();
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->GetWidth(), 0);

    MakeCanvas();
    const Ref<Image> image = AddTo<Image>(Add(root, "Picture", Point(0.5, 0.5), {64, 64}));
    image->texture = texture;
    Show();

    EXPECT_EQ(texture->GetWidth(), 32);
    EXPECT_GT(texture->GetPixel(16, 16).a, 0.9f);
    EXPECT_LT(texture->GetPixel(0, 0).a, 0.1f);
}

// A screen fades in and out through the group on its canvas's own object, so that group must reach what it draws.
TEST_F(ImageTest, AGroupOnTheCanvasFadesWhatItDraws) {
    MakeCanvas();
    const Ref<CanvasGroup> group = root->AddComponent<CanvasGroup>();
    const Ref<Image> image = AddTo<Image>(Add(root, "Panel", Point(0.5, 0.5), {64, 64}));
    image->color = Color::White;
    const auto alphas = [&] {
        std::vector<int> seen;
        for (const FlatBatch::Vertex& vertex : root->GetComponent<Canvas>()->GetBatch()->GetVertices())
            seen.push_back(static_cast<int>(vertex.rgba >> 24));
        return seen;
    };
    for (const auto& [alpha, drawn] : {std::pair{0.0f, 0}, {0.5f, 128}, {1.0f, 255}}) {
        group->Alpha = alpha;
        Show();
        const std::vector<int> seen = alphas();
        EXPECT_TRUE(drawn == 0 || !seen.empty());
        for (const int value : seen)
            EXPECT_NEAR(value, drawn, 1) << "at a group alpha of " << alpha;
    }
}

} // namespace
} // namespace gatewake
