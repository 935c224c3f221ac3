/*
 * Holds an exclusive flock on a ".lock" file beside the store for as long as the object lives. The
 * folder is created and checked first because the lock file goes inside it. Closing the descriptor
 * releases the lock; the file stays.
 */
#include "engine/PrefsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine::prefs {
namespace fs = std::filesystem;
namespace {

void EnsureFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw std::runtime_error("cannot create the data folder " + folder.string() + ": " + error.message());
    }
    // create_directories also succeeds for an existing folder that is read-only, so permission is
    // tested separately.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + std::strerror(errno));
    }
}

}  // namespace

FolderLock::FolderLock(const fs::path& store) {
    const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
    EnsureFolder(folder);
    const std::string file = store.string() + ".lock";
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw std::runtime_error("cannot open " + file + ": " + std::strerror(errno));
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first because close may change errno; the close is needed here since a throwing
    // constructor never reaches the destructor.
    const int error = errno;
    close(fd_);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error("the data folder " + folder.string() + " is in use by another running copy of the game");
    }
    throw std::runtime_error("cannot lock " + file + ": " + std::strerror(error));
}

FolderLock::~FolderLock() { close(fd_); }

}  // namespace engine::prefs
