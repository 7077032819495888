/*
 * Answers HTTP requests with prepared replies from one background thread, one connection at a
 * time. The constructor listens and learns its port before it starts the thread, so a client can
 * use the URL as soon as the constructor returns. The thread waits in short polls, reads the path
 * of a request, answers and closes the connection. Both threads share the atomic stop flag; the
 * replies, the socket and the port are set before the thread starts and are just read while it
 * runs.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace gatewake {

namespace {

/// How often the server looks whether it should stop while it waits.
constexpr int PollMilliseconds = 20;

bool sendAll(int connection, const char* data, std::size_t size) {
    while (size > 0) {
        // `send` may take fewer bytes than offered, hence the loop. Without MSG_NOSIGNAL, a client
        // that has hung up would end the whole test process with SIGPIPE.
        const ssize_t sent = ::send(connection, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

/// The path of the request's first line, such as "/news.json".
std::string requestedPath(int connection) {
    std::string request;
    char buffer[1024];
    // A request may arrive in pieces, so this reads up to the blank line that ends its headers, or
    // until it holds 16 KiB.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < std::size_t{16} * 1024) {
        const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(received));
    }
    const std::size_t start = request.find(' ');
    // For "GET /news.json HTTP/1.1" the spaces are at 3 and 14, which gives the 10 characters from
    // 4 on. If the first space is missing, `end` is npos as well and the path is empty.
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    return end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Reply> replies) : replies(std::move(replies)) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so that tests running side by side do not collide;
    // `getsockname` then tells which it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the loopback server could not listen");
    port = ntohs(address.sin_port);
    thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The flag comes before the join, which would otherwise wait for ever, and the socket is
    // closed after it, because the thread polls it until it ends.
    stopping = true;
    thread.join();
    ::close(listener);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackHttpServer::serve() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // A timeout and an error both lead back to the check of `stopping`, so an idle server
        // notices the stop within about 20 ms.
        if (::poll(&waiting, 1, PollMilliseconds) <= 0)
            continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        answer(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::answer(int connection) {
    const auto found = replies.find(requestedPath(connection));
    if (found == replies.end()) {
        const std::string missing = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        sendAll(connection, missing.data(), missing.size());
        return;
    }
    const Reply& reply = found->second;
    const std::string length =
        reply.statesLength ? "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" : std::string();
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + length + "Connection: close\r\n\r\n";
    if (!sendAll(connection, head.data(), head.size()))
        return;
    if (reply.secondsPerByte <= 0) {
        sendAll(connection, reply.body.data(), reply.body.size());
        return;
    }
    // A byte at a time, until the client gives up or the server is stopped.
    for (const char byte : reply.body) {
        // Checked before each byte, so the destructor need not wait for the rest: 200 bytes at
        // 0.05 seconds would take ten seconds.
        if (stopping || !sendAll(connection, &byte, 1))
            return;
        std::this_thread::sleep_for(std::chrono::duration<double>(reply.secondsPerByte));
    }
}

} // namespace gatewake
