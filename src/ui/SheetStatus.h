// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QStatusBar>
#include <QString>
#include <QTimer>

class QLabel;

namespace ui {

class SpokenNews;

// The sheet's status bar. On the left, for a few seconds, what the last action did ("Fiche
// copiée"), as a label whose accessible name follows, so that a screen reader hears it; and,
// while the pointer rests on a control or a menu entry or a control has the keyboard's focus,
// its help: the same text as its tooltip, its lines on one. On the right, for good, the hero
// as it stands: its name or race, whether it is saved, and whether it is finished.
class SheetStatus final : public QStatusBar {
public:
    // How long a message stays.
    static constexpr int kMessageMs = 6000;

    explicit SheetStatus(QWidget* window);

    // Says what the last action did, in French: "Héros enregistré dans « aelys.veldranox »".
    void Tell(const QString& what);
    // The hero as it stands: `who` is its name or race, `kept` whether and how it is saved
    // ("enregistré", "modifié").
    void ShowHero(const QString& who, const QString& kept, bool finished);
    // The help of what the pointer or the focus is on; empty when it is on nothing that has one.
    void ShowHelp(const QString& help);
    // Has the news said by `news`, the notifications of a window that is not one of the forms'
    // (those say theirs by their own).
    void SayThrough(SpokenNews& news);
    // Shows the help of the controls of `window` as the pointer and the focus meet them.
    void FollowControls(QWidget& window);

    // What the left of the bar shows now, whole however short it is cut, and what it last told.
    QString Shown() const;
    QString Told() const { return told_; }
    QString HeroState() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLeft();
    // Puts what is shown on the left into the room the label has.
    void CutToRoom();
    // Whether an event that would show a control's help only brings back where the pointer or
    // the focus already was, as a dialog closes over the sheet, while the news is shown.
    bool OnlyComesBack(const QEvent& event) const;

    QLabel* message_;
    QLabel* hero_;
    QTimer expiry_;
    QString told_;
    QString help_;
    QString shown_;  // whole, however short the label cuts it
    QPointer<SpokenNews> news_;
    QPoint pointerWhenTold_;
    QPointer<QWidget> helped_;  // the control whose help is shown, if any
};

}  // namespace ui
