#include "platform/host/Preferences.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <type_traits>
#include <unistd.h>
#include <variant>
#include <vector>

namespace gatewake {

namespace {

// The file is text: a header line, then one "type<TAB>key<TAB>value" line a key, in order of key. Tabs, line breaks
// and backslashes in keys and strings are escaped. Lines may end in CR LF, as after an edit on another system.
constexpr std::string_view Header = "gatewake preferences 1";
constexpr std::string_view IntType = "int";
constexpr std::string_view FloatType = "float";
constexpr std::string_view StringType = "string";
/// Beside the file: the next version while it is written, and copies of files that could not be read whole, as
/// ".bad", ".bad.1", ".bad.2" and so on.
constexpr std::string_view TemporaryEnding = ".new";
constexpr std::string_view BadEnding = ".bad";
/// Copies set aside are never replaced; once this many are kept, a file that cannot be read is left as it is.
constexpr int MaxSetAsideCopies = 10;
/// Lines named in the warning about a file that holds unreadable lines.
constexpr int MaxNamedBadLines = 5;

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

/// Also none for a number beyond the type's range, and for a float that is not finite: no setting means either.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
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

/// What a preferences file held: the entries that could be read, and the numbers of the lines that could not.
struct ParsedFile {
    Store store;
    std::vector<int> badLines;
};

/// The key and value of one entry line, or none when it cannot be read.
std::optional<std::pair<std::string, Value>> ParseEntry(std::string_view line) {
    const std::size_t firstTab = line.find('\t');
    const std::size_t secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> key = Unescape(line.substr(firstTab + 1, secondTab - firstTab - 1));
    std::optional<Value> value = ParseValue(line.substr(0, firstTab), line.substr(secondTab + 1));
    if (!key || !value)
        return std::nullopt;
    return std::pair{std::move(*key), std::move(*value)};
}

/// The text's lines without their ends. A last line without an end, as a write cut short leaves, is a line too.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

/// The entries, or none when the text is not a preferences file. A line that cannot be read is left out, so that
/// one bad line costs the player that setting and not the others.
std::optional<ParsedFile> Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || lines.front() != Header)
        return std::nullopt;
    ParsedFile parsed;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A blank line holds no setting to lose.
        if (lines[i].empty())
            continue;
        if (std::optional<std::pair<std::string, Value>> entry = ParseEntry(lines[i]))
            parsed.store.insert_or_assign(std::move(entry->first), std::move(entry->second));
        else
            parsed.badLines.push_back(static_cast<int>(i) + 1);
    }
    return parsed;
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

/// The first name for a copy set aside that no earlier copy holds, or none once all are taken.
std::optional<std::filesystem::path> FreeSetAsideName(const std::filesystem::path& file) {
    for (int copy = 0; copy < MaxSetAsideCopies; ++copy) {
        const std::string ending = std::string(BadEnding) + (copy == 0 ? std::string() : "." + std::to_string(copy));
        std::filesystem::path name = WithEnding(file, ending);
        std::error_code error;
        if (!std::filesystem::exists(name, error) && !error)
            return name;
    }
    return std::nullopt;
}

/// Keeps the store in memory for the rest of the run, so that no flush replaces a file that holds what the player
/// may still want back.
void LeaveFileAlone(const std::filesystem::path& file, std::string_view why) {
    Log::Warning("The preferences in {0} cannot be read whole, nor kept aside ({1}); the file is left as it is and "
                 "this run's changes are not stored.",
                 file.string(), why);
    preferences.file.clear();
}

/// Moves a file that cannot be read at all out of the way, beside every copy set aside before it.
void SetAsideUnreadableFile(const std::filesystem::path& file) {
    const std::optional<std::filesystem::path> name = FreeSetAsideName(file);
    if (!name)
        return LeaveFileAlone(file, Format("{0} copies are kept already", MaxSetAsideCopies));
    std::error_code error;
    std::filesystem::rename(file, *name, error);
    if (error)
        return LeaveFileAlone(file, error.message());
    Log::Warning("The preferences in {0} cannot be read; they were kept as {1} and start afresh.", file.string(),
                 name->string());
}

/// "line 3", or "lines 3, 7, 9" with at most a few named.
std::string DescribeLines(const std::vector<int>& lines) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size() && i < MaxNamedBadLines; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    if (lines.size() > MaxNamedBadLines)
        text += Format(" and {0} more", static_cast<int>(lines.size()) - MaxNamedBadLines);
    return text;
}

/// Copies a file with lines that cannot be read aside, before the next flush drops those lines.
void SetAsideCopyOf(const std::filesystem::path& file, std::string_view text, const std::vector<int>& badLines) {
    const std::string lines = DescribeLines(badLines);
    const std::optional<std::filesystem::path> name = FreeSetAsideName(file);
    if (!name)
        return LeaveFileAlone(file, Format("{0}; {1} copies are kept already", lines, MaxSetAsideCopies));
    if (const std::optional<std::string> failure = ReplaceFile(*name, text))
        return LeaveFileAlone(file, lines + "; " + *failure);
    Log::Warning("The preferences in {0} hold what cannot be read at {1}, which is left out; the file as it was is "
                 "kept as {2}.",
                 file.string(), lines, name->string());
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
    std::optional<ParsedFile> parsed = text ? Parse(*text) : std::nullopt;
    if (!parsed)
        return SetAsideUnreadableFile(file);
    preferences.values = std::move(parsed->store);
    if (!parsed->badLines.empty())
        SetAsideCopyOf(file, *text, parsed->badLines);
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
