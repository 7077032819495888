#include "TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// The file that `LoadYaml` reads its text as, and that errors name.
constexpr std::string_view YamlFileName = "Test.yaml";

std::filesystem::path testContentFolder() {
    return GATEWAKE_TEST_CONTENT_FOLDER;
}

} // namespace

Ref<GameObject> LoadYaml(std::string text) {
    Resources::MountText(YamlFileName, std::move(text));
    return Resources::Load("Test");
}

Ref<GameObject> SpawnYaml(std::string text) {
    return Instantiate(LoadYaml(std::move(text)));
}

void MountContent() {
    ASSERT_TRUE(Resources::Mount(Resources::GetDefaultFolder()));
}

void MountTestContent(std::string_view folder) {
    ASSERT_TRUE(Resources::Mount(testContentFolder() / folder)) << folder;
}

} // namespace gatewake
