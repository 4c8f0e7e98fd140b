// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// Every kind of user action on the hero sheet, each timed alone: "action/...".
void RegisterModelActions();

}  // namespace bench
