// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "hero/FileIo.h"

namespace app {

namespace {

// Pushes bytes to standard output through repeated raw writes, turning a failing errno into a
// French reason.
std::string Why(int error) {
    switch (error) {
        case EPIPE: return "le programme qui la lisait s'est arrêté avant la fin";
        case EBADF: return "elle est fermée";
        default: return hero::SystemReason(error);
    }
}

}  // namespace

std::string WriteStandardOutput(std::string_view bytes) {
    // Otherwise a closed pipe would kill the process before write could return EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Why(errno);
        // Zero sets no errno, and retrying could loop forever.
        if (n == 0) return Why(EIO);
        // A write may be partial: 4 of 10 bytes taken leaves 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace app
