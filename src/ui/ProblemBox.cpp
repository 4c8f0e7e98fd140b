// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProblemBox.h"

#include <QDir>
#include <QMessageBox>
#include <QStringList>

namespace ui {

namespace {

// A message box grows with its text: a path or a code from outside, thousands of characters
// long, would make it taller than the screen and its button unreachable. Each line is cut, and
// so is their number.
QString FitForABox(const QString& text) {
    constexpr qsizetype kLongestLine = 300;
    constexpr qsizetype kMostLines = 20;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > kMostLines) {
        lines.resize(kMostLines);
        lines.back() = QStringLiteral("…");
    }
    for (QString& line : lines) line = CutShort(line, kLongestLine);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void ShowProblem(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, FitForABox(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(path); }

QString CutShort(const QString& text, qsizetype longest) {
    if (text.size() <= longest) return text;
    QString cut = text.left(longest - 1);
    if (cut.back().isHighSurrogate()) cut.chop(1);
    return cut + QStringLiteral("…");
}

}  // namespace ui
