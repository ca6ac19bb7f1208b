/*
 * Keeps a folder to one process at a time with an exclusive flock on a file inside it; the open
 * descriptor in fd_ carries the lock from a successful Acquire until Release or the destructor
 * closes it.
 */
#include "app/cinema/SaveLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace app {

SaveLock::~SaveLock() {
    Release();
}

LockStatus SaveLock::Acquire(const std::string& folder, std::string& why) {
    // Lets go of an earlier folder first, so that its descriptor is not lost when fd_ is
    // overwritten.
    Release();
    const std::string path = folder + "/prefs.db.lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); // a lock file in a read-only folder
    if (fd < 0) {
        why = "cannot make the lock file '" + path + "': " + std::strerror(errno);
        return LockStatus::Skipped;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            why = "the save folder '" + folder + "' is in use by another copy of the game";
            return LockStatus::InUse;
        }
        why = "cannot lock '" + path + "': " + std::strerror(error);
        return LockStatus::Skipped;
    }
    // The holder's process id, for whoever wonders who holds the folder.
    if (::ftruncate(fd, 0) == 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(fd, pid.data(), pid.size());
    }
    fd_ = fd;
    return LockStatus::Held;
}

void SaveLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    // Makes a second Release, such as the destructor's, do nothing.
    fd_ = -1;
}

} // namespace app
