// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <iostream>
#include <string_view>

#include "FdStreams.h"
#include "ScriptDriver.h"

namespace {

int Failed(std::string_view what, int error) {
    std::cerr << "veldranox-script: cannot " << what << ": " << std::strerror(error) << '\n';
    return 1;
}

// A seed is written in decimal digits only, and fits 64 bits: "-1", "+3", "7x" and "" are no
// seeds, rather than a seed that is not the one meant.
std::optional<std::uint64_t> SeedOf(std::string_view text) {
    std::uint64_t seed = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that goes away is a failed write like any other: reported, status 1, rather
    // than a death by signal that the caller must tell apart.
    std::signal(SIGPIPE, SIG_IGN);
    script::FdOutput outBuffer(STDOUT_FILENO);
    std::ostream out(&outBuffer);
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        out << script::Usage() << std::flush;
        return outBuffer.Error() ? Failed("write standard output", outBuffer.Error()) : 0;
    }
    std::optional<std::uint64_t> seed;
    if (argc == 3 && std::string_view(argv[1]) == "--seed") {
        seed = SeedOf(argv[2]);
        if (!seed) {
            std::cerr << "veldranox-script: --seed takes a whole number from 0 to " << UINT64_MAX
                      << '\n'
                      << script::Usage();
            return 2;
        }
    } else if (argc > 1) {
        std::cerr << "veldranox-script: takes no arguments but --seed N or --help\n"
                  << script::Usage();
        return 2;
    }
    script::FdInput inBuffer(STDIN_FILENO);
    std::istream in(&inBuffer);
    script::ScriptDriver driver(out, std::cerr);
    if (seed) driver.SeedRolls(*seed);
    int status = driver.Run(in);
    out.flush();
    if (outBuffer.Error()) status = Failed("write standard output", outBuffer.Error());
    if (inBuffer.Error()) status = Failed("read standard input", inBuffer.Error());
    return status;
}
