// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/OutputRule.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "hero/FileIo.h"

namespace hero {

namespace {

std::string Named(const std::string& path) { return "« " + path + " »"; }

}  // namespace

// Only the letters of `arg` are lowered, so the suffixes must be lower case already. With ".pdf",
// "Vorn.PDF" matches.
bool EndsWithSuffix(std::string_view arg, std::span<const std::string_view> suffixes) {
    return std::any_of(suffixes.begin(), suffixes.end(), [arg](std::string_view suffix) {
        // The strict comparison refuses a bare ".pdf", and it keeps `arg.end() - suffix.size()`
        // inside the text.
        if (arg.size() <= suffix.size()) return false;
        return std::equal(
            suffix.begin(), suffix.end(), arg.end() - suffix.size(),
            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    });
}

bool IsOutputName(std::string_view arg, std::span<const std::string_view> suffixes) {
    return arg == kStandardOutput || EndsWithSuffix(arg, suffixes);
}

std::string WhyNotReplaced(const std::string& path, std::string_view kind, std::size_t enough,
                           const KindCheck& isOfKind) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Nothing there is the usual case; any other fault is the writer's to tell.
        return {};
    }
    const std::string notKind =
        Named(path) + " existe et n'est pas " + std::string(kind) + " : il n'est pas remplacé";
    // stat follows links, so a link to a regular file passes here, while a directory, a pipe or a
    // device is refused before it is opened.
    if (!S_ISREG(info.st_mode)) return notKind;
    if (info.st_size == 0) return {};
    // Non-blocking: the file may have become a pipe since it was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Named(path) + " existe et ne peut pas être lu (" + SystemReason(errno) +
               ") : il n'est pas remplacé";
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    std::string head(std::min(size, enough), '\0');
    std::size_t got = 0;
    // read may give fewer bytes than asked, so it is called until the head is full. An interrupted
    // call is tried again; the end of the file or another error leaves the loop with what was read
    // so far.
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Drops the zero bytes that filled the buffer past what was read, so that `isOfKind` judges
    // only bytes of the file.
    head.resize(got);
    return isOfKind(head, size) ? std::string() : notKind;
}

bool LooksLikePdf(std::string_view head, std::size_t) { return head.starts_with("%PDF-"); }

}  // namespace hero
