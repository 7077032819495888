#include "platform/host/Preferences.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <variant>

namespace gatewake {

namespace {

// The file is text: a header line, then one "type<TAB>key<TAB>value" line a key, in order of key. Tabs, line breaks
// and backslashes in keys and strings are escaped.
constexpr std::string_view Header = "gatewake preferences 1";
constexpr std::string_view IntType = "int";
constexpr std::string_view FloatType = "float";
constexpr std::string_view StringType = "string";
/// Beside the file: the next version while it is written, and a file that could not be read.
constexpr std::string_view TemporaryEnding = ".new";
constexpr std::string_view BadEnding = ".bad";

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PreferencesState {
    Store values;
    std::filesystem::path file;
    bool isChanged = false;
};

PreferencesState preferences;

const StaticReset reset{[] { preferences = PreferencesState(); }};

std::filesystem::path WithEnding(const std::filesystem::path& file, std::string_view ending) {
    std::filesystem::path result = file;
    result += ending;
    return result;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            plain += '\\';
            break;
        case 't':
            plain += '\t';
            break;
        case 'n':
            plain += '\n';
            break;
        case 'r':
            plain += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return plain;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <class Number>
std::string WriteNumber(Number number) {
    // Shortest text that reads back as the same number.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

std::optional<Value> ParseValue(std::string_view type, std::string_view text) {
    if (type == IntType)
        return ParseNumber<int>(text);
    if (type == FloatType)
        return ParseNumber<float>(text);
    if (type == StringType)
        return Unescape(text);
    return std::nullopt;
}

/// The entries, or none when the text is not a preferences file.
std::optional<Store> Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line) || line != Header)
        return std::nullopt;
    Store store;
    while (std::getline(lines, line)) {
        const std::size_t firstTab = line.find('\t');
        const std::size_t secondTab = line.find('\t', firstTab + 1);
        if (secondTab == std::string::npos)
            return std::nullopt;
        const std::string_view view = line;
        std::optional<std::string> key = Unescape(view.substr(firstTab + 1, secondTab - firstTab - 1));
        std::optional<Value> value = ParseValue(view.substr(0, firstTab), view.substr(secondTab + 1));
        if (!key || !value)
            return std::nullopt;
        store.insert_or_assign(std::move(*key), std::move(*value));
    }
    return store;
}

std::string Write(const Store& store) {
    std::string text = std::string(Header) + '\n';
    for (const auto& [key, value] : store) {
        const auto [type, written] = std::visit(
            [](const auto& v) -> std::pair<std::string_view, std::string> {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>)
                    return {StringType, Escape(v)};
                else
                    return {std::is_same_v<T, int> ? IntType : FloatType, WriteNumber(v)};
            },
            value);
        text += std::string(type) + '\t' + Escape(key) + '\t' + written + '\n';
    }
    return text;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad())
        return std::nullopt;
    return std::move(text).str();
}

/// Writes the text to a file of its own and only then puts it in the file's place, so that a crash or a full disk
/// leaves either the old file or the new one. The reason, when it fails.
std::optional<std::string> ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = WithEnding(file, TemporaryEnding);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return std::strerror(errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    const bool isWritten = written == text.size() && ::fsync(descriptor) == 0;
    const int writeError = errno;
    ::close(descriptor);
    if (!isWritten) {
        std::filesystem::remove(temporary, error);
        return std::strerror(writeError);
    }
    std::filesystem::rename(temporary, file, error);
    if (error)
        return error.message();
    return std::nullopt;
}

/// Moves a file that cannot be read out of the way, so that the next flush does not destroy what the player may
/// still want back.
void SetAsideBadFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path bad = WithEnding(file, BadEnding);
    std::filesystem::rename(file, bad, error);
    if (error)
        Log::Warning("The preferences in {0} cannot be read, nor moved aside ({1}); they start afresh.", file.string(),
                     error.message());
    else
        Log::Warning("The preferences in {0} cannot be read; they were kept as {1} and start afresh.", file.string(),
                     bad.string());
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = preferences.values.find(key);
    return found == preferences.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    const auto found = preferences.values.find(key);
    if (found != preferences.values.end() && found->second == value)
        return;
    preferences.values.insert_or_assign(std::string(key), std::move(value));
    preferences.isChanged = true;
}

void FlushAtExit() {
    Preferences::Flush();
}

} // namespace

void Preferences::Open(const std::filesystem::path& file) {
    static const bool isFlushedAtExit = std::atexit(&FlushAtExit) == 0;
    (void)isFlushedAtExit;
    Flush();
    preferences = PreferencesState{.file = file};
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return;
    const std::optional<std::string> text = ReadFile(file);
    std::optional<Store> store = text ? Parse(*text) : std::nullopt;
    if (!store)
        return SetAsideBadFile(file);
    preferences.values = std::move(*store);
}

bool Preferences::Flush() {
    if (!preferences.isChanged || preferences.file.empty())
        return true;
    if (const std::optional<std::string> failure = ReplaceFile(preferences.file, Write(preferences.values))) {
        Log::Warning("The preferences could not be written to {0}: {1}.", preferences.file.string(), *failure);
        return false;
    }
    preferences.isChanged = false;
    return true;
}

bool Preferences::HasKey(std::string_view key) {
    return preferences.values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = preferences.values.find(key);
    if (found == preferences.values.end())
        return;
    preferences.values.erase(found);
    preferences.isChanged = true;
}

void Preferences::DeleteAll() {
    if (preferences.values.empty())
        return;
    preferences.values.clear();
    preferences.isChanged = true;
}

} // namespace gatewake
