/*
 * Checks how mounted content is looked up: single resources by path, whole folders, raw text files
 * and scenes. Most tests mount the "Library" fixture first and then ask Resources or Scenes for
 * paths inside it, so the expected names and counts describe that fixture. Some tests mount
 * further text on top to see how later mounts behave. The last test is a disabled timing run that
 * builds its own YAML and calls the parser directly.
 */
#include "ContentProbes.h"
#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <chrono>

namespace gatewake {

namespace {

std::vector<std::string> namesOf(const std::vector<Ref<GameObject>>& objects) {
    std::vector<std::string> names;
    names.reserve(objects.size());
    for (const Ref<GameObject>& object : objects)
        names.push_back(object->GetName());
    return names;
}

} // namespace

TEST(Resources, LoadsByPathOnlyAmongTheMountedFiles) {
    MountTestContent("Library");
    const Ref<ContentProbe> alpha = Resources::Load<ContentProbe>("Parts/Alpha");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->Count, 1);
    // Without a type argument Load gives the template object itself; with one it gives that
    // object's component. Both calls must therefore lead to the same object.
    EXPECT_EQ(Resources::Load("Parts/Alpha"), &alpha->GetGameObject());
    // Paths are case-sensitive, carry no extension and no leading slash, and are not normalised:
    // "../Library/Parts/Alpha" stays unknown although Parts/Alpha exists.
    for (const std::string_view outside : {"parts/alpha", "Parts/Alpha.yaml", "/Parts/Alpha", "../Library/Parts/Alpha",
                                           "Parts/../Other", "/etc/passwd", ""})
        EXPECT_FALSE(Resources::Load(outside)) << outside;
    // A template that code has destroyed is made again.
    DestroyImmediate(Resources::Load("Parts/Beta"));
    EXPECT_TRUE(Resources::Load("Parts/Beta"));
    // A later mount hides a file of the same path.
    Resources::MountText("Parts/Alpha.yaml", "ContentProbe: {Count: 9}");
    EXPECT_EQ(Resources::Load<ContentProbe>("Parts/Alpha")->Count, 9);
}

TEST(Resources, LoadsAFolderInOrderOfPathThenEntryWithoutAbstractOnes) {
    MountTestContent("Library");
    // Zed comes before Amp, so entries keep their own order and are not sorted by name.
    EXPECT_THAT(namesOf(Resources::LoadAll("Parts")), testing::ElementsAre("Alpha", "Beta", "Gamma", "Zed", "Amp"));
    EXPECT_THAT(namesOf(Resources::LoadAll("Parts/Kits")), testing::ElementsAre("Zed", "Amp"));
    // The type argument filters: two of the five objects listed above carry a ContentProbe.
    EXPECT_EQ(Resources::LoadAll<ContentProbe>("Parts").size(), 2u);
    // A folder has to match by its whole name; "Part" is merely a prefix of "Parts".
    EXPECT_TRUE(Resources::LoadAll("Part").empty());
}

TEST(Resources, ReadsTextFilesByteForByte) {
    MountTestContent("Library");
    EXPECT_EQ(Resources::LoadText("Names/First"), "Ada\nBo\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Names/First")->Text, "Ada\nBo\n");
    // Parts/Alpha exists, but as an object template and not as a text file, so there is no text to
    // give.
    EXPECT_EQ(Resources::LoadText("Parts/Alpha"), std::nullopt);
    Resources::MountText("Names/Last.txt", "Ng\n");
    EXPECT_EQ(Resources::LoadText("Names/Last"), "Ng\n");
}

TEST(Resources, GivesScenesByTheirFileName) {
    MountTestContent("Library");
    const auto load = Scenes::Load("Title");
    // The load finishes while frames run, so isDone and root are read after one frame.
    RunFrames(1);
    ASSERT_TRUE(load->isDone);
    ASSERT_TRUE(load->root);
    EXPECT_FALSE(load->root->IsTemplate());
    EXPECT_EQ(load->root->GetComponent<ContentProbe>()->Title, "Title screen");
}

// A measurement, not a check: run it on a release build with --gtest_also_run_disabled_tests.
TEST(Resources, DISABLED_MeasureParsingAMegabyte) {
    std::string text;
    // The shift binds tighter than the comparison, so entries are added until the text holds at
    // least 1048576 bytes.
    for (int i = 0; text.size() < 1 << 20; ++i)
        text += Format("- name: Entry{0}\n  ContentProbe: {{Count: {0}, Offset: [1, 2.5, -3], Title: \"Entry {0}\"}}\n"
                       "  children: [{{name: Nose, at: [0, 1, 6]}}]\n",
                       i);
    const auto start = std::chrono::steady_clock::now();
    const DataNode tree = Yaml::Parse(text, std::make_shared<const std::string>("Big.yaml"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double megabytes = static_cast<double>(text.size()) / (1 << 20);
    // Uses the parsed tree and shows that the time covers a full parse of the list.
    EXPECT_GT(tree.items.size(), 1000u);
    std::printf("%.1f ms a megabyte\n", 1000 * seconds / megabytes);
}

} // namespace gatewake
