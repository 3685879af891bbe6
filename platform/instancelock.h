#pragma once
// The single running program of the suite: an exclusive lock on a file named after the lock
// in $XDG_RUNTIME_DIR (else the temp folder). The system drops it when the process ends.

#include <string>

namespace platform {

class InstanceLock {
public:
    // Tries to take the lock; held() tells whether it succeeded. When it failed for another
    // reason than a running copy holding it, problem() says why.
    explicit InstanceLock(const std::string& name = "Orvane");
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const std::string& problem() const { return problem_; }
    void release(); // before starting another program of the suite

private:
    int fd_ = -1;
    std::string problem_;
};

} // namespace platform
