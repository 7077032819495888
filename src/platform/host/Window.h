#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace gatewake {

/// Says in one line why the program cannot run here.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A resizable window with a current OpenGL ES 3 context. It keeps the `Host`'s display up to date.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        /// Needs no display server, and shows nothing.
        bool isOffscreen = false;
    };

    /// Throws a `HostError` when there is no display or no such context.
    explicit Window(const Options& options);
    ~Window();

    /// Hands what the player did to `Input`, and a close request to the `Host`.
    void PollEvents();
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

} // namespace gatewake
