// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WordsDialog.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QValidator>
#include <QVBoxLayout>

#include "hero/PlayerWords.h"
#include "ui/Text.h"

namespace ui {

namespace {

constexpr int kMaxName = static_cast<int>(hero::kMaxNameCharacters);

// Characters as the hero counts them: a letter outside the first plane of Unicode is one,
// though Qt holds it in two halves.
int Characters(const QString& text) {
    int count = 0;
    for (const QChar c : text) count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

// The name field takes no character past the hero's limit: typed, it is not taken; pasted,
// what goes past the limit is left out, from the end of what came in.
class NameLength final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& cursor) const override {
        int over = Characters(input) - kMaxName;
        while (over > 0 && cursor > 0) {
            const int width = cursor > 1 && input[cursor - 1].isLowSurrogate() ? 2 : 1;
            input.remove(cursor - width, width);
            cursor -= width;
            --over;
        }
        return over > 0 ? Invalid : Acceptable;
    }
};

}  // namespace

QString RemainingText(int remaining) {
    return remaining > 1 ? QStringLiteral("%1 caractères restants").arg(remaining)
                         : QStringLiteral("%1 caractère restant").arg(remaining);
}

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
        line_->setValidator(new NameLength(line_));
        line_->selectAll();
        // Room for a long name, and for its label on one line.
        line_->setMinimumWidth(360);
        label->setBuddy(line_);
        layout->addWidget(line_);
        remaining_ = new QLabel(this);
        remaining_->setObjectName(QStringLiteral("Remaining"));
        layout->addWidget(remaining_);
        const auto count = [this] {
            remaining_->setText(RemainingText(std::max(0, kMaxName - Characters(line_->text()))));
        };
        connect(line_, &QLineEdit::textChanged, remaining_, count);
        count();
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
    reason_->hide();
    QPalette palette = reason_->palette();
    palette.setColor(QPalette::WindowText, QColor(0x8a, 0x1c, 0x1c));
    reason_->setPalette(palette);
    layout->addWidget(reason_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &WordsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WordsDialog::reject);
    layout->addWidget(buttons);
    // Enter is a line of the notes: Ctrl+Enter gives them, in either dialog.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* give = new QShortcut(keys, this);
        give->setContext(Qt::WindowShortcut);
        connect(give, &QShortcut::activated, this, &WordsDialog::accept);
    }
    buttons->button(QDialogButtonBox::Ok)->setToolTip(QStringLiteral("Ctrl+Entrée"));
}

QString WordsDialog::Remaining() const { return remaining_ ? remaining_->text() : QString(); }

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
