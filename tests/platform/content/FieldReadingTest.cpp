/*
 * Loads short YAML texts and checks that each value arrives in its field with the right type, and
 * that names of colours and layers are resolved through Resources. Most tests build an object with
 * LoadYaml and read its ContentProbe through probeOf, while the theme test mounts its own
 * Colors.yaml and asks Resources directly.
 */
#include "ContentProbes.h"
#include "support/TestSupport.h"

#include "platform/content/Resources.h"

namespace gatewake {

namespace {

// The text must define a ContentProbe, as the result is used unchecked. Callers go on using the
// reference after the temporary Ref from LoadYaml has gone, so they count on the object living on
// without it.
ContentProbe& probeOf(const Ref<GameObject>& object) {
    return *object->GetComponent<ContentProbe>();
}

} // namespace

TEST(FieldReading, SetsEveryKindOfValue) {
    MountContent();
    ContentProbe& probe = probeOf(LoadYaml(R"(
ContentProbe:
  Flag: true
  Count: -4
  Speed: 2.5
  Distance: 1e6
  Title: "Heron"
  Size: [3, 4]
  Offset: 2
  Turn: [0, 90, 0]
  Area: [1, 2, 30, 40]
  Founded: 2236-04-01 13:05
  OwnLayer: UI
  Mask: [UI, Planet]
  Mode: Combat
  Carries: [Cargo, Shields]
  Steps: [1, 2, 3]
  Pair: [0.5, 1.5]
  Stock: {Ore: 5, Food: 2}
  Limit: 7
  Range: {Min: 2, Max: 3}
  Ranges: [{Min: 1}, {Max: 9}]
)"));
    EXPECT_TRUE(probe.Flag);
    EXPECT_EQ(probe.Count, -4);
    EXPECT_EQ(probe.Speed, 2.5f);
    EXPECT_EQ(probe.Distance, 1e6);
    EXPECT_EQ(probe.Title, "Heron");
    EXPECT_EQ(probe.Size, Vec2(3, 4));
    // A single number fills all three parts.
    EXPECT_EQ(probe.Offset, Vec3(2, 2, 2));
    // Turns are written in degrees, and 90 about the second axis takes forward to right. The
    // tolerance allows for rounding in the rotation.
    EXPECT_THAT(probe.Turn * Vec3::Forward, IsNear(Vec3::Right, 1e-9));
    EXPECT_EQ(probe.Area, (Rect{1, 2, 30, 40}));
    EXPECT_EQ(probe.Founded, DateTime(2236, 4, 1, 13, 5));
    EXPECT_EQ(probe.OwnLayer, Resources::FindLayer("UI"));
    EXPECT_EQ(probe.Mask, LayerMask::Of(*Resources::FindLayer("UI")) | LayerMask::Of(*Resources::FindLayer("Planet")));
    EXPECT_EQ(probe.Mode, ProbeMode::Combat);
    EXPECT_EQ(probe.Carries, ProbeFlags::Cargo | ProbeFlags::Shields);
    EXPECT_THAT(probe.Steps, testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(probe.Pair, testing::ElementsAre(0.5f, 1.5f));
    ASSERT_EQ(probe.Stock.Count(), 2);
    // The map keeps the order of the file: Ore comes first although Food sorts before it.
    EXPECT_EQ(probe.Stock.begin()->first, "Ore");
    EXPECT_EQ(probe.Stock.GetOr("Food"), 2);
    EXPECT_EQ(probe.Limit, 7);
    EXPECT_EQ(probe.Range.Max, 3);
    ASSERT_EQ(probe.Ranges.size(), 2u);
    // This range leaves Max at its default of 1, equal to Min, which the check still allows.
    EXPECT_EQ(probe.Ranges[0].Min, 1);
    EXPECT_EQ(probe.Ranges[1].Max, 9);
    // Fields that the file leaves out keep their defaults.
    EXPECT_EQ(probeOf(LoadYaml("ContentProbe:")).Count, 3);
}

TEST(FieldReading, ReadsEachFormOfColour) {
    MountContent();
    // Two extra digits after the colour give the opacity: E0 is 224 of 255. A list may hold three
    // or four numbers, or a colour's name followed by an opacity.
    const struct {
        std::string written;
        Color expected;
    } cases[] = {
        {R"("#4CC9F0")", Color::FromRgb(0x4CC9F0)},
        {R"("#0B1220E0")", Color::FromRgb(0x0B1220, 224 / 255.f)},
        {"[1, 0.5, 0]", {1, 0.5f, 0, 1}},
        {"[1, 0.5, 0, 0.25]", {1, 0.5f, 0, 0.25f}},
        {"accent", Color::FromRgb(0x4CC9F0)},
        {"selection", Color::FromRgb(0x4CC9F0)},
        {"[panel, 0.5]", Color::FromRgb(0x0B1220, 0.5f)},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(probeOf(LoadYaml("ContentProbe: {Tint: " + written + "}")).Tint, expected) << written;
}

TEST(FieldReading, ReadsALayerMaskAsAllOrOneName) {
    MountContent();
    EXPECT_EQ(probeOf(LoadYaml("ContentProbe: {Mask: All}")).Mask, LayerMask::All);
    EXPECT_EQ(probeOf(LoadYaml("ContentProbe: {Mask: Default}")).Mask, LayerMask::Of(Layer::Default));
    EXPECT_EQ(Resources::FindLayer("Default"), Layer::Default);
    // Case counts, so "ui" does not find UI, and an unknown name gives an empty result, not an
    // error.
    EXPECT_EQ(Resources::FindLayer("ui"), std::nullopt);
}

TEST(FieldReading, ReadsTheThemeOfTheInterface) {
    Resources::MountText("Colors.yaml", R"(
panel: "#0B1220E0"
raised: "#16223a"
row: raised
selection: row
warning: "#FFC857"
)");
    EXPECT_EQ(Resources::FindColor("panel"), Color::FromRgb(0x0B1220, 224 / 255.f));
    EXPECT_EQ(Resources::FindColor("raised"), Color::FromRgb(0x16223A));
    EXPECT_EQ(Resources::FindColor("row"), Color::FromRgb(0x16223A)) << "named by one above";
    EXPECT_EQ(Resources::FindColor("selection"), Color::FromRgb(0x16223A)) << "named through two";
    EXPECT_EQ(Resources::FindColor("warning"), Color::FromRgb(0xFFC857));
    EXPECT_EQ(Resources::FindColor("Warning"), std::nullopt);
    // Other tests use a colour of this name, but this Colors.yaml does not define it, so it must
    // not be found.
    EXPECT_EQ(Resources::FindColor("accent"), std::nullopt);
}

} // namespace gatewake
