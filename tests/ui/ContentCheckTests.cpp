/*
 * Lays small YAML and text files over the game's own content and checks that the content check
 * reports the fault they carry, at the right file and line. Each row of the table becomes one
 * test: the content is mounted first, the row's files are mounted after it, and the combined
 * result is checked in two passes. A row with an expected text needs an error that starts with it,
 * and a row without one needs a report with no errors at all.
 */
#include "support/TestSupport.h"

#include "game/engine/core/ContentCheck.h"
#include "platform/content/Resources.h"

#include <string>
#include <utility>
#include <vector>

namespace gatewake {

namespace {

/// The game's content with a few files added or replaced, and the fault that the content check must find in them.
struct BrokenTree {
    // Also gives the test its name, once everything but letters and digits is dropped.
    std::string_view what;
    std::vector<std::pair<std::string, std::string>> files;
    /// The start of one error: file, line and what is wrong. Empty when the files hold no fault.
    std::string expected;
};

/// Everything that `gatewake-sim content` reports.
std::vector<std::string> checkContent() {
    // The check of loaded content runs only when the files themselves give no errors. A fault
    // found by the first pass therefore hides whatever the second would say, so a row should not
    // mix faults of both passes.
    std::vector<std::string> errors = Resources::Validate().errors;
    if (errors.empty())
        errors = CheckLoadedContent();
    return errors;
}

class ContentCheck : public testing::TestWithParam<BrokenTree> {};

} // namespace

// Each fault that the game would meet while it runs is found before it starts, at the file and line that hold it.
// Here beside the other checks of the whole content, which names components of every floor.
TEST_P(ContentCheck, FindsTheFaultAtItsFileAndLine) {
    MountContent();
    // The row's files go in after the game's content, because a row such as Names/FirstNames.txt
    // replaces a file of the game instead of adding one.
    for (const auto& [name, text] : GetParam().files)
        Resources::MountText(name, text);
    const std::vector<std::string> errors = checkContent();
    // The empty case needs its own branch: any string starts with an empty one, so the other
    // matcher would ask for at least one error. With a fault, further errors beside the expected
    // one are allowed, and so is more text after it.
    if (GetParam().expected.empty())
        EXPECT_THAT(errors, testing::IsEmpty());
    else
        EXPECT_THAT(errors, testing::Contains(testing::StartsWith(GetParam().expected)));
}

const BrokenTree brokenTrees[] = {
    {"a unit class id used twice",
     {{"Prefabs/WorldData/UnitClasses/Twin.yaml",
       "table:\n  - name: Twin\n    UnitClassDisplayData: {ActiveUnitClassName: Wren}\n"
       "    UnitClass: {DisplayData: ., UniqueID: 3, className: Twin, UnitType: Ship}\n"}},
     "Prefabs/WorldData/UnitClasses/Twin.yaml:4: Twin: UniqueID 3 is also the id of Wren"},
    {"a dialog profile id used twice",
     {{"Prefabs/WorldData/DialogProfiles/Zealot.yaml", "DialogProfile:\n  UniqueId: 3\n"}},
     "Prefabs/WorldData/DialogProfiles/Zealot.yaml:2: Zealot: UniqueId 3 is also the id of Military"},
    {"a sector whose scene is not there",
     {{"Prefabs/WorldData/WorldScenes/Nowhere.yaml", "Sector:\n  UniqueId: 99\n  ActiveSceneResourceName: NoScene\n"}},
     "Prefabs/WorldData/WorldScenes/Nowhere.yaml:3: ActiveSceneResourceName 'NoScene' names no sector scene."},
    {"a name of an unknown country",
     {{"Names/FirstNames.txt", "Anna,ENG,F\r\nMarco,XYZ,M\r\n"}},
     "Names/FirstNames.txt:2: Unknown country 'XYZ'"},
    {"a name without its sex",
     {{"Names/FirstNames.txt", "Anna,ENG,F\r\nMarco,ITA\r\n"}},
     "Names/FirstNames.txt:2: A name needs 3 fields split by commas, and this line has 2."},
    {"name lists saved with bare line feeds",
     {{"Names/FirstNames.txt", "Anna,ENG,F\nMarco,ITA,M\nLucia,ESP,F\nHans,GER,M\nMia,GER,F\nLuis,ESP,M\n"
                               "Gina,ITA,F\nTom,ENG,M\n"},
      {"Names/LastNames.txt", "Smith,ENG\nRossi,ITA\nGarcia,ESP\nWeber,GER\n"}},
     ""},
    {"a mass of 0",
     {{"Faults/Mass.yaml", "abstract: true\nUnitClass:\n  Mass: 0\n"}},
     "Faults/Mass.yaml:3: UnitClass.Mass must be above 0, not 0."},
    {"a hull of no points",
     {{"Faults/Hull.yaml", "abstract: true\nUnitClass: {maxHealth: -5}\n"}},
     "Faults/Hull.yaml:2: UnitClass.maxHealth must be above 0, not -5."},
    {"a hold of negative size",
     {{"Faults/Hold.yaml", "abstract: true\nUnitComponentHolder: {CargoCapacity: -1}\n"}},
     "Faults/Hold.yaml:2: UnitComponentHolder.CargoCapacity must be 0 or more, not -1."},
    {"a negative count of stations",
     {{"Faults/Seed.yaml", "abstract: true\nWorldSeedSettings: {InitialStationPopulation: -3}\n"}},
     "Faults/Seed.yaml:2: WorldSeedSettings.InitialStationPopulation must be 0 or more, not -3."},
    {"a chance above 1",
     {{"Faults/Chance.yaml", "abstract: true\nCharacterNameSettings: {ProbabilityOfMale: 1.5}\n"}},
     "Faults/Chance.yaml:2: CharacterNameSettings.ProbabilityOfMale must be from 0 to 1, not 1.5."},
    {"a weight below 0 in a list",
     {{"Faults/Weights.yaml", "abstract: true\nAsteroidClass:\n  CargoSpawnProbabilityWeights: [1,\n    -2]\n"}},
     "Faults/Weights.yaml:4: AsteroidClass.CargoSpawnProbabilityWeights must be 0 or more, not -2."},
    {"a minimum above its maximum",
     {{"Faults/Counts.yaml", "ComponentType:\n  MinCount: 3\n  MaxCount: 1\n"}},
     "Faults/Counts.yaml:3: MinCount 3 is above MaxCount 1."},
    {"a ship cap beyond any frame",
     {{"Faults/Cap.yaml", "abstract: true\nGameSettings: {AIShipCapPerScene: 1000000000}\n"}},
     "Faults/Cap.yaml:2: GameSettings.AIShipCapPerScene must be from 0 to 1000, not 1000000000."},
};

INSTANTIATE_TEST_SUITE_P(BrokenTrees, ContentCheck, testing::ValuesIn(brokenTrees),
                         [](const testing::TestParamInfo<BrokenTree>& info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // needs the names to differ, so "a mass of 0" becomes "amassof0". Two
                             // rows must not differ by spaces or punctuation alone.
                             std::string name;
                             for (const char c : info.param.what)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace gatewake
