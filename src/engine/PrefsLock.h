#pragma once
// One running copy per data folder: an exclusive lock on a file beside the store. The OS drops it
// when the holder exits or is killed, so a crashed game never blocks the next start.
#include <filesystem>

namespace engine::prefs {

class FolderLock {
public:
    // Creates the folder of `store` when missing. Throws std::runtime_error naming the folder when
    // it cannot be created or written, or another process holds it.
    explicit FolderLock(const std::filesystem::path& store);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace engine::prefs
