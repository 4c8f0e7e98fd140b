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
    int exitCode = -1;   // when it exited
    int signal = 0;      // when a signal killed it
    bool timedOut = false;
    bool inputCut = false;  // it stopped reading before all the input was written

    std::vector<std::string> OutLines() const;
    std::vector<std::string> ErrLines() const;
};

struct RunOptions {
    std::vector<std::string> args;
    // Keep standard input open after writing `input`, as a terminal would: the program must
    // end on its own.
    bool keepInputOpen = false;
    std::chrono::milliseconds timeout{30000};
};

// Runs `path` with `input` on its standard input, feeding it and draining both outputs at once
// so that neither side blocks, and kills it once the timeout has passed.
ToolRun RunTool(const std::string& path, std::string_view input, const RunOptions& options = {});

}  // namespace tool_test
