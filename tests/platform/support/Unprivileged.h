#pragma once
// Test helper: runs a check in a child process without root's rights, so file permissions hold
// (the test machines run as root, which may write into any folder).

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace enginetest {

// Runs `check` in a forked child, as the user "nobody" when the test runs as root. Returns the
// value `check` returned, or -1 when the child could not start or drop its rights, or died.
inline int RunUnprivileged(const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(255);
        ::_exit(check() & 0x7f);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

} // namespace enginetest
