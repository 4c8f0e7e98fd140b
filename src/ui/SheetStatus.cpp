// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SheetStatus.h"

#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include "ui/FormWindow.h"
#include "ui/SpokenNews.h"

namespace ui {

SheetStatus::SheetStatus(QWidget* window)
    : QStatusBar(window), message_(new QLabel(this)), hero_(new QLabel(this)) {
    setObjectName(QStringLiteral("SheetStatus"));
    setSizeGripEnabled(false);
    message_->setObjectName(QStringLiteral("StatusMessage"));
    message_->setTextFormat(Qt::PlainText);
    // The label's name is what it last told, never the help it shows meanwhile: a screen reader
    // hears the news, and has the help from the control itself.
    message_->setAccessibleName(QStringLiteral("Aucune action pour l'instant"));
    // A long message never widens a window that can grow: it is cut short with "…" to the
    // room the bar has, and shown whole in its tooltip.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message_->installEventFilter(this);
    hero_->setObjectName(QStringLiteral("StatusHero"));
    hero_->setTextFormat(Qt::PlainText);
    hero_->setContentsMargins(0, 0, 6, 0);
    addWidget(message_, 1);
    addPermanentWidget(hero_);
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, [this] {
        told_.clear();
        ShowLeft();
    });
}

void SheetStatus::Tell(const QString& what) {
    told_ = what;
    // The help gives way to the news until the pointer or the focus moves on.
    help_.clear();
    helped_ = nullptr;
    pointerWhenTold_ = QCursor::pos();
    message_->setAccessibleName(what);
    expiry_.start(kMessageMs);
    ShowLeft();
    // A screen reader hears it from the window's news, once, even when the same words come
    // twice; unless the action's own sentence has just said it.
    if (news_) {
        news_->Say(what);
    } else if (auto* window = dynamic_cast<FormWindow*>(parentWidget())) {
        window->News().Say(what);
    }
}

void SheetStatus::ShowHero(const QString& who, const QString& kept, bool finished) {
    QStringList parts{who, kept};
    if (finished) parts << QStringLiteral("Héros terminé");
    const QString text = parts.join(QStringLiteral(" — "));
    if (hero_->text() != text) hero_->setText(text);
}

void SheetStatus::ShowHelp(const QString& help) {
    // The bar has one line: a tooltip's lines follow one another on it.
    help_ = QString(help).replace(QLatin1Char('\n'), QStringLiteral(" — "));
    ShowLeft();
}

void SheetStatus::FollowControls(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w == this || isAncestorOf(w) || w->inherits("QMenuBar") || w->inherits("QMenu")) {
            continue;
        }
        w->installEventFilter(this);
    }
}

void SheetStatus::SayThrough(SpokenNews& news) { news_ = &news; }

QString SheetStatus::Shown() const { return shown_; }

QString SheetStatus::HeroState() const { return hero_->text(); }

bool SheetStatus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == message_) {
        if (event->type() == QEvent::Resize) CutToRoom();
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::FocusIn:
            if (OnlyComesBack(*event)) break;
            helped_ = w;
            ShowHelp(w->toolTip());
            break;
        case QEvent::Leave:
            if (helped_ == w) {
                helped_ = nullptr;
                ShowHelp(QString());
            }
            break;
        case QEvent::ToolTipChange:
            // A press that greys the button under the pointer changes the reason shown.
            if (helped_ == w) ShowHelp(w->toolTip());
            break;
        default: break;
    }
    return false;
}

bool SheetStatus::OnlyComesBack(const QEvent& event) const {
    if (told_.isEmpty()) return false;
    // A dialog or a menu closed: the sheet takes the focus back where it was, and the pointer
    // that rested on a control meets it again. The news of what the dialog did stays.
    if (event.type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }
    return QCursor::pos() == pointerWhenTold_;
}

void SheetStatus::ShowLeft() {
    shown_ = help_.isEmpty() ? told_ : help_;
    CutToRoom();
}

void SheetStatus::CutToRoom() {
    const QString text = message_->fontMetrics().elidedText(shown_, Qt::ElideRight,
                                                            message_->contentsRect().width());
    if (message_->text() != text) message_->setText(text);
    const QString tip = text == shown_ ? QString() : shown_;
    if (message_->toolTip() != tip) message_->setToolTip(tip);
}

}  // namespace ui
