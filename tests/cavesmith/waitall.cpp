// gtwaitall COMMAND [ARGS...]: runs a command and waits for it and for every program it starts,
// detached ones included (they are handed to this process when their parents end). Exits 0
// when all of them ended with 0. End-to-end runs need it where programs hand over to each
// other: the display they share must stay until the last one has ended. After five minutes it
// ends them all and fails, so a run that hangs never blocks the suite.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned kLimitSeconds = 300;

void endEverything(int) {
    // The command runs in its own process group; the programs it started stay in that group.
    ::kill(0, SIGKILL);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gtwaitall COMMAND [ARGS...]\n");
        return 2;
    }
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("gtwaitall: cannot collect the started programs");
        return 2;
    }
    ::setpgid(0, 0);
    std::signal(SIGALRM, endEverything);
    ::alarm(kLimitSeconds);
    const pid_t command = ::fork();
    if (command == 0) {
        ::execvp(argv[1], argv + 1);
        std::fprintf(stderr, "gtwaitall: cannot run %s: %s\n", argv[1], std::strerror(errno));
        ::_exit(127);
    }
    int failures = 0;
    for (;;) {
        int status = 0;
        const pid_t ended = ::wait(&status);
        if (ended < 0) {
            if (errno == EINTR)
                continue;
            break; // no process left
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "gtwaitall: process %d ended with %s %d\n", static_cast<int>(ended),
                         WIFEXITED(status) ? "exit code" : "signal",
                         WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
