// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

// "12 caractères restants", "1 caractère restant".
QString RemainingText(int remaining);

// The small dialog in which the player writes the hero's name ("Nom du héros…", one field) or
// its notes ("Notes…", plain text of many lines). "OK", or Ctrl+Enter, takes the text only once
// the hero can hold it; until then the dialog stays open with what the player typed and says
// why below it. The name field takes no character past the hero's limit, and counts down
// what is left ("12 caractères restants").
class WordsDialog final : public QDialog {
public:
    enum class Kind { Name, Notes };

    WordsDialog(QWidget* parent, Kind kind, const QString& current);

    // The text as the hero keeps it (the name trimmed, the notes' line ends made "\n"), once
    // the dialog was accepted.
    const std::string& Kept() const { return kept_; }
    // What the name's counter says; empty for the notes.
    QString Remaining() const;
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
    QLabel* remaining_ = nullptr;
    QLabel* reason_;
    std::string kept_;
};

}  // namespace ui
