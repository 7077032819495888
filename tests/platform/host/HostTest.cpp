/*
 * Checks what Host takes from its surroundings: the data folder from the XDG_DATA_HOME and HOME
 * variables, and the local time from the system clock. Each ScopedVariable holds its value for one
 * block, so the nesting of the blocks decides what Host sees.
 */
#include "support/TestSupport.h"

#include "ScopedVariable.h"

#include "platform/host/Host.h"

#include <ctime>

namespace gatewake {
namespace {

TEST(HostTest, TheDataFolderFollowsTheUsersDataHome) {
    const ScopedVariable home("HOME", "/home/pilot");
    {
        const ScopedVariable dataHome("XDG_DATA_HOME", "/data/pilot");
        EXPECT_EQ(Host::GetDefaultDataFolder(), "/data/pilot/gatewake");
    }
    // An empty variable counts as an unset one, and both fall back to the folder under HOME.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const ScopedVariable dataHome("XDG_DATA_HOME", unset);
        EXPECT_EQ(Host::GetDefaultDataFolder(), "/home/pilot/.local/share/gatewake");
    }
}

TEST(HostTest, LocalTimeIsTodays) {
    const auto today = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0.
        return std::tuple(local.tm_year + 1900, local.tm_mon + 1, local.tm_wday);
    };
    // Read on both sides, since the day may turn between the two clocks.
    const auto before = today();
    const DateTime::Parts parts = Host::GetLocalTime().GetParts();
    const auto after = today();
    EXPECT_THAT(std::tuple(parts.year, parts.month, parts.weekday), testing::AnyOf(before, after));
}

} // namespace
} // namespace gatewake
