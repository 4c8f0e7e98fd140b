// SPDX-License-Identifier: GPL-3.0-or-later
#include "FdStreams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace script {

namespace {

// Waits until `fd` is ready for `events`; false, with errno set, when even waiting fails.
bool WaitFor(int fd, short events) {
    pollfd one{fd, events, 0};
    for (;;) {
        // The wait has no time limit. A hang-up or an error on the descriptor also counts as
        // ready; the caller's next read or write then reports it.
        if (poll(&one, 1, -1) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

}  // namespace

FdInput::int_type FdInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // Once a read has failed, the descriptor is not tried again.
    if (error_ != 0) return traits_type::eof();
    for (;;) {
        const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
            // The conversion keeps a byte 0xFF distinct from the end-of-file value.
            return traits_type::to_int_type(*gptr());
        }
        if (n == 0) return traits_type::eof();
        if (errno == EINTR) continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd_, POLLIN)) continue;
        // When WaitFor fails, this is the errno of poll, not EAGAIN.
        error_ = errno;
        return traits_type::eof();
    }
}

FdOutput::FdOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdOutput::int_type FdOutput::overflow(int_type ch) {
    if (!Drain()) return traits_type::eof();
    // Called with no character, overflow only empties the buffer, and not_eof turns that into a
    // success value.
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int FdOutput::sync() { return Drain() ? 0 : -1; }

bool FdOutput::Drain() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        // A write may take only part of the bytes; `next` moves past those and the loop offers the
        // rest.
        const ssize_t n = write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (n > 0) {
            next += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd_, POLLOUT)) {
            continue;
        } else {
            // A write that returns 0 sets no errno, so EIO stands in and ends the loop.
            error_ = n < 0 ? errno : EIO;
        }
    }
    // What could not be written is dropped with the failure: nothing more will be.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

}  // namespace script
