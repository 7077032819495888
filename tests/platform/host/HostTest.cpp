#include "support/TestSupport.h"

#include "platform/host/Host.h"

#include <cstdlib>

namespace gatewake {
namespace {

/// Sets an environment variable for the length of a test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name))
            before = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(HostTest, TheDataFolderFollowsTheUsersDataHome) {
    const ScopedVariable home("HOME", "/home/pilot");
    {
        const ScopedVariable dataHome("XDG_DATA_HOME", "/data/pilot");
        EXPECT_EQ(Host::GetDefaultDataFolder(), "/data/pilot/gatewake");
    }
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const ScopedVariable dataHome("XDG_DATA_HOME", unset);
        EXPECT_EQ(Host::GetDefaultDataFolder(), "/home/pilot/.local/share/gatewake");
    }
}

TEST(HostTest, LocalTimeIsTodays) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const DateTime::Parts parts = Host::GetLocalTime().GetParts();
    EXPECT_EQ(parts.year, local.tm_year + 1900);
    EXPECT_EQ(parts.month, local.tm_mon + 1);
    EXPECT_EQ(parts.weekday, local.tm_wday);
}

} // namespace
} // namespace gatewake
