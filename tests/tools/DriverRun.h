// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "RunTool.h"

// The headless driver as its tests run it, and the lines it writes.
namespace tool_test {

// Runs veldranox-script, the one built with the tests, with `script` on its standard input.
ToolRun RunDriver(std::string_view script, const RunOptions& options = {});

// The lines it writes when a window is shown or unloaded and when the program ends.
inline const std::string kShow1 = R"({"event":"show","window":"Form1"})";
inline const std::string kShow2 = R"({"event":"show","window":"Form2"})";
inline const std::string kUnload1 = R"({"event":"unload","window":"Form1"})";
inline const std::string kEnd = R"({"event":"end"})";

// Its answer to `get`, with `value` as JSON text ("\"80\"", "true", "null").
std::string Got(std::string_view control, std::string_view property, std::string_view value);
// Its refusal of the script's line `line` on standard error.
std::string Refused(int line, std::string_view reason);

}  // namespace tool_test
