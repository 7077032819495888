/*
 * Carries out file operations with Linux system calls and builds whole-file replacement on top of
 * them. Replacement reaches the disk through whichever layer is in use, so an installed layer sees
 * each read, write, rename and removal it makes. The order is fixed: new bytes are written and
 * synced under a temporary name, the backup is made, the rename follows, and the folder is synced
 * last. Errors travel as text: the layer fills a string passed by reference, and the replacement
 * returns that string. The layer pointer is a plain global with no lock around it.
 */
#include "platform/host/FileLayer.h"

#include "platform/core/StaticReset.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gatewake {

namespace {

// The process's umask can take bits away from this, and it applies only when the open creates the
// file; truncating an existing one leaves its mode alone.
constexpr mode_t NewFileMode = 0644;

// Takes the error number as an argument, since a failed close hands its number back as a result.
// For ENOENT the text reads like "Cannot open a.dat: No such file or directory".
std::string describeErrno(std::string_view what, const std::filesystem::path& path, int number) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(number);
}

/// Closes a descriptor once, keeping the reason when closing fails.
class Descriptor {
public:
    // Takes ownership of the result of an open, including the negative value of a failed one,
    // which the destructor then leaves alone.
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    // A copy would close the same number twice, and by the second time that number could belong to
    // another file.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    int Get() const { return descriptor; }
    bool IsOpen() const { return descriptor >= 0; }
    /// 0, or the error number of a failed close.
    int Close() {
        const int result = ::close(descriptor);
        // Cleared even when the close failed: Linux has released the number by then, so the
        // destructor must not close it again.
        descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor;
};

// Seconds with a fraction: 10 s and 500000000 ns give 10.5. A path that cannot be examined gives
// 0, which sorts as the oldest time.
double readCreationTime(const std::filesystem::path& path) {
    struct statx details{};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &details) != 0)
        return 0;
    // The mask tells which of the requested fields the file system really filled in.
    const statx_timestamp& stamp = (details.stx_mask & STATX_BTIME) ? details.stx_btime : details.stx_mtime;
    return static_cast<double>(stamp.tv_sec) + stamp.tv_nsec * 1e-9;
}

/// The operating system's files.
class SystemFileLayer : public FileLayer {
public:
    bool CreateFolders(const std::filesystem::path& folder, std::string& error) override {
        std::error_code code;
        std::filesystem::create_directories(folder, code);
        // Success is judged by the code, not by the call's result, which is also false when the
        // folder was already there.
        if (code) {
            error = "Cannot create " + folder.string() + ": " + code.message();
            return false;
        }
        return true;
    }

    bool Exists(const std::filesystem::path& path) override {
        std::error_code code;
        return std::filesystem::exists(path, code);
    }

    std::vector<FileEntry> List(const std::filesystem::path& folder, std::string& error) override {
        std::vector<FileEntry> entries;
        std::error_code code;
        for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
            // Has its own code, so that one entry whose type cannot be read is listed as not
            // regular instead of ending the loop.
            std::error_code typeCode;
            FileEntry entry;
            entry.Path = it->path();
            entry.IsRegularFile = it->is_regular_file(typeCode);
            entry.CreationTime = readCreationTime(entry.Path);
            entries.push_back(std::move(entry));
        }
        // A failure midway drops the entries gathered so far. An empty result can therefore mean
        // an empty folder or a failure, and only `error` tells them apart; it is left untouched on
        // success.
        if (code) {
            error = "Cannot list " + folder.string() + ": " + code.message();
            return {};
        }
        // A folder lists its files in no set order: by name, the same folder gives the same listing.
        std::sort(entries.begin(), entries.end(),
                  [](const FileEntry& a, const FileEntry& b) { return a.Path.filename() < b.Path.filename(); });
        return entries;
    }

    std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::string& error) override {
        Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!file.IsOpen()) {
            error = describeErrno("Cannot open", path, errno);
            return std::nullopt;
        }
        std::vector<std::uint8_t> bytes;
        std::uint8_t buffer[64 * 1024];
        while (true) {
            const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                error = describeErrno("Cannot read", path, errno);
                return std::nullopt;
            }
            // Only a count of 0 marks the end; a short read does not. A file of 100 KiB may come
            // as 65536 bytes, then 36864, then 0.
            if (count == 0)
                return bytes;
            bytes.insert(bytes.end(), buffer, buffer + count);
        }
    }

    bool WriteAndSync(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      std::string& error) override {
        Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode));
        if (!file.IsOpen()) {
            error = describeErrno("Cannot create", path, errno);
            return false;
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            // A write may take fewer bytes than offered, so each round goes on from where the last
            // one stopped.
            const ssize_t count = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                error = describeErrno("Cannot write", path, errno);
                return false;
            }
            written += static_cast<std::size_t>(count);
        }
        // Must come before the caller's rename, or a loss of power could leave the final name on a
        // file whose contents never reached the disk.
        if (::fsync(file.Get()) != 0) {
            error = describeErrno("Cannot sync", path, errno);
            return false;
        }
        // Closed by hand because the destructor has no way to report an error.
        if (const int closeError = file.Close()) {
            error = describeErrno("Cannot close", path, closeError);
            return false;
        }
        return true;
    }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            error = describeErrno("Cannot rename " + from.string() + " to", to, errno);
            return false;
        }
        return true;
    }

    bool Remove(const std::filesystem::path& path, std::string& error) override {
        // A file that is already gone counts as removed, so clean-up can run whether or not the
        // file was ever created.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = describeErrno("Cannot remove", path, errno);
            return false;
        }
        return true;
    }

    bool SyncFolder(const std::filesystem::path& folder, std::string& error) override {
        // `O_DIRECTORY` makes the open fail when the path is not a folder.
        Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!handle.IsOpen()) {
            error = describeErrno("Cannot open", folder, errno);
            return false;
        }
        if (::fsync(handle.Get()) != 0) {
            error = describeErrno("Cannot sync", folder, errno);
            return false;
        }
        return true;
    }
};

SystemFileLayer systemLayer;
// Not owned; null selects the system layer.
FileLayer* installed = nullptr;

const StaticReset reset{[] { installed = nullptr; }};

/// Writes a copy of `from` over `to` in one step, so that a failure leaves the old `to` in place.
std::optional<std::string> replaceWithCopy(FileLayer& layer, const std::filesystem::path& from,
                                           const std::filesystem::path& to) {
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = layer.ReadAll(from, error);
    if (!bytes)
        return error;
    const std::filesystem::path temporary = AtomicFile::GetTemporaryPath(to);
    if (!layer.WriteAndSync(temporary, *bytes, error) || !layer.Rename(temporary, to, error)) {
        std::string ignored;
        // The clean-up gets its own string, so that the reason returned is that of the first
        // failure.
        layer.Remove(temporary, ignored);
        return error;
    }
    return std::nullopt;
}

} // namespace

FileLayer& FileLayer::Get() {
    return installed ? *installed : systemLayer;
}

void FileLayer::Install(FileLayer* layer) {
    installed = layer;
}

// `backup` must differ from `path`: both temporary names are derived from their targets, and equal
// ones would make the copy overwrite the new bytes waiting to be renamed.
std::optional<std::string> AtomicFile::Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                               const std::optional<std::filesystem::path>& backup) {
    FileLayer& layer = FileLayer::Get();
    const std::filesystem::path temporary = GetTemporaryPath(path);
    std::string error;
    auto fail = [&](std::string reason) {
        std::string ignored;
        layer.Remove(temporary, ignored);
        return std::optional<std::string>(std::move(reason));
    };
    if (!layer.WriteAndSync(temporary, bytes, error))
        return fail(error);
    // On a first write there is nothing to keep. By now the new bytes are on disk, so a failed
    // write never touches the previous backup.
    if (backup && layer.Exists(path)) {
        if (std::optional<std::string> backupError = replaceWithCopy(layer, path, *backup))
            return fail(*backupError);
    }
    if (!layer.Rename(temporary, path, error))
        return fail(error);
    // The new file is in place; only whether the rename survives a loss of power is still open.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // A bare file name has an empty parent, which cannot be opened, hence "." above. This failure
    // skips `fail`, as the temporary name no longer exists after the rename.
    if (!layer.SyncFolder(folder, error))
        return error;
    return std::nullopt;
}

std::filesystem::path AtomicFile::GetTemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // `+=` extends the last name where `/=` would add a component: "saves/a.dat" becomes
    // "saves/a.dat.tmp". Staying in the same folder matters, because a rename cannot cross file
    // systems.
    temporary += AtomicFile::TemporarySuffix;
    return temporary;
}

} // namespace gatewake
