// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tool_test {

// How one run of a program ended and what it wrote.
struct ToolRun {
    std::string out;
    std::string err;
    int exitCode = -1;  // when it exited
    int signal = 0;     // when a signal killed it
    bool timedOut = false;
    bool inputCut = false;  // it stopped reading before all the input was written

    std::vector<std::string> OutLines() const;
    std::vector<std::string> ErrLines() const;
};

// What the program's standard input is: the pipe that `input` is fed through, or something
// that a careless caller may hand it instead.
enum class Input { Pipe, NonBlockingPipe, Closed, Folder };
// What its standard output is: the pipe that is read back, or a place where writes fail.
enum class Output { Pipe, Closed, Full, ReaderGone };

struct RunOptions {
    std::vector<std::string> args;
    // Keep standard input open after writing `input`, as a terminal would: the program must
    // end on its own.
    bool keepInputOpen = false;
    std::chrono::milliseconds timeout{30000};
    Input stdinIs = Input::Pipe;
    Output stdoutIs = Output::Pipe;
    // Nothing is fed before this has passed, so that a program reading at once finds no data.
    std::chrono::milliseconds inputDelay{0};
    // The program starts with SIGPIPE at its default rather than ignored.
    bool defaultSigpipe = false;
};

// Runs `path` with `input` on its standard input, feeding it and draining both outputs at once
// so that neither side blocks, and kills it once the timeout has passed.
ToolRun RunTool(const std::string& path, std::string_view input, const RunOptions& options = {});

}  // namespace tool_test
