// pawlodge-run-measured: runs a program and tells how long it ran (from just
// before it was started to its end) and its peak memory (resident set).
//
//   pawlodge-run-measured PROGRAM [ARGUMENTS...]
//
// Prints one line: "wall_ms=<milliseconds> peak_kb=<kilobytes> status=<exit status>"
// and exits with the program's status (128 + signal when it was killed).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pawlodge-run-measured PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::fprintf(stderr, "cannot run %s: %s\n", argv[1], std::strerror(errno));
        ::_exit(127);
    }
    int wstatus = 0;
    rusage usage{};
    while (::wait4(child, &wstatus, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "lost %s: %s\n", argv[1], std::strerror(errno));
            return 2;
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    const int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    std::printf("wall_ms=%.1f peak_kb=%ld status=%d\n", ms, usage.ru_maxrss, status);
    return status;
}
