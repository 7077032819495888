#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gatewake {

/// The player's stored settings. A key holds one value of one type; asked for as another type it gives the fallback.
class Preferences {
public:
    /// Reads the file if it is there. One that is no preferences file at all is moved beside it and the store starts
    /// empty; one with lines that cannot be read gives every other line, and a copy of it is kept beside it. Copies
    /// kept before are never replaced: once the few that are kept are all taken, the file is left as it is and the
    /// store lives in memory for the run. Until this is called the store lives in memory only.
    static void Open(const std::filesystem::path& file);
    /// Writes the file, all at once or not at all, if anything has changed. False when that failed.
    static bool Flush();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace gatewake
