// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FontStandIns.h"

#include <QString>
#include <array>
#include <cmath>

#include "faces/BuiltInFaces.h"
#include "forms/SheetControls.h"
#include "ui/Text.h"

namespace ui {

namespace {

struct Narrowed {
    std::string_view window;
    std::string_view control;
};

// Captions that the stand-in sets wider than the original face did: each is drawn in the
// sans face narrowed, at the same size, rather than cut off. The caption test finds any that is missing.
constexpr std::array kNarrowed{
    Narrowed{forms::form2::kWindow.name,
             forms::form2::controls::NameOf(forms::form2::controls::kSentenceStart)},
};

QFont Make(std::string_view family, double points, bool bold, QFont::StyleHint hint) {
    QFont f(ToQString(family));
    f.setStyleHint(hint);
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

}  // namespace

QFont StandInFont(const model::Font& font) {
    if (font.family == "Courier") {
        return Make(faces::kMono, font.points, font.bold, QFont::TypeWriter);
    }
    return Make(faces::kSans, font.points, font.bold, QFont::SansSerif);
}

QFont ControlFont(const model::WindowDef& window, const model::ControlDef& control) {
    const model::Font& named = control.font.IsDefault() ? window.defaultFont : control.font;
    for (const Narrowed& n : kNarrowed) {
        if (n.window == window.name && n.control == control.name) {
            QFont narrow = Make(faces::kSans, named.points, named.bold, QFont::SansSerif);
            narrow.setStretch(faces::kNarrowStretch);
            return narrow;
        }
    }
    return StandInFont(named);
}

}  // namespace ui
