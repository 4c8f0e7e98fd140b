// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CodeDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/SpokenNews.h"

namespace ui {

CodeDialog::CodeDialog(QWidget* parent, CodeCheck check)
    : QDialog(parent),
      check_(std::move(check)),
      field_(new QLineEdit(this)),
      reason_(new QLabel(this)) {
    setObjectName(QStringLiteral("CodeDialog"));
    setWindowTitle(QStringLiteral("Charger un code"));
    auto* label = new QLabel(
        QStringLiteral("Le code du héros, par exemple %1 :").arg(QLatin1String(kExampleCode)),
        this);
    label->setBuddy(field_);
    field_->setObjectName(QStringLiteral("CodeField"));
    field_->setAccessibleName(QStringLiteral("Code du héros"));
    reason_->setObjectName(QStringLiteral("CodeReason"));
    reason_->setTextFormat(Qt::PlainText);
    reason_->setWordWrap(true);
    SayWhenShown(*reason_);
    QPalette palette = reason_->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    reason_->setPalette(palette);
    reason_->hide();
    mend_ = new QPushButton(this);
    mend_->setObjectName(QStringLiteral("CodeMend"));
    mend_->setAutoDefault(false);
    mend_->hide();
    connect(mend_, &QPushButton::clicked, this, [this] {
        field_->setText(mended_);
        field_->setFocus(Qt::OtherFocusReason);
        mend_->hide();
        // The reason was the typed code's: the code in the field now holds a hero.
        reason_->hide();
        field_->setAccessibleDescription(QString());
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CodeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CodeDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addWidget(reason_);
    layout->addWidget(mend_, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

QString CodeDialog::Code() const { return field_->text().trimmed(); }

// isVisible() also depends on the dialog itself, so the reason reads as empty while the dialog is
// not on screen.
QString CodeDialog::Reason() const { return reason_->isVisible() ? reason_->text() : QString(); }

void CodeDialog::accept() {
    if (Code().isEmpty()) {
        reject();
        return;
    }
    const CodeVerdict verdict = check_ ? check_(Code()) : CodeVerdict{};
    if (verdict.reason.isEmpty()) {
        QDialog::accept();
        return;
    }
    const QString said = QStringLiteral("Code refusé : %1").arg(verdict.reason);
    // The field keeps the focus: a screen reader hears the reason as the label shows it
    // again, and from the field when it comes back to it.
    reason_->hide();
    reason_->setText(said);
    reason_->show();
    mended_ = verdict.mended;
    mend_->setText(QStringLiteral("Essayer %1").arg(mended_));
    mend_->setAccessibleDescription(
        QStringLiteral("Met dans le champ le seul code voisin qui donne un héros"));
    mend_->setVisible(!mended_.isEmpty());
    field_->setAccessibleDescription(said);
    FitTheReason();
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
}

void CodeDialog::FitTheReason() {
    // A wrapped label's height depends on its width, which a dialog already shown does not
    // ask again by itself: the reason would be clipped at its top and bottom.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    setMinimumHeight(needed);
    if (height() < needed) resize(width(), needed);
}

}  // namespace ui
