#include "support/TestSupport.h"

#include "game/engine/core/ContentArtCheck.h"

#include <string>
#include <vector>

namespace gatewake {

TEST(ContentArtCheck, NamesEachDefinitionThatWouldShowOrPlayABlank) {
    MountContent();
    MountTestContent("ArtChecks");
    EXPECT_THAT(CheckContentArt(),
                testing::UnorderedElementsAre(
                    "Unmodelled: the in-sector template ArtUnmodelled has no model", "Silent: no hull-hit sound",
                    "Silent: no engine sound", "Formless: no in-sector template named ArtMissing",
                    "Unnamed: no in-sector template", "Ghost: no thumbnail named GhostPicture",
                    "Quiet: no firing sound", "QuietGun: no firing sound", "Unpictured: no icon named Unpictured",
                    "Renamed: no icon named Nowhere", "Ore: no icon", "MissileAmmoS: no icon", "Mining: no bay icon"));
}

} // namespace gatewake
