#pragma once

// Every test starts with an empty scene tree, nothing mounted and the random sources at seed 0, and fails when an
// error is logged that it did not expect.

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace gatewake {

inline constexpr double TestFrameSeconds = 1.0 / 60;

void RunFrames(int count = 1);
/// Runs frames for that much real time.
void RunSeconds(double seconds);
/// Runs frames until the condition holds; false when that much real time passes first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

/// Builds a template from the text of a content file.
Ref<GameObject> LoadYaml(std::string text);
/// A live clone of `LoadYaml(text)`.
Ref<GameObject> SpawnYaml(std::string text);

/// Mounts the game's own content.
void MountContent();
/// Mounts a folder of "tests/content" over whatever is mounted.
void MountTestContent(std::string_view folder);

/// An empty folder that is removed when the test ends.
std::filesystem::path MakeTempFolder();

/// While it exists, errors that contain the text are expected; the test fails if there is none.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    /// For an error that the game writes only in some builds, such as those gated on verbose logging: when
    /// `isLogged` is false the error is not expected, and one that is logged all the same fails the test.
    ExpectedError(std::string text, bool isLogged);
    ExpectedError(const ExpectedError&) = delete;
    ~ExpectedError();

private:
    std::string text;
    bool isLogged = true;
    bool wasLogged = false;
    Log::Sink outerSink;
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + FormatValue(expected)) {
    return Distance(arg, expected) <= tolerance;
}

inline void PrintTo(const Vec2& vector, std::ostream* out) {
    *out << Format("({0}, {1})", vector.x, vector.y);
}

inline void PrintTo(const Vec3& vector, std::ostream* out) {
    *out << Format("({0}, {1}, {2})", vector.x, vector.y, vector.z);
}

template <class T>
void PrintTo(const Ref<T>& ref, std::ostream* out) {
    *out << (ref ? FormatValue(ref) : "none");
}

} // namespace gatewake
