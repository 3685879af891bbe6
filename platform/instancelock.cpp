/*
 * Opens or creates the named lock file and tries an exclusive flock on it; the open descriptor is
 * the lock.
 */
#include "platform/instancelock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

std::filesystem::path lockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    return std::filesystem::temp_directory_path();
}

} // namespace

InstanceLock::InstanceLock(const std::string& name) {
    const std::filesystem::path file = lockFolder() / name;
    // O_CLOEXEC keeps the descriptor, and so the lock, out of programs this one execs.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        problem_ = "the lock file " + file.string() + " cannot be opened: " + std::strerror(errno);
        return;
    }
    // LOCK_NB fails at once instead of waiting; on any failure the descriptor is closed, so held()
    // is false.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK: another program of the suite holds it; that is no problem to report.
        if (errno != EWOULDBLOCK)
            problem_ = "the lock file " + file.string() + " cannot be locked: " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
    }
}

InstanceLock::~InstanceLock() { release(); }

// A second call finds fd_ at -1 and does nothing, so the destructor may follow an explicit
// release.
void InstanceLock::release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace platform
