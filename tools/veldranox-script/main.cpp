// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <string_view>

#include "FdStreams.h"
#include "ScriptDriver.h"

namespace {

int Failed(std::string_view what, int error) {
    std::cerr << "veldranox-script: cannot " << what << ": " << std::strerror(error) << '\n';
    return 1;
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
    if (argc > 1) {
        std::cerr << "veldranox-script: takes no arguments but --help\n" << script::Usage();
        return 2;
    }
    script::FdInput inBuffer(STDIN_FILENO);
    std::istream in(&inBuffer);
    script::ScriptDriver driver(out, std::cerr);
    int status = driver.Run(in);
    out.flush();
    if (outBuffer.Error()) status = Failed("write standard output", outBuffer.Error());
    if (inBuffer.Error()) status = Failed("read standard input", inBuffer.Error());
    return status;
}
