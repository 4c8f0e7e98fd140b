// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

// The small dialog in which the player writes the hero's name ("Nom du héros…", one field) or
// its notes ("Notes…", plain text of many lines). "OK" takes the text only once the hero can
// hold it; until then the dialog stays open with what the player typed and says why below it.
class WordsDialog final : public QDialog {
public:
    enum class Kind { Name, Notes };

    WordsDialog(QWidget* parent, Kind kind, const QString& current);

    // The text as the hero keeps it (the name trimmed, the notes' line ends made "\n"), once
    // the dialog was accepted.
    const std::string& Kept() const { return kept_; }
    // Why the last "OK" was refused; empty when nothing was.
    QString Reason() const;
    // What the field holds, as typed.
    QString Typed() const;
    void SetTyped(const QString& text);

    void accept() override;

private:
    Kind kind_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLabel* reason_;
    std::string kept_;
};

}  // namespace ui
