/*
 * Checks that faulty content is refused with a ContentError that tells where the fault is, that a
 * fault in one file does not stop others from being checked or loaded, and that an abstract
 * template may be incomplete while a file built on it may not. The first test is a table: each row
 * mounts the other files it needs, passes its own text to LoadYaml and compares the start of the
 * message. The components that the texts name are those of ContentProbes.h.
 */
#include "ContentProbes.h"
#include "support/TestSupport.h"

#include "platform/content/Resources.h"

namespace gatewake {

namespace {

/// A file that must fail to load, and how.
struct BrokenCase {
    // Shown with a failure to tell which row it was, and no part of the check itself.
    std::string_view kind;
    // Passed to LoadYaml, and named Test.yaml in the errors.
    std::string yaml;
    /// The start of the error: file, line and message.
    std::string expected;
    /// Other files that the case needs, as name and text.
    std::vector<std::pair<std::string, std::string>> others = {};
};

} // namespace

// Every kind of broken content gives one error that names the file, the line and, where there is one, the nearest
// valid name.
TEST(BrokenContent, NamesTheFileTheLineAndTheNearestName) {
    // The rows that misspell a layer or a colour need the real names in place, because the
    // suggestion has to come from them.
    MountContent();
    const BrokenCase cases[] = {
        {"unknown component", "name: X\nContentProb: {}",
         "Test.yaml:2: Unknown component 'ContentProb'. Did you mean 'ContentProbe'?"},
        {"unknown field", "ContentProbe:\n  Cont: 2",
         "Test.yaml:2: ContentProbe has no field 'Cont'. Did you mean 'Count'?"},
        {"unknown field of a record", "ContentProbe:\n  Range: {Mn: 2}",
         "Test.yaml:2: ProbeRange has no field 'Mn'. Did you mean 'Min'?"},
        {"unknown object key", "\nchildern: []", "Test.yaml:2: Unknown key 'childern'. Did you mean 'children'?"},
        {"unknown enumeration value", "ContentProbe:\n  Mode: Combta",
         "Test.yaml:2: Unknown value 'Combta'. Did you mean 'Combat'?"},
        {"unknown flag", "ContentProbe:\n  Carries: [Cargo,\n    Sheilds]",
         "Test.yaml:3: Unknown value 'Sheilds'. Did you mean 'Shields'?"},
        {"unknown reference", "children: [{name: Hull}]\nContentProbe: {Target: Hul}",
         "Test.yaml:2: There is no object 'Hul' in this file. Did you mean 'Hull'?"},
        {"unknown resource",
         "ContentProbe: {Target: /Ships/Heorn}",
         "Test.yaml:1: Unknown resource 'Ships/Heorn'. Did you mean 'Ships/Heron'?",
         {{"Ships/Heron.yaml", "{}"}}},
        {"unknown child of a resource",
         "ContentProbe: {Target: /Ships/Heron/Nose}",
         "Test.yaml:1: 'Ships/Heron' has no child 'Nose'.",
         {{"Ships/Heron.yaml", "{}"}}},
        {"reference without the component", "children: [{name: Hull}]\nContentProbe: {Peer: Hull}",
         "Test.yaml:2: 'Hull' has no ContentProbe."},
        {"required reference missing", "\nContentLink: {}", "Test.yaml:2: ContentLink.To must be set."},
        {"unknown layer", "layer: Backgrund", "Test.yaml:1: Unknown layer 'Backgrund'. Did you mean 'Background'?"},
        {"unknown colour", "ContentProbe: {Tint: acent}",
         "Test.yaml:1: Unknown colour 'acent'. Did you mean 'accent'?"},
        {"bad colour", "ContentProbe: {Tint: \"#12345\"}", "Test.yaml:1: '#12345' is not a colour"},
        {"unknown operation", "ContentProbe: {OnClick: ContentProbe.Pong}",
         "Test.yaml:1: ContentProbe has no operation 'Pong'. Did you mean 'Ping'?"},
        {"unknown operation target", "ContentProbe: {OnClick: Menu.Ping}",
         "Test.yaml:1: There is no object 'Menu' in this file."},
        {"operation without a dot", "ContentProbe: {OnClick: Ping}",
         "Test.yaml:1: 'Ping' is not written as Class.Operation"},
        {"repeated key", "ContentProbe:\n  Count: 1\n  Count: 2", "Test.yaml:3: The key 'Count' is repeated."},
        {"cycle of bases",
         "base: A",
         "B.yaml:1: The bases make a cycle: A -> B -> A.",
         {{"A.yaml", "base: B"}, {"B.yaml", "base: A"}}},
        {"a base of itself", "base: Test", "Test.yaml:1: The bases make a cycle: Test -> Test."},
        {"unknown base",
         "\nbase: Templates/Hul",
         "Test.yaml:2: Unknown base 'Templates/Hul'. Did you mean 'Templates/Hull'?",
         {{"Templates/Hull.yaml", "{}"}}},
        {"error inside a base",
         "base: Hull",
         "Hull.yaml:2: ContentProbe has no field 'Speeed'.",
         {{"Hull.yaml", "ContentProbe:\n  Speeed: 1"}}},
        {"unknown parameter", "params: {Caption: OK}\nContentProbe: {Title: $Captoin}",
         "Test.yaml:2: Unknown parameter '$Captoin'. Did you mean 'Caption'?"},
        {"unknown parameter given",
         "base: Button\nwith: {Captoin: Go}",
         "Test.yaml:2: The base has no parameter 'Captoin'. Did you mean 'Caption'?",
         {{"Button.yaml", "params: {Caption: OK}"}}},
        {"nothing to remove",
         "base: Hull\nContentAsset: remove",
         "Test.yaml:2: There is no ContentAsset in the base to remove.",
         {{"Hull.yaml", "{}"}}},
        {"wrong kind of value", "ContentProbe:\n  Count: many", "Test.yaml:2: Expected a whole number, found 'many'."},
        {"not a number", "ContentProbe: {Speed: .nan}", "Test.yaml:1: Expected a number, found '.nan'."},
        {"wrong number of items", "ContentProbe:\n  Offset: [1, 2]",
         "Test.yaml:2: Expected a list of 3 items, found 2."},
        {"a map for a list", "ContentProbe:\n  Steps: {A: 1}", "Test.yaml:2: Expected a list, found a map."},
        {"a failed check", "ContentProbe:\n  Range: {Min: 5, Max: 2}", "Test.yaml:2: Min 5 is above Max 2."},
        {"a number outside its range", "RangedProbe:\n  Mass: 0",
         "Test.yaml:2: RangedProbe.Mass must be above 0, not 0."},
        {"a number of a list outside its range", "RangedProbe:\n  Weights: [1,\n    -2]",
         "Test.yaml:3: RangedProbe.Weights must be 0 or more, not -2."},
        {"a minimum above its maximum, given at the maximum", "RangedProbe:\n  MaxCrew: 2\n  MinCrew: 3",
         "Test.yaml:2: MinCrew 3 is above MaxCrew 2."},
        {"a minimum above the maximum that a base gave",
         "base: Crewed\nRangedProbe: {MinCrew: 9}",
         "Crewed.yaml:1: MinCrew 9 is above MaxCrew 4.",
         {{"Crewed.yaml", "RangedProbe: {MaxCrew: 4}"}}},
        {"bad date", "ContentProbe: {Founded: soon}", "Test.yaml:1: 'soon' is not a date"},
        {"child without a name", "children:\n  - {ContentAsset: {}}", "Test.yaml:2: A child needs a name or a base."},
        {"malformed YAML", "ContentProbe: {Count: 1\nname: x", "Test.yaml:"},
        {"alias", "a: &x 1\nb: *x", "Test.yaml:2: Content does not use aliases"},
        {"two documents", "name: x\n---\nname: y", "Test.yaml:2: A content file holds one document."},
        {"nested too deep", "ContentProbe:\n  Steps: " + std::string(100'000, '['),
         "Test.yaml:2: Lists and maps are nested more than"},
        {"too large for a float", "ContentProbe:\n  Speed: 1e39", "Test.yaml:2: '1e39' is too large"},
        {"too large for a colour", "ContentProbe:\n  Tint: [0, 0, -1e300]", "Test.yaml:2: '-1e300' is too large"},
        {"a base that is a table",
         "\nbase: Cargo",
         "Test.yaml:2: 'Cargo' is a table, not a template.",
         {{"Cargo.yaml", "table: [{name: Ore}]"}}},
    };
    // The loop unmounts nothing between rows, and two rows mount Hull.yaml with different texts,
    // so a later text must replace the earlier one of the same name.
    for (const BrokenCase& broken : cases) {
        for (const auto& [name, text] : broken.others)
            Resources::MountText(name, text);
        // A load that returns is the failure here. Neither that nor a wrong message stops the
        // loop, so one run shows all such rows, but an exception of another type is not caught and
        // ends the test.
        try {
            LoadYaml(broken.yaml);
            ADD_FAILURE() << broken.kind << " loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(broken.expected)) << broken.kind;
        }
    }
}

TEST(BrokenContent, IsReportedFileByFileWithoutStoppingAtTheFirst) {
    MountTestContent("Broken");
    const Resources::Report report = Resources::Validate();
    EXPECT_EQ(report.files, 6);
    EXPECT_THAT(report.errors,
                testing::UnorderedElementsAre(testing::StartsWith("Broken/Ships/Bad.yaml:3: "),
                                              testing::StartsWith("Broken/Cargo.yaml:4: "),
                                              testing::StartsWith("Broken/Layers.yaml:2: "),
                                              "Broken/Clash.yaml:0: 'Broken/Clash.txt' has the same path."));
    // A failed template stays failed, with the same error, and leaves no objects behind.
    EXPECT_THROW(Resources::Load("Ships/Bad"), ContentError);
    // These load after the failures above, and Cargo/Fine does so although Cargo.yaml has an error
    // reported against it.
    EXPECT_TRUE(Resources::Load("Ships/Good"));
    EXPECT_TRUE(Resources::Load("Cargo/Fine"));
}

TEST(BrokenContent, AbstractTemplatesNeedNotBeComplete) {
    // Breaks two rules at once: ContentLink.To is required but not set, and a Min of 3 is above
    // the default Max of 1.
    Resources::MountText("Templates/Link.yaml", "abstract: true\nContentLink: {}\nContentProbe: {Range: {Min: 3}}");
    EXPECT_TRUE(Resources::Load("Templates/Link"));
    // A file built on the template is not abstract itself, so what the template left open now
    // counts as an error.
    EXPECT_THROW(LoadYaml("base: Templates/Link"), ContentError);
    // Supplies both missing parts: To is set, and a Max of 4 makes room for the Min of 3.
    EXPECT_TRUE(LoadYaml("base: Templates/Link\nContentLink: {To: .}\nContentProbe: {Range: {Max: 4}}"));
    // It may also name an object that only the files built on it add; a whole file must have it.
    Resources::MountText("Templates/Door.yaml", "abstract: true\nContentLink: {To: Door}\nContentProbe: {Peer: Door}");
    EXPECT_TRUE(Resources::Load("Templates/Door"));
    // The template names Door, but only this file adds it, so the references can be resolved only
    // once the children of the whole object are known.
    const Ref<GameObject> built = LoadYaml("base: Templates/Door\nchildren: [{name: Door, ContentProbe: {}}]");
    EXPECT_EQ(built->GetComponent<ContentLink>()->To, built->Find("Door"));
    EXPECT_EQ(built->GetComponent<ContentProbe>()->Peer, built->Find("Door")->GetComponent<ContentProbe>());
    EXPECT_THROW(LoadYaml("base: Templates/Door"), ContentError);
    // The child is there this time, which is enough for To, but it has no ContentProbe for Peer to
    // refer to.
    EXPECT_THROW(LoadYaml("base: Templates/Door\nchildren: [{name: Door}]"), ContentError);
}

TEST(BrokenContent, NamesAColourOnlyByOneAboveIt) {
    // The colour names itself, and no entry stands above it. The lookup has to end in an error,
    // not go round without end, and it must not return empty as it does for a name that is not in
    // the file.
    Resources::MountText("Colors.yaml", "glow: glow");
    EXPECT_THROW(Resources::FindColor("glow"), ContentError);
}

} // namespace gatewake
