/*
 * Checks GetName as a count in base 26 whose leading A is dropped: 52 is 2 * 26 + 0 and gives CA,
 * while 700 wraps to 24 and gives Y.
 */
#include "support/TestSupport.h"

#include "game/worldgen/StationPostscriptGenerator.h"

#include <set>
#include <string>
#include <utility>

namespace gatewake {

TEST(StationPostscriptGenerator, CountsInLettersFromAToZzAndStartsAgainAfter676) {
    for (const auto& [index, expected] : {std::pair{0, "A"},
                                          {25, "Z"},
                                          {26, "BA"},
                                          {27, "BB"},
                                          {51, "BZ"},
                                          {52, "CA"},
                                          {675, "ZZ"},
                                          {676, "A"},
                                          {700, "Y"}})
        EXPECT_EQ(StationPostscriptGenerator::GetName(index), expected) << index;

    std::set<std::string> postscripts;
    // 676 is 26 * 26, one full round; a repeated postscript would leave the set smaller than that.
    for (int index = 0; index < 676; ++index)
        postscripts.insert(StationPostscriptGenerator::GetName(index));
    EXPECT_EQ(postscripts.size(), 676u);
}

} // namespace gatewake
