// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpokenNews.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <utility>

#include "ui/SpokenText.h"

namespace ui {

namespace {

// One piece of news: its words are its name, from its showing to its end.
class NewsItem final : public QWidget {
public:
    // The window owns the item as its child, so closing the window for good also ends news still
    // on show.
    NewsItem(QWidget* window, const QString& words) : QWidget(window), words_(words) {
        setObjectName(QStringLiteral("SpokenNews"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    const QString& Words() const { return words_; }

private:
    // Const, because the accessible name is read from here: a reader that asks late gets the same
    // words as one that asks at once.
    const QString words_;
};

class NewsAccessible final : public QAccessibleWidget {
public:
    explicit NewsAccessible(NewsItem* news) : QAccessibleWidget(news, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const NewsItem*>(widget())->Words();
        return QString();
    }
};

constexpr char kSaidWhenShown[] = "veldranoxSaidWhenShown";

class ShownLabelAccessible final : public QAccessibleWidget {
public:
    explicit ShownLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QString();
    }
};

// Null for any other object leaves Qt to look elsewhere for its interface. The label's mark is
// read when its interface is made, so it has to be set before that.
QAccessibleInterface* NewsFactory(const QString&, QObject* object) {
    if (auto* news = dynamic_cast<NewsItem*>(object)) return new NewsAccessible(news);
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (label->property(kSaidWhenShown).toBool()) return new ShownLabelAccessible(label);
    }
    return nullptr;
}

}  // namespace

SpokenNews::SpokenNews(QWidget* window) : QObject(window), window_(window) {}

void SpokenNews::Say(const QString& sentence) {
    if (sentence.isEmpty() || SaidThisTurn(sentence)) return;
    Remember(sentence);
    // The focused control carries the news in place of a notification: with "A" already in its
    // property, saying "B" leaves "A. B" there, and nothing joins the pending list.
    if (teller_) {
        const QString said = teller_->property(kSaid).toString();
        teller_->setProperty(kSaid,
                             said.isEmpty() ? sentence : said + QStringLiteral(". ") + sentence);
        return;
    }
    pending_.push_back(sentence);
}

void SpokenNews::HeardWithFocus(const QString& sentence, QWidget& teller) {
    // An empty sentence leaves no teller, so what the turn says next is shown as a notification.
    if (sentence.isEmpty()) return;
    Remember(sentence);
    teller_ = &teller;
}

bool SpokenNews::SaidThisTurn(const QString& sentence) const {
    for (const QString& said : thisTurn_) {
        // Works one way only: after "A. B", "A" counts as said, but after "A", "A. B" is still
        // said whole. The full stop keeps "Force" from matching "Forces".
        if (said == sentence || said.startsWith(sentence + QLatin1Char('.'))) return true;
    }
    return false;
}

void SpokenNews::Remember(const QString& sentence) {
    thisTurn_.push_back(sentence);
    // One timer serves the whole turn, however many sentences it brings.
    if (turnWatched_) return;
    turnWatched_ = true;
    QTimer::singleShot(0, this, [this] {
        ShowPending(true);
        teller_ = nullptr;
        thisTurn_.clear();
        turnWatched_ = false;
    });
}

bool SpokenNews::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate && awaitingWindow_) {
        awaitingWindow_ = false;
        window_->removeEventFilter(this);
        // After Qt has told the window's activation and its focus.
        QTimer::singleShot(0, this, [this] { ShowPending(false); });
    }
    return false;
}

void SpokenNews::ShowPending(bool waitForWindow) {
    if (pending_.isEmpty()) return;
    // A dialog just closed leaves the window to be activated again by the window manager;
    // one that does not come back in a while (the player went to another program) hears
    // the news all the same.
    if (waitForWindow && window_->isVisible() && !window_->isActiveWindow()) {
        // Sentences from later turns join the pending list and share the wait already begun.
        if (!awaitingWindow_) {
            awaitingWindow_ = true;
            window_->installEventFilter(this);
            QTimer::singleShot(kWindowBackMs, this, [this] {
                // The flag is down if the window came back first; the event filter has then seen
                // to the showing.
                if (!awaitingWindow_) return;
                awaitingWindow_ = false;
                window_->removeEventFilter(this);
                ShowPending(false);
            });
        }
        return;
    }
    // Emptied before anything shows, so a second call finds nothing left to repeat.
    const QStringList pending = std::exchange(pending_, {});
    for (const QString& sentence : pending) {
        said_ = sentence;
        auto* item = new NewsItem(window_, sentence);
        shown_ = item;
        item->show();
        // With the item as context, the timer is dropped if the item goes earlier with its window.
        QTimer::singleShot(kStayMs, item, [item] { item->deleteLater(); });
    }
}

void SayWhenShown(QLabel& label) { label.setProperty(kSaidWhenShown, true); }

void InstallNewsAccessibility() {
    // The static's initializer runs once, so calling again does not install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&NewsFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
