// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace tool_test {

namespace {

// A newline ends a line rather than separating two, so "a\n\nb\n" gives "a", "" and "b", and empty
// text gives no lines. A last line without its newline still counts.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Close-on-exec keeps the raw pipe ends out of the program; only the copies that dup2 puts on 0, 1
// and 2 survive execv. A program that inherited the write end of its own input would never see
// that input end.
void MakePipe(int fds[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

// The -1 makes a second call do nothing and tells the loop in RunTool that this stream is
// finished.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

std::vector<std::string> ToolRun::OutLines() const { return SplitLines(out); }
std::vector<std::string> ToolRun::ErrLines() const { return SplitLines(err); }

ToolRun RunTool(const std::string& path, std::string_view input, const RunOptions& options) {
    // A program that stops reading must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    MakePipe(in);
    MakePipe(out);
    MakePipe(err);

    std::vector<std::string> argStore{path};
    argStore.insert(argStore.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    // These pointers lead into argStore's strings, so argStore must be complete before this loop:
    // a later insertion could move them.
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    // A pipe whose reader is gone before the program writes a byte.
    int gone[2];
    MakePipe(gone);
    CloseFd(gone[0]);
    // The flag belongs to the open pipe end, so it holds for the copy that the child makes with
    // dup2 as well.
    if (options.stdinIs == Input::NonBlockingPipe) fcntl(in[0], F_SETFL, O_NONBLOCK);

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        switch (options.stdinIs) {
            case Input::Pipe:
            case Input::NonBlockingPipe: dup2(in[0], STDIN_FILENO); break;
            case Input::Closed: close(STDIN_FILENO); break;
            case Input::Folder:
                dup2(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC), STDIN_FILENO);
                break;
        }
        switch (options.stdoutIs) {
            case Output::Pipe: dup2(out[1], STDOUT_FILENO); break;
            case Output::Closed: close(STDOUT_FILENO); break;
            case Output::Full: dup2(open("/dev/full", O_WRONLY | O_CLOEXEC), STDOUT_FILENO); break;
            case Output::ReaderGone: dup2(gone[1], STDOUT_FILENO); break;
        }
        dup2(err[1], STDERR_FILENO);
        // An ignored signal stays ignored across execv, so without this the program would inherit
        // the SIG_IGN set above.
        if (options.defaultSigpipe) signal(SIGPIPE, SIG_DFL);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves out the exit handlers and the buffered
        // output that fork copied from the test process.
        _exit(127);
    }
    // While the parent held out[1] or err[1], read would never report the end of the output; while
    // it held in[0], write would not fail once the program stopped reading.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    CloseFd(gone[1]);
    int toChild = in[1], fromOut = out[0], fromErr = err[0];
    // A blocking write of more than the pipe can hold would keep the loop from draining the
    // outputs, and the two processes could wait for each other.
    fcntl(toChild, F_SETFL, O_NONBLOCK);
    if (options.stdinIs != Input::Pipe && options.stdinIs != Input::NonBlockingPipe) {
        CloseFd(toChild);
    }
    if (options.stdoutIs != Output::Pipe) CloseFd(fromOut);

    ToolRun run;
    std::size_t written = 0;
    if (input.empty() && !options.keepInputOpen) CloseFd(toChild);
    const auto feedFrom = std::chrono::steady_clock::now() + options.inputDelay;
    const auto deadline = std::chrono::steady_clock::now() + options.timeout;
    char buffer[65536];
    while (fromOut >= 0 || fromErr >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3];
        nfds_t n = 0;
        const bool held = std::chrono::steady_clock::now() < feedFrom;
        const bool feeding = toChild >= 0 && written < input.size() && !held;
        if (feeding) fds[n++] = {toChild, POLLOUT, 0};
        // The slots shift with what is still open, so each index is noted before its entry is
        // added: with no input to feed, output is at 0 and errors at 1.
        const nfds_t outAt = n;
        if (fromOut >= 0) fds[n++] = {fromOut, POLLIN, 0};
        const nfds_t errAt = n;
        if (fromErr >= 0) fds[n++] = {fromErr, POLLIN, 0};
        // While input is held back its pipe is not polled, so the wait is cut to 10 ms for the
        // loop to notice that the delay has passed.
        const auto wait =
            held ? std::min<std::chrono::milliseconds>(left, std::chrono::milliseconds(10)) : left;
        if (poll(fds, n, static_cast<int>(wait.count())) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        if (feeding && fds[0].revents) {
            const ssize_t k = write(toChild, input.data() + written, input.size() - written);
            if (k > 0) {
                written += static_cast<std::size_t>(k);
            } else if (k < 0 && errno != EAGAIN && errno != EINTR) {
                run.inputCut = true;  // the reader is gone
                CloseFd(toChild);
            }
            if (toChild >= 0 && written == input.size() && !options.keepInputOpen) {
                CloseFd(toChild);
            }
        }
        // Any event counts, not only POLLIN: a closed pipe may report just POLLHUP, and read then
        // returns 0, which ends the stream.
        const auto drain = [&](nfds_t at, int& fd, std::string& into) {
            if (fd < 0 || !fds[at].revents) return;
            const ssize_t k = read(fd, buffer, sizeof buffer);
            if (k > 0) {
                into.append(buffer, static_cast<std::size_t>(k));
            } else if (k == 0 || (errno != EAGAIN && errno != EINTR)) {
                CloseFd(fd);
            }
        };
        if (fromOut >= 0) drain(outAt, fromOut, run.out);
        if (fromErr >= 0) drain(errAt, fromErr, run.err);
    }
    // Closing comes before waitpid, so that a program still reading an input that was kept open
    // sees its end and can exit.
    CloseFd(toChild);
    CloseFd(fromOut);
    CloseFd(fromErr);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    // Also covers a program that ended, or was killed, before any write failed, and input given
    // when standard input is no pipe.
    if (written < input.size()) run.inputCut = true;
    return run;
}

}  // namespace tool_test
