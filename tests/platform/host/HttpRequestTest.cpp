/*
 * Runs HttpRequest against a server on this machine and checks that each transfer ends as expected
 * without holding up its caller. A request is made from an address and limits and then polled
 * until its state is no longer Running, after which its text or error is read. pollToTheEnd plays
 * the frame loop and records the slowest single poll. The replies come from documents(), which the
 * tests share.
 */
#include "platform/host/HttpRequest.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace gatewake {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Document = R"({"Articles": []})";
/// Longer than any poll may take: the frame loop polls once a frame.
constexpr double LongestPollSeconds = 0.05;

// What a request had to show when polling stopped. A state still at Running means that the time
// ran out, and it matches neither ending that the tests expect.
struct Outcome {
    HttpRequest::State state;
    std::string text;
    std::string error;
    double longestPoll = 0;
};

/// Polls as the frame loop would, a frame at a time, until the request ends or a generous time has passed.
Outcome pollToTheEnd(HttpRequest& request) {
    Outcome outcome{HttpRequest::State::Running, {}, {}, 0};
    // A request that hangs then fails its test instead of stalling the whole run.
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (outcome.state == HttpRequest::State::Running && Clock::now() < giveUp) {
        const Clock::time_point before = Clock::now();
        outcome.state = request.Poll();
        // Only Poll is timed, not the sleep, and the worst call counts, since a mean would hide
        // one long frame.
        outcome.longestPoll =
            std::max(outcome.longestPoll, std::chrono::duration<double>(Clock::now() - before).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    outcome.text = request.GetText();
    outcome.error = request.GetError();
    return outcome;
}

std::map<std::string, LoopbackHttpServer::Reply> documents() {
    // 600 KiB lies well beyond the 256 KiB that the size cases allow. The reply with a stated
    // length can be refused before its bytes arrive, the other one cannot.
    return {
        {"/news.json", {Document}},
        {"/slow.json", {Document, 0.2}},
        {"/huge.json", {std::string(std::size_t{600} * 1024, ' ')}},
        // Without a stated length, the download is cut off at the bound as the bytes come.
        {"/unbounded.json", {std::string(std::size_t{600} * 1024, ' '), 0, false}},
    };
}

TEST(HttpRequest, FetchesADocumentWithinItsBoundsAndFailsEveryOtherWayWithoutBlockingAFrame) {
    const LoopbackHttpServer server(documents());
    // The first bound is in bytes, the second in seconds.
    const HttpRequest::Limits limits{std::size_t{256} * 1024, 1.0};
    const struct {
        const char* path;
        HttpRequest::State state;
        const char* why;
    } cases[] = {
        {"/news.json", HttpRequest::State::Done, "a document is read whole"},
        {"/slow.json", HttpRequest::State::Failed, "a server slower than the time bound"},
        {"/huge.json", HttpRequest::State::Failed, "a document larger than the size bound"},
        {"/unbounded.json", HttpRequest::State::Failed, "a document of no stated length beyond the size bound"},
        {"/missing.json", HttpRequest::State::Failed, "a document the server does not have"},
    };
    for (const auto& [path, state, why] : cases) {
        HttpRequest request(server.Url(path), limits);
        const Outcome outcome = pollToTheEnd(request);
        EXPECT_EQ(outcome.state, state) << why;
        EXPECT_LT(outcome.longestPoll, LongestPollSeconds) << why;
        if (state == HttpRequest::State::Done) {
            EXPECT_EQ(outcome.text, Document) << why;
            EXPECT_TRUE(outcome.error.empty()) << why;
        } else {
            // A failed request gives no text at all, so a part that had already arrived cannot be
            // taken for a document.
            EXPECT_TRUE(outcome.text.empty()) << why;
            EXPECT_FALSE(outcome.error.empty()) << why;
        }
    }
}

TEST(HttpRequest, ReadsAFileAddressAndRefusesAddressesItDoesNotSpeak) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "gatewake-http-request-test.json";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // request reads it.
    std::ofstream(file) << Document;
    HttpRequest fromFile("file://" + file.string(), {});
    EXPECT_EQ(pollToTheEnd(fromFile).text, Document);
    std::filesystem::remove(file);

    // Three ways to fail: no address, a scheme that is not spoken and a file that does not exist.
    for (const char* url : {"", "gopher://127.0.0.1/news", "file:///no/such/news.json"}) {
        HttpRequest request(url, {});
        EXPECT_EQ(pollToTheEnd(request).state, HttpRequest::State::Failed) << url;
    }
}

TEST(HttpRequest, EndsATransferUnderWayWithTheObject) {
    const LoopbackHttpServer server(documents());
    const Clock::time_point before = Clock::now();
    {
        // The inner block destroys the request while its transfer is still running.
        HttpRequest request(server.Url("/slow.json"), {});
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_EQ(request.Poll(), HttpRequest::State::Running);
    }
    // The time covers the destructor, which must break off the transfer rather than wait for its
    // end. The server still exists here, so its own shutdown is not counted.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - before).count(), 1.0);
}

} // namespace
} // namespace gatewake
