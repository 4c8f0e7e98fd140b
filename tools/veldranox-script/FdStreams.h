// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <streambuf>

namespace script {

// Standard input as the driver reads it: every read error is kept, not thrown, so that the
// driver ends with its own message; a descriptor in non-blocking mode is waited on until it has
// data, as a blocking one would be.
class FdInput final : public std::streambuf {
public:
    explicit FdInput(int fd) : fd_(fd) {}
    // The errno of the read that failed, or 0: the end of the input then was a true end.
    int Error() const { return error_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

// Standard output as the driver writes it: a failed write is kept (a full disk, a reader that
// has gone) and every later write fails at once, so that the driver stops instead of running on
// unheard. A non-blocking descriptor is waited on until it takes more.
class FdOutput final : public std::streambuf {
public:
    explicit FdOutput(int fd);
    int Error() const { return error_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

}  // namespace script
