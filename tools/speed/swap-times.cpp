// A frame timer for any program that draws through SDL or GLX, loaded into it with LD_PRELOAD: each buffer swap is
// written to the file that SWAP_TIMES_FILE names, as the wall clock's seconds at the swap and the milliseconds that
// the drawing thread spent asleep since the swap before, so that a program that waits out a frame cap can be told
// from one that is busy. The first lines name the drawing process and its renderer:
//   pid 1234
//   renderer llvmpipe (LLVM 15.0.6, 256 bits)
//   1767171234.123456789 0.000
// SWAP_TIMES_PROBE="X Y W H", a box in window pixels from the top left, adds to each swap of an SDL window the mean
// red, green and blue (0 to 255) of that box in the frame being shown, so that one can tell which frame first showed
// what a screen shows once it is up:
//   1767171234.123456789 0.000 12.3 12.1 14.0
// `tools/speed/peers` builds it into a folder of its own and reads the file; nothing in the game links it.

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using SdlSwap = void (*)(void*);
using GlxSwap = void (*)(void*, unsigned long);
using GetString = const unsigned char* (*)(unsigned int);
using GetProcAddress = void* (*)(const char*);
using NanoSleep = int (*)(const timespec*, timespec*);
using ClockNanoSleep = int (*)(clockid_t, int, const timespec*, timespec*);
using SdlDelay = void (*)(unsigned int);
using SdlDrawableSize = void (*)(void*, int*, int*);
using GetIntegers = void (*)(unsigned int, int*);
using BindObject = void (*)(unsigned int, unsigned int);
using ReadPixels = void (*)(int, int, int, int, unsigned int, unsigned int, void*);

constexpr unsigned int GlRenderer = 0x1F01;
constexpr unsigned int GlRgba = 0x1908;
constexpr unsigned int GlUnsignedByte = 0x1401;
constexpr unsigned int GlReadFramebuffer = 0x8CA8;
constexpr unsigned int GlReadFramebufferBinding = 0x8CAA;
constexpr unsigned int GlPixelPackBuffer = 0x88EB;
constexpr unsigned int GlPixelPackBufferBinding = 0x88ED;

/// A box of the window to average at each swap, in pixels from the top left, and the GL functions that read it,
/// looked up once from the program's own context.
struct Probe {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SdlDrawableSize drawableSize = nullptr;
    GetIntegers getIntegers = nullptr;
    BindObject bindFramebuffer = nullptr;
    BindObject bindBuffer = nullptr;
    ReadPixels readPixels = nullptr;
};

/// The swaps and sleeps of the process, written as they come so that a program that is killed still leaves them.
struct SwapLog {
    std::FILE* file = nullptr;
    bool opened = false;
    /// The thread that swaps: only its sleeps belong to its frames.
    std::atomic<pid_t> drawingThread = 0;
    double sleptMilliseconds = 0;
    bool probing = false;
    Probe probe;
};

SwapLog swapLog;
/// Set while a call of ours runs, so that a swap or a sleep that calls another is counted once.
thread_local bool insideCall = false;

double secondsOf(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return secondsOf(now);
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

template <typename Function>
Function glFunction(GetProcAddress lookUp, const char* name) {
    return lookUp != nullptr ? reinterpret_cast<Function>(lookUp(name)) : nullptr;
}

/// Reads SWAP_TIMES_PROBE; the probe stays off where the box is not given or the program's GL cannot read pixels.
void openProbe(GetProcAddress lookUp) {
    Probe& probe = swapLog.probe;
    const char* box = std::getenv("SWAP_TIMES_PROBE");
    if (box == nullptr || std::sscanf(box, "%d %d %d %d", &probe.x, &probe.y, &probe.width, &probe.height) != 4 ||
        probe.width <= 0 || probe.height <= 0)
        return;
    probe.drawableSize = next<SdlDrawableSize>("SDL_GL_GetDrawableSize");
    probe.getIntegers = glFunction<GetIntegers>(lookUp, "glGetIntegerv");
    probe.bindFramebuffer = glFunction<BindObject>(lookUp, "glBindFramebuffer");
    probe.bindBuffer = glFunction<BindObject>(lookUp, "glBindBuffer");
    probe.readPixels = glFunction<ReadPixels>(lookUp, "glReadPixels");
    swapLog.probing = probe.drawableSize != nullptr && probe.getIntegers != nullptr && probe.readPixels != nullptr;
}

void openLog(GetProcAddress lookUp) {
    swapLog.opened = true;
    const char* path = std::getenv("SWAP_TIMES_FILE");
    if (path == nullptr)
        return;
    swapLog.file = std::fopen(path, "a");
    if (swapLog.file == nullptr)
        return;
    swapLog.drawingThread = gettid();
    openProbe(lookUp);
    const auto getString = glFunction<GetString>(lookUp, "glGetString");
    const unsigned char* renderer = getString != nullptr ? getString(GlRenderer) : nullptr;
    std::fprintf(swapLog.file, "pid %d\nrenderer %s\n", static_cast<int>(getpid()),
                 renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "unknown");
}

/// Writes the mean colour of the probe's box in the frame about to be shown, read from the back buffer with the
/// program's own bindings put back afterwards.
void writeProbe(void* window) {
    const Probe& box = swapLog.probe;
    int windowWidth = 0;
    int windowHeight = 0;
    box.drawableSize(window, &windowWidth, &windowHeight);
    if (box.x < 0 || box.y < 0 || box.x + box.width > windowWidth || box.y + box.height > windowHeight)
        return;
    int readFramebuffer = 0;
    int packBuffer = 0;
    if (box.bindFramebuffer != nullptr) {
        box.getIntegers(GlReadFramebufferBinding, &readFramebuffer);
        box.bindFramebuffer(GlReadFramebuffer, 0);
    }
    if (box.bindBuffer != nullptr) {
        box.getIntegers(GlPixelPackBufferBinding, &packBuffer);
        box.bindBuffer(GlPixelPackBuffer, 0);
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(box.width) * box.height * 4);
    box.readPixels(box.x, windowHeight - box.y - box.height, box.width, box.height, GlRgba, GlUnsignedByte,
                   pixels.data());
    if (box.bindFramebuffer != nullptr)
        box.bindFramebuffer(GlReadFramebuffer, static_cast<unsigned int>(readFramebuffer));
    if (box.bindBuffer != nullptr)
        box.bindBuffer(GlPixelPackBuffer, static_cast<unsigned int>(packBuffer));
    std::array<double, 3> sums{};
    for (std::size_t at = 0; at < pixels.size(); at += 4)
        for (int channel = 0; channel < 3; ++channel)
            sums[channel] += pixels[at + channel];
    const auto count = static_cast<double>(box.width) * box.height;
    std::fprintf(swapLog.file, " %.1f %.1f %.1f", sums[0] / count, sums[1] / count, sums[2] / count);
}

/// Called before the program's swap, so that a probe reads the frame that the swap shows.
void noteSwap(void* window, GetProcAddress lookUp) {
    if (!swapLog.opened)
        openLog(lookUp);
    if (swapLog.file == nullptr || gettid() != swapLog.drawingThread)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(swapLog.file, "%lld.%09ld %.3f", static_cast<long long>(now.tv_sec), now.tv_nsec,
                 swapLog.sleptMilliseconds);
    if (swapLog.probing && window != nullptr)
        writeProbe(window);
    std::fputc('\n', swapLog.file);
    std::fflush(swapLog.file);
    swapLog.sleptMilliseconds = 0;
}

/// Runs a sleep and adds its length to the drawing thread's frame, unless it is called from within another.
template <typename Sleep>
auto timeSleep(Sleep sleep) {
    if (insideCall)
        return sleep();
    insideCall = true;
    const double start = monotonicSeconds();
    const auto result = sleep();
    if (swapLog.drawingThread == gettid())
        swapLog.sleptMilliseconds += (monotonicSeconds() - start) * 1000;
    insideCall = false;
    return result;
}

} // namespace

extern "C" {

void SDL_GL_SwapWindow(void* window) {
    static const auto real = next<SdlSwap>("SDL_GL_SwapWindow");
    static const auto lookUp = next<GetProcAddress>("SDL_GL_GetProcAddress");
    const bool outer = !insideCall;
    if (outer)
        noteSwap(window, lookUp);
    insideCall = true;
    real(window);
    insideCall = !outer;
}

void glXSwapBuffers(void* display, unsigned long drawable) {
    static const auto real = next<GlxSwap>("glXSwapBuffers");
    static const auto lookUp = next<GetProcAddress>("glXGetProcAddressARB");
    const bool outer = !insideCall;
    if (outer)
        noteSwap(nullptr, lookUp);
    insideCall = true;
    real(display, drawable);
    insideCall = !outer;
}

int nanosleep(const timespec* length, timespec* left) {
    static const auto real = next<NanoSleep>("nanosleep");
    return timeSleep([&] { return real(length, left); });
}

int clock_nanosleep(clockid_t clock, int flags, const timespec* length, timespec* left) {
    static const auto real = next<ClockNanoSleep>("clock_nanosleep");
    return timeSleep([&] { return real(clock, flags, length, left); });
}

void SDL_Delay(unsigned int milliseconds) {
    static const auto real = next<SdlDelay>("SDL_Delay");
    timeSleep([&] {
        real(milliseconds);
        return 0;
    });
}
}
