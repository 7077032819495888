/*
 * Checks that copying a texture into another takes over its size as four-byte pixels, raises the
 * version and leaves the source untouched.
 */
#include "support/TestSupport.h"

#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace gatewake {
namespace {

TEST(Texture, ACopyIsItsOwnRgbaImageOfTheSourceToBeSentAgain) {
    Texture& mask = *GameObject::Create("Mask")->AddComponent<Texture>();
    mask.Resize(3, 2, Texture::Format::Alpha8);
    mask.SetPixel(2, 1, Color::White.WithAlpha(0.6f));
    Texture& copy = *GameObject::Create("Copy")->AddComponent<Texture>();
    copy.Resize(8, 8);
    // Read after the resize, which may count as a change itself, so that a difference later can
    // come from the copy alone.
    const std::uint32_t sent = copy.GetVersion();

    copy.CopyFrom(mask);
    EXPECT_EQ(copy.GetFormat(), Texture::Format::Rgba8);
    EXPECT_EQ(copy.GetSize(), Vec2(3, 2));
    EXPECT_NE(copy.GetVersion(), sent) << "the new pixels must reach the GPU";
    // Rows follow each other at four bytes a pixel: (2, 1) is pixel 5, its alpha byte 23.
    EXPECT_EQ(copy.GetPixels()[(1 * 3 + 2) * 4 + 3], Color::ChannelToByte(0.6f));
    EXPECT_EQ(copy.GetPixel(2, 1).r, 1.f) << "a mask copies as white";
    EXPECT_EQ(copy.GetPixel(0, 0).a, 0.f);

    // Writing the copy leaves the source as it was.
    Texture& picture = *GameObject::Create("Picture")->AddComponent<Texture>();
    picture.Resize(2, 2);
    picture.SetPixel(1, 0, Color::Red);
    copy.CopyFrom(picture);
    copy.SetPixel(1, 0, Color::Clear);
    EXPECT_EQ(picture.GetPixel(1, 0), Color::Red);
    EXPECT_EQ(copy.GetPixels().size(), 16u);
}

} // namespace
} // namespace gatewake
