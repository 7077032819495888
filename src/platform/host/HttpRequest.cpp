/*
 * Carries one libcurl transfer forward in small steps through the multi interface. The constructor
 * configures the transfer and attaches it; each `Poll` lets curl do what it can now, which feeds
 * `write`, and then `finish` turns curl's closing message into Done or Failed. Once the state has
 * left Running, `Poll` no longer touches curl.
 */
#include "platform/host/HttpRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace gatewake {

namespace {

/// Redirects may lead only to the network, never from an address outside to a file of the machine.
constexpr const char* AllowedProtocols = "http,https,file";
constexpr const char* AllowedRedirectProtocols = "http,https";
constexpr long MaxRedirects = 5;

void initialiseCurlOnce() {
    static std::once_flag once;
    // Requests first made on several threads at once wait here until the one global set-up is
    // complete.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct HttpRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    Limits limits;
    State state = State::Running;
    std::string body;
    std::string error;
    bool tooLarge = false;

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is freed. The null checks
        // cover a `start` that got only one of them.
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
    }

    void fail(std::string why) {
        state = State::Failed;
        error = std::move(why);
        body.clear();
    }

    /// Stops the transfer once the body would pass the bound, whatever the server said its length was.
    static size_t write(char* data, size_t size, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // A body of exactly `MaxBytes` still passes. Returning fewer bytes than were offered makes
        // curl abort with a write error, and `tooLarge` lets `finish` name the real cause.
        if (transfer.body.size() + bytes > transfer.limits.MaxBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    // May return false with handles already made; the destructor frees them.
    bool start(std::string_view url) {
        multi = curl_multi_init();
        easy = curl_easy_init();
        if (!multi || !easy)
            return false;
        // A `string_view` need not end in a null, which curl expects. Curl copies the text, so
        // this local may go when the function returns.
        const std::string address(url);
        const auto timeout = static_cast<long>(limits.TimeoutSeconds * 1000);
        bool set = curl_easy_setopt(easy, CURLOPT_URL, address.c_str()) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedRedirectProtocols) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects) == CURLE_OK;
        // Turns HTTP statuses of 400 and above into a failed result, so an error page is not taken
        // for the response.
        set = set && curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout) == CURLE_OK;
        // Refuses early when the server announces too great a length; `write` catches bodies whose
        // length was not announced.
        set = set &&
              curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.MaxBytes)) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        set = set && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write) == CURLE_OK;
        // Curl keeps this pointer for the whole transfer, so the `Transfer` must stay at one
        // address, as it does behind the `unique_ptr`.
        set = set && curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
        return set && curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    void poll() {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            fail("the transfer could not go on");
            return;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued))
            if (message->msg == CURLMSG_DONE)
                finish(message->data.result);
    }

    void finish(CURLcode result) {
        // Tested before the general case, because a body cut off by `write` also arrives here as
        // an error code, with a less helpful text.
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            fail("the response is larger than " + std::to_string(limits.MaxBytes) + " bytes");
        else if (result != CURLE_OK)
            fail(curl_easy_strerror(result));
        else
            state = State::Done;
    }
};

HttpRequest::HttpRequest(std::string_view url, Limits limits) : transfer(std::make_unique<Transfer>()) {
    initialiseCurlOnce();
    // Must come before `start`, which reads the limits into curl's options.
    transfer->limits = limits;
    // A failed start sets Failed right here, so `IsDone` is already true before the first `Poll`.
    if (!transfer->start(url))
        transfer->fail("the request could not be started");
}

// Defined here because `unique_ptr` needs the complete `Transfer` to delete it, and the header
// only declares it.
HttpRequest::~HttpRequest() = default;

HttpRequest::State HttpRequest::Poll() {
    if (transfer->state == State::Running)
        transfer->poll();
    return transfer->state;
}

HttpRequest::State HttpRequest::GetState() const {
    return transfer->state;
}

const std::string& HttpRequest::GetText() const {
    // Gives callers something lasting to refer to while there is no finished body.
    static const std::string none;
    return transfer->state == State::Done ? transfer->body : none;
}

const std::string& HttpRequest::GetError() const {
    return transfer->error;
}

} // namespace gatewake
