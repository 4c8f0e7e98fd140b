// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "DriverRun.h"

namespace {

using namespace tool_test;

std::string CannotRead(int error) {
    return "veldranox-script: cannot read standard input: " + std::string(std::strerror(error));
}
std::string CannotWrite(int error) {
    return "veldranox-script: cannot write standard output: " + std::string(std::strerror(error));
}

// Far more output than any pipe holds, so that a driver that ignored its failed writes would
// still be reading when the test ends it.
std::string ManyGets() {
    std::string input;
    for (int i = 0; i < 200000; ++i) input += "get Form1 Caption\n";
    return input;
}

struct StreamCase {
    std::string name;
    RunOptions options;
    std::string input;
    std::vector<std::string> out;  // only when standard output is the pipe read back
    std::vector<std::string> err;
    int exit;
    bool stopsReading = false;  // it must end before it has read all the input
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class DriverStreams : public ::testing::TestWithParam<StreamCase> {};

// Standard input or output that cannot be used ends the run with one line that says which and
// why, and status 1; the driver is never killed by a signal, and waits on a non-blocking input.
TEST_P(DriverStreams, EndWithTheirStatusAndMessage) {
    const StreamCase& c = GetParam();
    const ToolRun run = RunDriver(c.input, c.options);
    EXPECT_FALSE(run.timedOut) << "the driver hung";
    EXPECT_EQ(run.signal, 0) << "the driver was killed by signal " << run.signal;
    EXPECT_EQ(run.exitCode, c.exit);
    EXPECT_EQ(run.ErrLines(), c.err);
    EXPECT_EQ(run.OutLines(), c.out);
    if (c.stopsReading) {
        EXPECT_TRUE(run.inputCut) << "the driver read on after a failed write";
    }
}

const std::vector<StreamCase> kStreams = {
    {"ClosedInput", {.stdinIs = Input::Closed}, "", {kShow1}, {CannotRead(EBADF)}, 1},
    {"FolderAsInput", {.stdinIs = Input::Folder}, "", {kShow1}, {CannotRead(EISDIR)}, 1},
    {"NonBlockingInputIsWaitedOn",
     {.stdinIs = Input::NonBlockingPipe, .inputDelay = std::chrono::milliseconds(300)},
     "get Form1 Caption\nclick Command2\n",
     {kShow1, R"({"control":"Form1","property":"Caption","value":"VELDRANOX"})", kEnd},
     {},
     0},
    {"FullDisk", {.stdoutIs = Output::Full}, "click Command1\n", {}, {CannotWrite(ENOSPC)}, 1},
    {"ClosedOutput", {.stdoutIs = Output::Closed}, "click Command1\n", {}, {CannotWrite(EBADF)}, 1},
    {"ReaderGoneWithSigpipeIgnored",
     {.stdoutIs = Output::ReaderGone},
     ManyGets(),
     {},
     {CannotWrite(EPIPE)},
     1,
     true},
    {"ReaderGoneWithSigpipeAtItsDefault",
     {.stdoutIs = Output::ReaderGone, .defaultSigpipe = true},
     ManyGets(),
     {},
     {CannotWrite(EPIPE)},
     1,
     true},
    {"HelpOntoAFullDisk",
     {.args = {"--help"}, .stdoutIs = Output::Full},
     "",
     {},
     {CannotWrite(ENOSPC)},
     1},
};

INSTANTIATE_TEST_SUITE_P(Driver, DriverStreams, ::testing::ValuesIn(kStreams),
                         [](const auto& info) { return info.param.name; });

}  // namespace
