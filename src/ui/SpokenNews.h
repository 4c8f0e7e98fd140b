// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QEvent;

class QLabel;

namespace ui {

// What a window says to a screen reader when no focus move says it: the sentence of an action
// that left the focus where it was, and the status bar's news. Qt 6.4 sends a description
// change without its text, and Orca then says nothing; what Orca does say is a notification
// that shows, by its name. Each piece of news is a notification of its own, of no size and
// taking no focus, named once for good, so that a reader that comes late to it still reads
// its words; it goes a few seconds later.
class SpokenNews final : public QObject {
public:
    // How long a piece of news stays for a reader to read it.
    static constexpr int kStayMs = 5000;
    // How long news told while the window is not active waits for it to be active again.
    static constexpr int kWindowBackMs = 1500;

    explicit SpokenNews(QWidget* window);

    // Says the sentence, unless the same turn of the event loop already said it, by a focus
    // move or by the news: the sentence of an action that begins with the status bar's words
    // says them once ("Annulé : + Force. Force : 4, …" and then "Annulé : + Force"). It shows
    // once the turn is over, after the focus move and the changes that the turn sends, which
    // a reader flooded with them may drop.
    void Say(const QString& sentence);
    // A focus move reads this sentence with the control it reaches: it counts as said. What
    // the same turn says after it is read with it too, after its words: a reader flooded by
    // the changes of a new or opened hero keeps the focus and drops a notification.
    void HeardWithFocus(const QString& sentence, QWidget& teller);

    // What it last said, and the notification that says it while it stays.
    QString Said() const { return said_; }
    QWidget* Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SaidThisTurn(const QString& sentence) const;
    void Remember(const QString& sentence);
    void ShowPending(bool waitForWindow);

    QWidget* window_;
    QString said_;
    QPointer<QWidget> shown_;
    QPointer<QWidget> teller_;  // the control that the focus reached in this turn, if any
    QStringList thisTurn_;
    QStringList pending_;
    bool turnWatched_ = false;
    // News told while a dialog holds the keyboard waits for the window to come back, so that
    // it comes after the window and its focus are read again.
    bool awaitingWindow_ = false;
};

// Makes a label a notification of its own: each time it shows, a screen reader says its text.
// For a label that shows news in its place, such as a dialog's reason for a refusal, which a
// notification beside it would have the reader say twice.
void SayWhenShown(QLabel& label);

// Gives the news the notification's role. Called once, before any window.
void InstallNewsAccessibility();

}  // namespace ui
