#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace gatewake {

/// One GET of an address (http, https or file), carried a step further at each `Poll` so that the frame loop never
/// waits on the network. It is bounded in bytes and in time, and whatever is still under way ends with the object.
class HttpRequest {
public:
    enum class State { Running, Done, Failed };

    struct Limits {
        /// A longer response fails rather than being kept.
        std::size_t MaxBytes = 1 << 20;
        /// From the start of the request to its last byte.
        double TimeoutSeconds = 15;
    };

    /// Starts at once; an address it cannot even start on fails at the first `Poll`.
    HttpRequest(std::string_view url, Limits limits);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Moves the transfer on without blocking and says where it stands.
    State Poll();
    State GetState() const;
    bool IsDone() const { return GetState() != State::Running; }
    /// The response's body once it is done; empty otherwise.
    const std::string& GetText() const;
    /// Why it failed, in one line; empty otherwise.
    const std::string& GetError() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

} // namespace gatewake
