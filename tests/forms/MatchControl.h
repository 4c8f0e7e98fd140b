// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <unordered_set>

#include "forms/ExpectedForms.h"
#include "model/FormModel.h"

// Readable failure messages for the geometry types.
namespace model {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}

inline void PrintTo(const Colour& c, std::ostream* os) {
    *os << "(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")";
}

inline void PrintTo(const Font& f, std::ostream* os) {
    *os << "\"" << f.family << "\" " << f.points << (f.bold ? " bold" : "");
}

}  // namespace model

namespace expected_forms {

// Checks one record, field by field, against its expected row: the state that rules read and
// write, and the layout that the window draws from the record's definition.
inline void ExpectMatches(const model::FormModel& window, const Control& want) {
    SCOPED_TRACE(std::string(want.name));
    const auto id = window.Find(want.name);
    ASSERT_TRUE(id) << "missing control";
    const model::ControlState& got = window[*id];
    const model::ControlState* frame = window.Container(*id);
    EXPECT_EQ(got.Kind(), want.kind);
    EXPECT_EQ(frame ? frame->Name() : std::string_view(), want.container);
    EXPECT_EQ(got.caption, want.caption);
    EXPECT_EQ(got.enabled, want.enabled) << "Enabled";
    EXPECT_EQ(got.visible, want.visible) << "Visible";
    EXPECT_EQ(got.value, want.value) << "Value";
    EXPECT_EQ(got.foreColor, want.foreColor) << "ForeColor";
    EXPECT_EQ(got.def->rect, want.rect) << "rect";
    EXPECT_EQ(got.def->font, want.font) << "font";
    EXPECT_EQ(got.def->backColor, want.backColor) << "BackColor";
}

// Every expected row matches, and the window holds no control that the rows leave out.
inline void ExpectWindowMatches(const model::FormModel& window, const std::vector<Control>& rows) {
    std::unordered_set<std::string_view> names;
    for (const Control& row : rows) {
        EXPECT_TRUE(names.insert(row.name).second) << "row twice: " << row.name;
        ExpectMatches(window, row);
    }
    for (const model::ControlState& c : window.Controls()) {
        EXPECT_TRUE(names.contains(c.Name())) << "unexpected control " << c.Name();
    }
    EXPECT_EQ(window.Controls().size(), rows.size());
}

}  // namespace expected_forms
