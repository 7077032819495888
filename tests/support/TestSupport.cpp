#include "TestSupport.h"

#include "platform/core/Random.h"
#include "platform/scene/FrameLoop.h"

#include <cmath>
#include <unistd.h>

namespace gatewake {

namespace {

/// A frame count that is a whole number of frames within this is not rounded up to one more.
constexpr double FrameRounding = 1e-9;

std::vector<std::filesystem::path> tempFolders;

void failOnError(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error)
        ADD_FAILURE() << "Unexpected error: " << message;
    else if (level == LogLevel::Warning)
        std::cerr << "warning: " << message << '\n';
}

void resetAll() {
    FrameLoop::Reset();
    Random::Shared().Seed(0);
    Random::Cosmetic().Seed(0);
}

void removeTempFolders() {
    for (const std::filesystem::path& folder : std::exchange(tempFolders, {})) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

/// Gives each test a world of its own, and tears it down while the test can still fail.
class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Log::SetSink(failOnError);
        resetAll();
    }

    // Listeners hear of a test's end in reverse order, so this runs before the result is printed.
    void OnTestEnd(const testing::TestInfo&) override {
        resetAll();
        removeTempFolders();
    }
};

} // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        FrameLoop::RunFrame(TestFrameSeconds);
}

void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / TestFrameSeconds - FrameRounding)));
}

bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (double elapsed = 0; !condition(); elapsed += TestFrameSeconds) {
        if (elapsed >= maxSeconds)
            return false;
        RunFrames(1);
    }
    return true;
}

std::filesystem::path MakeTempFolder() {
    static int made = 0;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("gatewake-test-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    tempFolders.push_back(folder);
    return folder;
}

ExpectedError::ExpectedError(std::string expected) : ExpectedError(std::move(expected), true) {}

ExpectedError::ExpectedError(std::string expected, bool logged) : text(std::move(expected)), isLogged(logged) {
    outerSink = Log::SetSink([this](LogLevel level, const std::string& message) {
        if (isLogged && level == LogLevel::Error && message.find(text) != std::string::npos)
            wasLogged = true;
        else if (outerSink)
            outerSink(level, message);
    });
}

ExpectedError::~ExpectedError() {
    Log::SetSink(std::move(outerSink));
    if (isLogged && !wasLogged)
        ADD_FAILURE() << "Expected an error that contains \"" << text << "\"";
}

} // namespace gatewake

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new gatewake::FreshWorld);
    return RUN_ALL_TESTS();
}
