#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace gatewake {

/// A small HTTP server on the loopback address for the tests of downloads: it answers each path it is given with a
/// document, and every other path with 404. It starts in its constructor and stops in its destructor.
class LoopbackHttpServer {
public:
    struct Reply {
        std::string body;
        /// Between one byte and the next, to play a slow server.
        double secondsPerByte = 0;
        /// Without a length the body ends when the connection does, so that only its bytes tell how long it is.
        bool statesLength = true;
    };

    explicit LoopbackHttpServer(std::map<std::string, Reply> replies);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// Such as http://127.0.0.1:40123/news.json for "/news.json".
    std::string Url(const std::string& path) const;

private:
    void serve();
    void answer(int connection);

    std::map<std::string, Reply> replies;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

} // namespace gatewake
