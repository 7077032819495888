/*
 * Runs CheckContentArt on the catalogue twice: once with faulty test definitions mounted beside
 * it, where the exact faults are compared, and once alone, where the list has to be empty.
 */
#include "support/TestSupport.h"

#include "game/engine/core/ContentArtCheck.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace gatewake {

TEST(ContentArtCheck, NamesEachDefinitionThatWouldShowOrPlayABlank) {
    MountContent();
    MountTestContent("ArtChecks");
    // The test content adds these beside the catalogue and drops the icons of the rest, which report too.
    const std::set<std::string> added{"Seen",     "Unmodelled",   "Silent",     "Formless", "Unnamed",
                                      "Ghost",    "Bolt",         "Loud",       "Humming",  "Quiet",
                                      "QuietGun", "Drive",        "Unpictured", "Renamed",  "Borrowed",
                                      "Ore",      "MissileAmmoS", "Food",       "Mining",   "Turret"};
    // Each fault begins with the file and line of the definition, which is left off to compare the rest.
    const std::regex place("^[^ ]+\\.yaml:[0-9]+: ");
    const std::vector<std::string> found = CheckContentArt();
    std::vector<std::string> faults;
    for (const std::string& fault : found) {
        // The form of the place is checked on all faults, including those that the filter below
        // drops.
        EXPECT_TRUE(std::regex_search(fault, place)) << fault;
        const std::string named = std::regex_replace(fault, place, "");
        // The name is the text before the first colon that remains: "Unpictured: no icon named
        // Unpictured" yields "Unpictured".
        if (added.contains(named.substr(0, named.find(':'))))
            faults.push_back(named);
    }
    // Checks one place in full on the unstripped list. Moving that definition within its file
    // changes the 10.
    EXPECT_THAT(found, testing::Contains("ArtChecks/Prefabs/WorldData/ComponentClasses/ArtChecks.yaml:10: Unpictured: "
                                         "no icon named Unpictured"));
    // Names that are in the set but not listed here, such as Seen, Bolt and Loud, must report
    // nothing, since one extra fault fails the match. A definition may report several faults, as
    // Silent does.
    EXPECT_THAT(faults,
                testing::UnorderedElementsAre(
                    "Unmodelled: the in-sector template ArtUnmodelled has no model", "Silent: no hull-hit sound",
                    "Silent: no engine sound", "Formless: no in-sector template named ArtMissing",
                    "Unnamed: no in-sector template", "Ghost: no thumbnail named GhostPicture",
                    "Quiet: no firing sound", "QuietGun: no firing sound", "Unpictured: no icon named Unpictured",
                    "Renamed: no icon named Nowhere", "Ore: no icon", "MissileAmmoS: no icon", "Mining: no bay icon"));
}

TEST(ContentArtCheck, FindsNothingMissingInTheCatalogue) {
    MountContent();
    EXPECT_THAT(CheckContentArt(), testing::IsEmpty());
}

} // namespace gatewake
