/*
 * Checks how shapes are gathered into runs, each with one texture and one clip, and how textures
 * store their pixels. A batch appends vertices as shapes come, while its index list is grouped by
 * run, so a later shape may be drawn with an earlier run. That is allowed only where no shape
 * drawn in between is near it, since the picture would change otherwise.
 */
#include "support/TestSupport.h"

#include "platform/render/FlatBatch.h"
#include "platform/render/Texture.h"

namespace gatewake {

TEST(FlatBatch, StartsARunWhenTextureOrClipChanges) {
    Texture glyphs;
    glyphs.Resize(4, 4, Texture::Format::Alpha8);
    FlatBatch batch;
    batch.AddQuad({0, 0, 10, 10}, Color::Red);
    // The same texture and clip as the quad before, so both share the first run: two quads of 6
    // indices make its 12.
    batch.AddQuad({10, 0, 10, 10}, Color::Green);
    batch.AddQuad({0, 10, 5, 5}, Color::White, &glyphs);
    batch.PushClip({0, 0, 100, 50});
    batch.PushClip({50, 20, 100, 100});
    batch.AddQuad({60, 30, 5, 5}, Color::White, &glyphs);
    batch.PopClip();
    batch.AddQuad({0, 0, 1, 1}, Color::White, &glyphs);
    batch.PopClip();
    // One pop more than there were pushes, which leaves the batch without a clip.
    batch.PopClip();
    // This quad has the texture and lack of clip of the second run, but lies on the clipped quad
    // just before it, so it must start a fifth run to stay on top.
    batch.AddQuad({0, 0, 1, 1}, Color::White, &glyphs);

    const auto runs = batch.GetRuns();
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].indexCount, 12);
    EXPECT_EQ(runs[0].texture, nullptr);
    EXPECT_EQ(runs[1].texture, &glyphs);
    EXPECT_FALSE(runs[1].clip);
    // A clip within a clip is their overlap.
    EXPECT_EQ(runs[2].clip, Rect(50, 20, 50, 30));
    EXPECT_EQ(runs[3].clip, Rect(0, 0, 100, 50));
    EXPECT_FALSE(runs[4].clip);
    int next = 0;
    for (const FlatBatch::Run& run : runs) {
        // Runs follow one another in the index list without gaps or overlaps, and together cover
        // all of it.
        EXPECT_EQ(run.firstIndex, next);
        next += run.indexCount;
    }
    EXPECT_EQ(next, static_cast<int>(batch.GetIndices().size()));
}

// Panels and their labels side by side are drawn in a run for each picture; a shape over one of another picture
// drawn since stays after it.
TEST(FlatBatch, AShapeJoinsAnEarlierRunOfItsPictureOnlyWhenNothingSinceNearsIt) {
    Texture glyphs;
    glyphs.Resize(4, 4, Texture::Format::Alpha8);
    FlatBatch batch;
    batch.AddQuad({0, 0, 50, 20}, Color::Grey);
    batch.AddQuad({5, 5, 10, 10}, Color::White, &glyphs);
    batch.AddQuad({100, 0, 50, 20}, Color::Grey);
    batch.AddQuad({105, 5, 10, 10}, Color::White, &glyphs);
    ASSERT_EQ(batch.GetRuns().size(), 2u);
    EXPECT_EQ(batch.GetRuns()[0].indexCount, 12);
    EXPECT_EQ(batch.GetRuns()[1].indexCount, 12);

    // Over the first label, and within a pixel of the second: after the labels, in a new plain run.
    batch.AddQuad({8, 8, 4, 4}, Color::Red);
    // The second label ends at x = 115, half a unit short of this quad, which counts as near.
    batch.AddQuad({115.5, 5, 3, 3}, Color::Red);
    // Clipped, another run; then, far from the clipped one, the newest plain run takes a quad again.
    batch.PushClip({0, 0, 300, 300});
    batch.AddQuad({200, 200, 5, 5}, Color::Grey);
    batch.PopClip();
    batch.AddQuad({200, 100, 5, 5}, Color::Grey);
    const auto runs = batch.GetRuns();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].indexCount, 12);
    EXPECT_EQ(runs[2].texture, nullptr);
    EXPECT_EQ(runs[2].indexCount, 18);
    EXPECT_TRUE(runs[3].clip);
    const auto indices = batch.GetIndices();
    ASSERT_EQ(indices.size(), 48u);
    // The quads are in the runs in the order they were added: the panels first, then the labels, then the red ones.
    EXPECT_EQ(indices[runs[0].firstIndex + 6], 8u);
    EXPECT_EQ(indices[runs[1].firstIndex], 4u);
    EXPECT_EQ(indices[runs[2].firstIndex], 16u);
    EXPECT_EQ(indices[runs[2].firstIndex + 6], 20u);
    // The last quad was the eighth added, so it starts at vertex 28, after the clipped quad's 24
    // to 27.
    EXPECT_EQ(indices[runs[2].firstIndex + 12], 28u);

    batch.Clear();
    EXPECT_TRUE(batch.GetRuns().empty());
    EXPECT_TRUE(batch.GetIndices().empty());
}

TEST(FlatBatch, QuadCornersGoFromTheBottomLeft) {
    FlatBatch batch;
    batch.AddQuad({10, 20, 30, 40}, Color::FromRgb(0x336699, 0.5f), nullptr, {0.25, 0.5, 0.5, 0.5});
    const auto vertices = batch.GetVertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].x, 10);
    EXPECT_EQ(vertices[0].y, 20);
    EXPECT_EQ(vertices[2].x, 40);
    EXPECT_EQ(vertices[2].y, 60);
    EXPECT_EQ(vertices[2].u, 0.75f);
    EXPECT_EQ(vertices[2].v, 1.f);
    // Red is in the lowest byte and alpha in the highest, so 0x336699 comes out with its bytes
    // reversed, under an alpha of 0x80.
    EXPECT_EQ(vertices[0].rgba, 0x80996633u);
}

TEST(FlatBatch, RefusesAnIndexPastItsVertices) {
    FlatBatch batch;
    const FlatBatch::Vertex vertices[3]{};
    const std::uint16_t indices[] = {0, 1, 3};
    EXPECT_THROW(batch.AddTriangles(vertices, indices), std::out_of_range);
    EXPECT_TRUE(batch.GetIndices().empty());
}

TEST(FlatBatch, AllAreListedByOrderAndThenByAge) {
    FlatBatch first, second, third;
    first.order = 2;
    third.order = -1;
    const std::vector<FlatBatch*> all = FlatBatch::GetAll();
    // Only places relative to each other are compared, so other batches in the list do not matter.
    const auto place = [&](const FlatBatch& batch) { return std::ranges::find(all, &batch) - all.begin(); };
    EXPECT_LT(place(third), place(second));
    EXPECT_LT(place(second), place(first));
}

TEST(Texture, PixelsRunFromTheBottomRowUp) {
    Texture texture;
    texture.Resize(3, 2);
    texture.SetPixel(1, 0, Color::Red);
    texture.SetPixel(2, 1, Color::Blue.WithAlpha(0.5f));
    // Past the right edge. Without a range check this would land on pixel (0, 1), as rows are 3
    // pixels long.
    texture.SetPixel(3, 0, Color::Green);
    texture.SetPixel(-1, 0, Color::Green);
    const auto pixels = texture.GetPixels();
    EXPECT_EQ(pixels[4], 255);
    // Pixel (2, 1) comes after a full row of 3 and two more, at 4 bytes each; its blue is the
    // third byte.
    EXPECT_EQ(pixels[(3 + 2) * 4 + 2], 255);
    EXPECT_EQ(pixels[(3 + 2) * 4 + 3], 128);
    // The red pixel's red and alpha and the blue pixel's blue are the three full bytes, which
    // shows that neither green write left a trace.
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 255), 3);
    EXPECT_EQ(texture.GetPixel(1, 0), Color::Red);
    EXPECT_EQ(texture.GetPixel(5, 5), Color::Clear);

    const std::uint32_t version = texture.GetVersion();
    texture.Apply();
    EXPECT_GT(texture.GetVersion(), version);
    texture.Resize(2, 2, Texture::Format::Alpha8);
    EXPECT_EQ(texture.GetPixels().size(), 4u);
    texture.SetPixel(0, 1, Color::White.WithAlpha(0.25f));
    // One byte a pixel here, so (0, 1) is byte 2, and a quarter of 255 rounds to 64.
    EXPECT_EQ(texture.GetPixels()[2], 64);
    EXPECT_NEAR(texture.GetPixel(0, 1).a, 0.25f, 0.01f);
}

} // namespace gatewake
