// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bench {

// One run of a program up to the line it prints when its window is painted.
struct StartupRun {
    bool ok = false;
    double secondsToLine = 0;  // from just before the spawn to the line read
    long peakResidentKiB = 0;  // the whole run's, as the kernel counted it
    double cpuSeconds = 0;     // user and system time of the whole run, every thread's
    std::string error;
};

// Runs `program` with the environment of this process plus `extraEnvironment` ("NAME=value"),
// its standard output read until a line equal to `line`; a program that prints no such line
// within `timeoutSeconds` is killed, and the run is not ok.
StartupRun RunUntilLine(const std::string& program,
                        const std::vector<std::string>& extraEnvironment, const std::string& line,
                        double timeoutSeconds);

}  // namespace bench
