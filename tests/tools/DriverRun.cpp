// SPDX-License-Identifier: GPL-3.0-or-later
#include "DriverRun.h"

namespace tool_test {

ToolRun RunDriver(std::string_view script, const RunOptions& options) {
    return RunTool(VELDRANOX_SCRIPT_PATH, script, options);
}

std::string Got(std::string_view control, std::string_view property, std::string_view value) {
    // Nothing is escaped and `value` gets no quotes here, so a text must bring its own:
    // Got("Label14", "Caption", "\"3\"") ends in "value":"3"}, while true stays bare.
    return R"({"control":")" + std::string(control) + R"(","property":")" + std::string(property) +
           R"(","value":)" + std::string(value) + "}";
}

std::string Refused(int line, std::string_view reason) {
    return "veldranox-script: line " + std::to_string(line) + ": " + std::string(reason);
}

}  // namespace tool_test
