// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "model/ControlKind.h"

namespace model {

// Told each time a handler starts, before it runs; nested runs arrive in the order they start.
class HandlerObserver {
public:
    virtual ~HandlerObserver() = default;
    virtual void HandlerStarted(std::string_view control, Event event) = 0;
};

}  // namespace model
