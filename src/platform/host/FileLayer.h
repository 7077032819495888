#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// A file of a folder listing, with the time it was made (its modification time where the file system keeps no
/// creation time).
struct FileEntry {
    std::filesystem::path Path;
    /// Seconds since the epoch.
    double CreationTime = 0;
    bool IsRegularFile = false;
};

/// The file operations that the files a player keeps are written and read through. Every operation reports failure
/// with the system's reason instead of throwing, and a test can put a layer of its own in place of the system's to
/// make any of them fail.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    /// The layer in use: the system's unless a test installed another. Reset between tests.
    static FileLayer& Get();
    /// Puts `layer` in place until it is called again with none; the layer must outlive its use.
    static void Install(FileLayer* layer);

    virtual bool CreateFolders(const std::filesystem::path& folder, std::string& error) = 0;
    virtual bool Exists(const std::filesystem::path& path) = 0;
    virtual std::vector<FileEntry> List(const std::filesystem::path& folder, std::string& error) = 0;
    virtual std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::string& error) = 0;

    /// Creates or truncates `path`, writes the bytes, flushes them and syncs the file to disk, and closes it, with
    /// every step checked: true only when all of it held.
    virtual bool WriteAndSync(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              std::string& error) = 0;
    /// Moves `from` over `to` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) = 0;
    virtual bool Remove(const std::filesystem::path& path, std::string& error) = 0;
    /// Syncs a folder, so that a rename inside it survives a loss of power.
    virtual bool SyncFolder(const std::filesystem::path& folder, std::string& error) = 0;
};

/// Writes a whole file so that the old one is replaced in one step or not at all: the bytes go to a temporary file
/// beside it, which is synced and closed, then the old file (if asked) is kept as `backup`, and the temporary file is
/// renamed over the old name and the folder synced. On a failure before the rename the temporary file is removed and
/// the file stays as it was (the backup may already hold a whole copy of it); a failure to sync the folder comes after
/// the new file is in place, and is reported all the same, since the rename may not survive a loss of power.
class AtomicFile {
public:
    /// Added to the file's name for the temporary file; a name that is to be replaced leaves room for it.
    static constexpr std::string_view TemporarySuffix = ".tmp";

    /// Returns the reason of the failure, or nothing on success.
    static std::optional<std::string> Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                              const std::optional<std::filesystem::path>& backup = std::nullopt);
    /// The name of the temporary file written beside `path`; never a name that a listing of saves would take.
    static std::filesystem::path GetTemporaryPath(const std::filesystem::path& path);
};

} // namespace gatewake
