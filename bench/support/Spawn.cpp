// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

// Starts a program as a child process, times it until it prints a given line, and collects the
// kernel's account of what it used. RunUntilLine prepares the environment and a pipe, spawns the
// child with its standard output on that pipe, and lets AwaitLine read until the line, the end of
// the output or the deadline. The child is then reaped, which yields its peak memory and CPU time;
// these cover the whole run, while the measured time stops at the line.
extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Reads the child's output until the line appears, the output ends or the time is up.
bool AwaitLine(int fd, const std::string& line, Clock::time_point deadline) {
    std::string seen;
    char buffer[4096];
    for (;;) {
        // Computed anew each round, so a child that keeps printing other lines cannot push the
        // deadline back. Less than a whole millisecond left counts as none.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
        // The whole text is searched again after each read, so a line split over two reads is
        // found once its newline arrives.
        for (std::size_t start = 0, end; (end = seen.find('\n', start)) != std::string::npos;
             start = end + 1) {
            if (seen.compare(start, end - start, line) == 0) return true;
        }
    }
}

}  // namespace

StartupRun RunUntilLine(const std::string& program,
                        const std::vector<std::string>& extraEnvironment, const std::string& line,
                        double timeoutSeconds) {
    StartupRun run;
    std::vector<std::string> environment(extraEnvironment);
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    // Pointers are taken only once the vector is complete: growing it could move the strings.
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        run.error = "no pipe";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path(program);
    char* argv[] = {path.data(), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end left open, read would never report the end of the child's
    // output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.error = "cannot start " + program + ": " + std::strerror(spawned);
        return run;
    }
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(timeoutSeconds));
    const bool printed = AwaitLine(out[0], line, deadline);
    const Clock::time_point end = Clock::now();
    // Without the kill, wait4 could block on a child that never ends. One that printed its line is
    // left to exit by itself.
    if (!printed) kill(pid, SIGKILL);
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.secondsToLine = std::chrono::duration<double>(end - start).count();
    run.peakResidentKiB = usage.ru_maxrss;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.ok = printed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok) run.error = program + " printed no \"" + line + "\" or failed";
    return run;
}

}  // namespace bench
