#pragma once

#include "platform/host/FileLayer.h"

#include <cerrno>
#include <cstring>

namespace gatewake {

/// The system's files, except that one chosen operation fails as a full disk would: a write stores half of its
/// bytes before it gives up. It counts every operation, so that a test can fail each of them in turn.
class FailingFileLayer : public FileLayer {
public:
    /// Counted from 1; 0 fails nothing.
    int FailAt = 0;
    int Count = 0;
    /// The reason the failing operation gives.
    std::string Reason = std::strerror(ENOSPC);

    FailingFileLayer() : system(FileLayer::Get()) { FileLayer::Install(this); }
    FailingFileLayer(const FailingFileLayer&) = delete;
    ~FailingFileLayer() override { FileLayer::Install(nullptr); }

    bool CreateFolders(const std::filesystem::path& folder, std::string& error) override {
        return !fails(error) && system.CreateFolders(folder, error);
    }
    bool Exists(const std::filesystem::path& path) override { return system.Exists(path); }
    std::vector<FileEntry> List(const std::filesystem::path& folder, std::string& error) override {
        if (fails(error))
            return {};
        return system.List(folder, error);
    }
    std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::string& error) override {
        if (fails(error))
            return std::nullopt;
        return system.ReadAll(path, error);
    }
    bool WriteAndSync(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      std::string& error) override {
        if (!fails(error))
            return system.WriteAndSync(path, bytes, error);
        std::string ignored;
        system.WriteAndSync(path, bytes.first(bytes.size() / 2), ignored);
        return false;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) override {
        return !fails(error) && system.Rename(from, to, error);
    }
    bool Remove(const std::filesystem::path& path, std::string& error) override {
        return !fails(error) && system.Remove(path, error);
    }
    bool SyncFolder(const std::filesystem::path& folder, std::string& error) override {
        return !fails(error) && system.SyncFolder(folder, error);
    }

private:
    bool fails(std::string& error) {
        if (++Count != FailAt)
            return false;
        error = Reason;
        return true;
    }

    FileLayer& system;
};

} // namespace gatewake
