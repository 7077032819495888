/*
 * Tests the splitting of part lists and the making of sector names from them. Small lists written
 * in the tests replace the content files, so every possible name can be described by a pattern.
 * makeNamer hands the texts to a component that reads them on waking, while read calls the
 * splitter directly. Names are drawn at random, so shares are checked over many draws and within a
 * margin.
 */
#include "support/TestSupport.h"

#include "game/worldgen/SectorNamer.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace gatewake {

namespace {

constexpr int draws = 4000;

// No text gives a null asset, as for a missing file, while an empty string gives an asset with
// nothing in it. The tests need both cases.
Ref<TextAsset> textAsset(const std::optional<std::string>& text) {
    if (!text)
        return nullptr;
    const Ref<TextAsset> asset = Resources::Create<TextAsset>("Parts");
    asset->Text = *text;
    return asset;
}

/// A namer read on waking from these texts; none stands for a missing file.
Ref<SectorNamer> makeNamer(const std::optional<std::string>& firstParts, const std::optional<std::string>& lastParts,
                           const std::optional<std::string>& prefixes) {
    const Ref<GameObject> object = GameObject::Create("SectorNamer");
    // Waking has to wait until the three files are assigned, because the lists are read at that
    // moment.
    object->SetActive(false);
    const Ref<SectorNamer> namer = object->AddComponent<SectorNamer>();
    namer->FirstPartsFile = textAsset(firstParts);
    namer->LastPartsFile = textAsset(lastParts);
    namer->PrefixesFile = textAsset(prefixes);
    object->SetActive(true);
    return namer;
}

std::vector<std::string> read(std::string text) {
    TextAsset asset;
    asset.Text = std::move(text);
    return SectorNamer::ReadNames(asset);
}

} // namespace

TEST(SectorNamer, EitherLineEndSeparatesPartsWhichAreKeptExactlyAsWritten) {
    // The blank line is dropped, but the space in front of Dor stays part of the name.
    EXPECT_EQ(read("Vel\r\n\r\n Dor a\r\nKes"), (std::vector<std::string>{"Vel", " Dor a", "Kes"}));
    // A file saved with bare line feeds gives the same parts, not one part holding them all.
    EXPECT_EQ(read("Vel\nDor\n"), (std::vector<std::string>{"Vel", "Dor"}));
    // A carriage return counts as part of a line end only before a line feed, so the last one
    // stays on Kes.
    EXPECT_EQ(read("Vel\r\nDor\nKes\r"), (std::vector<std::string>{"Vel", "Dor", "Kes\r"}));
    EXPECT_EQ(read("\r\n\r\n\n"), std::vector<std::string>{});
}

TEST(SectorNamer, LongNamesArePlainPrefixedOrNumberedWithThreeDigitsInTheGivenShares) {
    // A fixed seed makes the shares below come out the same on each run.
    Random::Shared().Seed(7);
    const Ref<SectorNamer> namer = makeNamer("Vel\r\nKor\r\n", "ara\r\nis\r\n", "Outer\r\nNew\r\n");
    const std::regex plain("(Vel|Kor)(ara|is)");
    const std::regex prefixed("(Outer|New) (Vel|Kor)(ara|is)");
    const std::regex numbered("(Vel|Kor)(ara|is) ([0-9]{3})");
    int prefixedCount = 0;
    int numberedCount = 0;
    std::set<int> numbers;
    for (int i = 0; i < draws; ++i) {
        const std::string name = namer->GenerateLongName();
        std::smatch match;
        if (std::regex_match(name, match, numbered)) {
            ++numberedCount;
            numbers.insert(std::stoi(match[3]));
            continue;
        }
        if (std::regex_match(name, prefixed)) {
            ++prefixedCount;
            continue;
        }
        EXPECT_TRUE(std::regex_match(name, plain)) << name;
    }
    // Of 4000 draws about 400 should be prefixed, give or take 120, and about 180 numbered, give
    // or take 80.
    EXPECT_NEAR(prefixedCount, draws * 0.1, draws * 0.03);
    EXPECT_NEAR(numberedCount, draws * 0.045, draws * 0.02);
    // Has to stop the test when the set is empty, as the next two lines dereference its ends.
    ASSERT_FALSE(numbers.empty());
    EXPECT_GE(*numbers.begin(), 100);
    EXPECT_LE(*numbers.rbegin(), 971);
}

TEST(SectorNamer, AMissingOrEmptyListLeavesTheNameToTheOtherParts) {
    // The last parts are missing and the prefixes empty, so both ways of having no list are
    // covered at once.
    const Ref<SectorNamer> firstOnly = makeNamer("Vel", std::nullopt, "");
    EXPECT_EQ(firstOnly->GenerateShortName(), "Vel");
    const Ref<SectorNamer> lastOnly = makeNamer(std::nullopt, "ara", std::nullopt);
    EXPECT_EQ(lastOnly->GenerateShortName(), "ara");
    // With no prefixes a prefixed name is the short name behind a space.
    for (int i = 0; i < 200; ++i) {
        const std::string name = firstOnly->GenerateLongName();
        EXPECT_TRUE(name == "Vel" || name == " Vel" || std::regex_match(name, std::regex("Vel [0-9]{3}"))) << name;
    }
}

TEST(SectorNamer, TriesAgainUntilANameIsFarEnoughFromTheExistingOnes) {
    const Ref<SectorNamer> namer = makeNamer("Vel\r\nKor", "ara", std::nullopt);
    // Velara and Velora differ in one letter, which tolerance 1 counts as a match and tolerance 0
    // does not.
    EXPECT_TRUE(SectorNamer::MatchesExisting("Velara", {"Orion", "Velora"}, 1));
    EXPECT_FALSE(SectorNamer::MatchesExisting("Velara", {"Orion", "Velora"}, 0));
    EXPECT_FALSE(SectorNamer::MatchesExisting("Velara", {}, 3));

    // Numbered names are within four edits of their short name, so tolerance 4 against both forbids everything.
    for (int i = 0; i < 50; ++i) {
        // Velara itself and the form with a leading space, one edit away, are refused. Korara is
        // three edits away and a numbered Velara four, so both may be returned.
        const std::optional<std::string> name = namer->TryGenerateName({"Velara"}, 1, 20);
        ASSERT_TRUE(name);
        EXPECT_FALSE(SectorNamer::MatchesExisting(*name, {"Velara"}, 1)) << *name;
    }
    EXPECT_FALSE(namer->TryGenerateName({"Velara", "Korara"}, 4, 20));
    // With no tries allowed the answer is no name.
    EXPECT_FALSE(namer->TryGenerateName({"Velara", "Korara"}, 4, 0));
}

} // namespace gatewake
