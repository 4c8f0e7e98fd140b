// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WordsDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "hero/PlayerWords.h"
#include "ui/Text.h"

namespace ui {

// Builds one of two editors above a shared reason label and button row, and keeps the dialog open
// until the typed text passes the hero's check. The kind decides which of line_ and text_ is
// created; the other stays null, and the later methods pick their field by testing line_. The OK
// button leads to accept(), which either stores the checked text and closes, or shows the reason
// and leaves the field as typed.
WordsDialog::WordsDialog(QWidget* parent, Kind kind, const QString& current)
    : QDialog(parent), kind_(kind), reason_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(this);
    label->setWordWrap(true);
    layout->addWidget(label);
    if (kind == Kind::Name) {
        setWindowTitle(QStringLiteral("Nom du héros"));
        label->setText(QStringLiteral("&Nom du héros, 60 caractères au plus\u00a0:"));
        line_ = new QLineEdit(current, this);
        line_->setObjectName(QStringLiteral("HeroName"));
        // With the whole name selected, the first key typed replaces it.
        line_->selectAll();
        // Room for a long name, and for its label on one line.
        line_->setMinimumWidth(360);
        label->setBuddy(line_);
        layout->addWidget(line_);
    } else {
        setWindowTitle(QStringLiteral("Notes"));
        label->setText(
            QStringLiteral("&Notes sur le héros, 10\u202f000 caractères au plus\u00a0:"));
        text_ = new QPlainTextEdit(current, this);
        text_->setObjectName(QStringLiteral("HeroNotes"));
        // Tab is a character of the notes for nobody: it moves on to the buttons.
        text_->setTabChangesFocus(true);
        text_->setMinimumSize(420, 240);
        label->setBuddy(text_);
        layout->addWidget(text_);
    }
    reason_->setObjectName(QStringLiteral("Reason"));
    reason_->setWordWrap(true);
    // Hidden until a refusal, because Reason() takes the label's visibility as the sign that there
    // is one.
    reason_->hide();
    QPalette palette = reason_->palette();
    palette.setColor(QPalette::WindowText, QColor(0x8a, 0x1c, 0x1c));
    reason_->setPalette(palette);
    layout->addWidget(reason_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &WordsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WordsDialog::reject);
    layout->addWidget(buttons);
}

// A label counts as visible only while its dialog is shown too, so this is empty once the dialog
// has closed.
QString WordsDialog::Reason() const { return reason_->isVisible() ? reason_->text() : QString(); }

QString WordsDialog::Typed() const { return line_ ? line_->text() : text_->toPlainText(); }

void WordsDialog::SetTyped(const QString& text) {
    if (line_) {
        line_->setText(text);
    } else {
        text_->setPlainText(text);
    }
}

// The check returns an empty reason when it takes the text and puts the form to keep in its second
// argument.
void WordsDialog::accept() {
    const std::string typed = Typed().toStdString();
    std::string kept;
    const std::string reason = kind_ == Kind::Name ? hero::CheckName(typed, kept)
                                                   : hero::CheckNotes(typed, kept);
    if (!reason.empty()) {
        // "le nom contient…" opens the sentence: its first letter in capitals.
        QString sentence = ToQString(reason);
        // Indexing the first letter needs a non-empty sentence, which the test above ensures.
        sentence[0] = sentence[0].toUpper();
        reason_->setText(sentence + QLatin1Char('.'));
        reason_->setAccessibleName(reason_->text());
        reason_->show();
        (line_ ? static_cast<QWidget*>(line_) : text_)->setFocus();
        return;
    }
    // Stored before the base class closes the dialog, so that whoever reacts to its acceptance
    // already finds the text in Kept(). A refusal leaves kept_ untouched.
    kept_ = std::move(kept);
    QDialog::accept();
}

}  // namespace ui
