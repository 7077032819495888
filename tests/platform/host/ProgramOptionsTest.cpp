/*
 * Feeds command lines to ProgramOptions::Parse and checks the options that come out, or the
 * one-line HostError that a bad one raises. Each test goes through the local Parse, which builds
 * an argument array like the one main receives.
 */
#include "support/TestSupport.h"

#include "platform/host/Program.h"

namespace gatewake {
namespace {

ProgramOptions Parse(std::vector<std::string> arguments, std::vector<std::string_view> ownFlags = {}) {
    // The program's name goes in first, as in main's arguments. It must be there before the
    // pointers are taken, because inserting moves the strings and would leave earlier pointers
    // stale.
    arguments.insert(arguments.begin(), "gatewake");
    std::vector<char*> pointers;
    pointers.reserve(arguments.size());
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    return ProgramOptions::Parse(pointers, ownFlags);
}

TEST(ProgramOptionsTest, ReadsTheSharedOptionsAndPassesTheRestOnInOrder) {
    // The seed is the largest 64-bit value, 2 to the 64th less 1. "--ships" is let through because
    // it is named as the program's own flag, and a lone "-" counts as a plain word.
    const ProgramOptions options = Parse({"--seed", "18446744073709551615", "battle", "--ships", "40", "--size",
                                          "800x600", "--touch", "--data-dir", "/tmp/pilot", "-"},
                                         {"--ships"});
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_TRUE(options.isTouch);
    EXPECT_EQ(options.dataFolder, "/tmp/pilot");
    EXPECT_THAT(options.rest, testing::ElementsAre("battle", "--ships", "40", "-"));
}

TEST(ProgramOptionsTest, DefaultsToADesktopWindowWithoutASeed) {
    const ProgramOptions options = Parse({});
    EXPECT_FALSE(options.seed);
    EXPECT_EQ(options.width, 1280);
    EXPECT_EQ(options.height, 720);
    EXPECT_FALSE(options.isTouch);
    EXPECT_TRUE(options.dataFolder.empty());
}

// "--ships" is refused here because no own flags are passed. The seed of twenty nines is above
// 18446744073709551615, and "0x600" is a width of 0, not a hexadecimal number. A missing value is
// reported by the option's name, a bad one by the value itself.
TEST(ProgramOptionsTest, ABadOptionOrValueIsOneLineThatNamesIt) {
    const struct {
        std::vector<std::string> arguments;
        std::string named;
    } cases[] = {
        {{"--sede", "4"}, "--sede"},
        {{"-x"}, "-x"},
        {{"--ships", "4"}, "--ships"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--seed", "99999999999999999999"}, "99999999999999999999"},
        {{"--size", "800"}, "800"},
        {{"--size", "0x600"}, "0x600"},
        {{"--size", "800x"}, "800x"},
        {{"--size", "800x600x2"}, "800x600x2"},
        {{"--size", "100000x600"}, "100000x600"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--size", "800x600", "--data-dir"}, "--data-dir"},
    };
    for (const auto& [arguments, named] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        try {
            Parse(arguments);
            // Reached only when Parse did not throw. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const HostError& error) {
            const std::string message = error.what();
            EXPECT_THAT(message, testing::HasSubstr(named));
            EXPECT_THAT(message, testing::Not(testing::HasSubstr("\n")));
        }
    }
}

} // namespace
} // namespace gatewake
