// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlayWindow.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

#include "hero/SheetText.h"
#include "ui/SheetStatus.h"
#include "ui/SpokenNews.h"
#include "ui/Text.h"

namespace ui {

namespace {

// The no-break spaces keep the guillemets on the same line as the text they enclose when a message
// wraps.
QString Quoted(const QString& text) { return QStringLiteral("«\u00a0%1\u00a0»").arg(text); }

// The parent owns the button. Auto-default is turned off because Enter belongs to the two line
// fields here, whose returnPressed adds the gear line or writes the journal entry.
QPushButton* Button(const QString& text, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

QSpinBox* Count(const QString& name, const QString& tip, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    // The box clamps what is typed to this range, so the session is not asked for a negative count
    // or one above hero::kMaxCount.
    box->setRange(0, static_cast<int>(hero::kMaxCount));
    // A number typed is one step once it is whole (Enter, or the focus leaving), not a step a
    // digit.
    box->setKeyboardTracking(false);
    box->setAccessibleName(name);
    box->setToolTip(tip);
    return box;
}

// A button that its own press greys hands the focus to what it acts on: left to Qt, the focus
// would go on to the next control, which the same key pressed again would press, "+1" after
// "−1" or "Descendre" after "Monter", undoing what was done.
void Enable(QPushButton& button, bool enabled, QWidget& heir) {
    // The focus has to be moved before the button is disabled, since disabling it is what makes Qt
    // pass the focus on. The window is asked for its focus widget, rather than the button for
    // hasFocus(), so that this also holds while another window is active.
    if (!enabled && button.window()->focusWidget() == &button) heir.setFocus(Qt::OtherFocusReason);
    button.setEnabled(enabled);
}

}  // namespace

QString JournalText(const hero::JournalEntry& entry) {
    return ToQString(hero::DateInFrench(entry.date)) + QStringLiteral(" — ") +
           ToQString(entry.text);
}

// Builds the controls, connects them, then fills them with Refresh, which uses nearly all of these
// pointers and so has to come last. The controls are a view: a change goes to the session first,
// and what is shown afterwards is read back from it, whether the change was taken or refused.
PlayWindow::PlayWindow(QWidget* parent, hero::HeroSession& session, PlayHost& host)
    : QMainWindow(parent, Qt::Window), session_(session), host_(host) {
    setObjectName(QStringLiteral("PlayWindow"));
    setWindowTitle(QStringLiteral("En jeu"));
    setAccessibleName(QStringLiteral("En jeu"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    hero_ = new QLabel(central);
    hero_->setObjectName(QStringLiteral("PlayHero"));
    hero_->setTextFormat(Qt::PlainText);
    QFont bold = hero_->font();
    bold.setBold(true);
    hero_->setFont(bold);
    layout->addWidget(hero_);
    why_ = new QLabel(central);
    why_->setObjectName(QStringLiteral("PlayWhy"));
    why_->setTextFormat(Qt::PlainText);
    why_->setWordWrap(true);
    layout->addWidget(why_);

    // Holds the controls that change the hero, so that Refresh can grey them together with one
    // setEnabled. The hero's line and the reason he cannot be played stay outside it and remain
    // readable.
    play_ = new QWidget(central);
    auto* playLayout = new QVBoxLayout(play_);
    playLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(play_, 1);

    // The figures.
    auto* figures = new QFormLayout;
    auto* hpRow = new QHBoxLayout;
    // Not made by Count, because its upper bound is the hero's own maximum, which Refresh sets
    // anew each time.
    hitPoints_ = new QSpinBox(play_);
    hitPoints_->setObjectName(QStringLiteral("PlayHitPoints"));
    hitPoints_->setKeyboardTracking(false);
    hitPoints_->setAccessibleName(QStringLiteral("Points de vie actuels"));
    hitPoints_->setToolTip(QStringLiteral("De 0 au Point De Vie du héros"));
    ofHitPoints_ = new QLabel(play_);
    lose_ =
        Button(QStringLiteral("\u22121"), QStringLiteral("Le héros perd un point de vie"), play_);
    lose_->setObjectName(QStringLiteral("PlayLose"));
    lose_->setAccessibleName(QStringLiteral("Perdre un point de vie"));
    gain_ = Button(QStringLiteral("+1"), QStringLiteral("Le héros regagne un point de vie"), play_);
    gain_->setObjectName(QStringLiteral("PlayGain"));
    gain_->setAccessibleName(QStringLiteral("Gagner un point de vie"));
    hpRow->addWidget(hitPoints_);
    hpRow->addWidget(ofHitPoints_);
    hpRow->addWidget(lose_);
    hpRow->addWidget(gain_);
    hpRow->addStretch(1);
    auto* hpLabel = new QLabel(QStringLiteral("&Points de vie actuels\u00a0:"), play_);
    // The row's field is a layout, so the label needs its buddy named for Alt+P to reach the box.
    hpLabel->setBuddy(hitPoints_);
    figures->addRow(hpLabel, hpRow);
    purse_ = Count(QStringLiteral("Bourse"), QStringLiteral("Les pièces du héros"), play_);
    purse_->setObjectName(QStringLiteral("PlayPurse"));
    auto* purseLabel = new QLabel(QStringLiteral("&Bourse\u00a0:"), play_);
    purseLabel->setBuddy(purse_);
    figures->addRow(purseLabel, purse_);
    experience_ = Count(QStringLiteral("Expérience"),
                        QStringLiteral("Les points d'expérience du héros"), play_);
    experience_->setObjectName(QStringLiteral("PlayExperience"));
    auto* xpLabel = new QLabel(QStringLiteral("E&xpérience\u00a0:"), play_);
    xpLabel->setBuddy(experience_);
    figures->addRow(xpLabel, experience_);
    playLayout->addLayout(figures);

    // The gear.
    auto* gearBox = new QGroupBox(QStringLiteral("Équipement"), play_);
    auto* gearLayout = new QGridLayout(gearBox);
    gear_ = new QListWidget(gearBox);
    gear_->setObjectName(QStringLiteral("PlayGear"));
    gear_->setAccessibleName(QStringLiteral("Équipement"));
    gearLine_ = new QLineEdit(gearBox);
    gearLine_->setObjectName(QStringLiteral("PlayGearLine"));
    gearLine_->setAccessibleName(QStringLiteral("Ligne d'équipement"));
    gearLine_->setPlaceholderText(QStringLiteral("Corde de 10 mètres"));
    gearLine_->setMaxLength(static_cast<int>(hero::kMaxPlayLineCharacters));
    // The mnemonics of this window share one set of Alt keys: P, B, X, A, M, R, N, D, C and L are
    // taken by the captions built here. A letter used twice would be ambiguous, and Alt with it
    // would no longer press the button at once.
    addGear_ = Button(QStringLiteral("&Ajouter"), QStringLiteral("Ajoute la ligne à l'équipement"),
                      gearBox);
    editGear_ = Button(QStringLiteral("&Modifier"),
                       QStringLiteral("Remplace la ligne choisie par celle du champ"), gearBox);
    removeGear_ =
        Button(QStringLiteral("&Retirer"), QStringLiteral("Retire la ligne choisie"), gearBox);
    gearUp_ = Button(QStringLiteral("Mo&nter"), QStringLiteral("Monte la ligne choisie d'un rang"),
                     gearBox);
    gearDown_ = Button(QStringLiteral("&Descendre"),
                       QStringLiteral("Descend la ligne choisie d'un rang"), gearBox);
    gearLayout->addWidget(gear_, 0, 0, 5, 1);
    gearLayout->addWidget(gearUp_, 0, 1);
    gearLayout->addWidget(gearDown_, 1, 1);
    gearLayout->addWidget(removeGear_, 2, 1);
    gearLayout->addWidget(gearLine_, 5, 0);
    auto* gearButtons = new QHBoxLayout;
    gearButtons->addWidget(addGear_);
    gearButtons->addWidget(editGear_);
    gearLayout->addLayout(gearButtons, 5, 1);
    playLayout->addWidget(gearBox, 1);

    // The journal.
    auto* journalBox = new QGroupBox(QStringLiteral("Journal"), play_);
    auto* journalLayout = new QGridLayout(journalBox);
    journal_ = new QListWidget(journalBox);
    journal_->setObjectName(QStringLiteral("PlayJournal"));
    journal_->setAccessibleName(QStringLiteral("Journal, le plus récent en tête"));
    journal_->setWordWrap(true);
    journalLine_ = new QLineEdit(journalBox);
    journalLine_->setObjectName(QStringLiteral("PlayJournalLine"));
    journalLine_->setAccessibleName(QStringLiteral("Entrée du journal"));
    journalLine_->setPlaceholderText(
        QStringLiteral("Partie du 31 décembre\u00a0: le pont de Vorn"));
    journalLine_->setMaxLength(static_cast<int>(hero::kMaxPlayLineCharacters));
    write_ = Button(QStringLiteral("É&crire"),
                    QStringLiteral("Écrit l'entrée au journal, datée du jour"), journalBox);
    roll_ = Button(QStringLiteral("&Lancer l'attaque"),
                   QStringLiteral("Lance les dés de l'attaque et écrit le jet au journal (Ctrl+R)"),
                   journalBox);
    roll_->setObjectName(QStringLiteral("PlayRoll"));
    journalLayout->addWidget(journal_, 0, 0, 1, 3);
    journalLayout->addWidget(journalLine_, 1, 0);
    journalLayout->addWidget(write_, 1, 1);
    journalLayout->addWidget(roll_, 1, 2);
    // With a stretch of 2 against the gear's 1, the journal gets the larger share of the height
    // when the window grows.
    playLayout->addWidget(journalBox, 2);

    // Empty, a list has no line to show the focus on: each shows it by its own frame in the
    // highlight colour, as the kept heroes' table does.
    for (QListWidget* list : {gear_, journal_}) {
        list->setStyleSheet(
            QStringLiteral("QListWidget:focus { border: 2px solid palette(highlight); }"));
    }
    setCentralWidget(central);
    news_ = new SpokenNews(this);
    status_ = new SheetStatus(this);
    status_->setObjectName(QStringLiteral("PlayStatus"));
    setStatusBar(status_);
    status_->FollowControls(*this);
    status_->SayThrough(*news_);

    // A function rather than a ready text, because Done calls it once the change is made: at 12 of
    // 20, a press on "−1" says 11 of 20. The slots below capture it by copy, as this local ends
    // with the constructor.
    const auto hitPointsSaid = [this] {
        return QStringLiteral("Points de vie\u00a0: %1 sur %2")
            .arg(session_.HitPoints())
            .arg(session_.MaxHitPoints());
    };
    // Refresh blocks this signal while it fills the box, so the slot runs for the player's changes
    // and not for the window's own. If the session refuses the value, Done puts the session's
    // count back into the box.
    connect(hitPoints_, &QSpinBox::valueChanged, this, [this, hitPointsSaid](int value) {
        Done(session_.SetHitPoints(value), hitPointsSaid);
    });
    // The step starts from the session's count, not from what the box shows. Refresh greys the
    // button at 0, so a press does not ask for −1.
    connect(lose_, &QPushButton::clicked, this, [this, hitPointsSaid] {
        Done(session_.SetHitPoints(session_.HitPoints() - 1), hitPointsSaid);
    });
    connect(gain_, &QPushButton::clicked, this, [this, hitPointsSaid] {
        Done(session_.SetHitPoints(session_.HitPoints() + 1), hitPointsSaid);
    });
    connect(purse_, &QSpinBox::valueChanged, this, [this](int value) {
        Done(session_.SetPurse(value),
             [this] { return QStringLiteral("Bourse\u00a0: %1").arg(session_.Play().purse); });
    });
    connect(experience_, &QSpinBox::valueChanged, this, [this](int value) {
        Done(session_.SetExperience(value), [this] {
            return QStringLiteral("Expérience\u00a0: %1").arg(session_.Play().experience);
        });
    });
    // The button and Enter share this. The field is emptied only when the session took the line,
    // so a refused one stays there to be corrected; the message uses the copy in `line`, which
    // outlives the clearing.
    const auto addGear = [this] {
        const QString line = gearLine_->text().trimmed();
        const std::string reason = session_.AddGear(line.toStdString());
        if (reason.empty()) gearLine_->clear();
        Done(reason,
             [&] { return QStringLiteral("Équipement\u00a0: %1 ajouté").arg(Quoted(line)); });
        if (!reason.empty()) return;
        // The line added is the one chosen, to be moved at once; the field stays empty for
        // the next line typed.
        gear_->blockSignals(true);
        gear_->setCurrentRow(gear_->count() - 1);
        gear_->blockSignals(false);
        // Recorded by hand so that the Refresh below finds the chosen line unchanged. Otherwise it
        // would take the new row for a new choice and copy its text into the field just emptied.
        // The signals are blocked above for the same reason: currentRowChanged would fill the
        // field too.
        chosenGear_ = gear_->item(gear_->count() - 1)->text();
        Refresh();
    };
    connect(addGear_, &QPushButton::clicked, this, addGear);
    connect(gearLine_, &QLineEdit::returnPressed, this, addGear);
    connect(editGear_, &QPushButton::clicked, this, [this] {
        const int row = SelectedGear();
        // Without this test, −1 would become a huge index in the cast to std::size_t.
        if (row < 0) return;
        const QString line = gearLine_->text().trimmed();
        // The rank is substituted before the typed text, so a "%1" typed in the line is shown as
        // it is.
        Done(session_.EditGear(static_cast<std::size_t>(row), line.toStdString()), [&] {
            return QStringLiteral("Équipement\u00a0: ligne %1 changée en %2")
                .arg(row + 1)
                .arg(Quoted(line));
        });
    });
    connect(removeGear_, &QPushButton::clicked, this, [this] {
        const int row = SelectedGear();
        if (row < 0) return;
        // Read before the removal: by the time the message is made, Refresh has redrawn the list
        // and this row holds the next line, or none.
        const QString line = gear_->item(row)->text();
        Done(session_.RemoveGear(static_cast<std::size_t>(row)),
             [&] { return QStringLiteral("Équipement\u00a0: %1 retiré").arg(Quoted(line)); });
    });
    connect(gearUp_, &QPushButton::clicked, this, [this] { MoveGear(-1); });
    connect(gearDown_, &QPushButton::clicked, this, [this] { MoveGear(1); });
    // The line chosen comes into the field, to be changed there.
    connect(gear_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Done here as well as in Refresh because Refresh compares texts: going from one line to
        // another with the same text would look like no change there, and an edit begun in the
        // field would stay.
        if (row >= 0 && row < gear_->count()) gearLine_->setText(gear_->item(row)->text());
        Refresh();
    });
    const auto write = [this] {
        const QString text = journalLine_->text().trimmed();
        const std::string reason = session_.AddToJournal(hero::Today(), text.toStdString());
        if (reason.empty()) journalLine_->clear();
        Done(reason,
             [&] { return QStringLiteral("Journal\u00a0: entrée écrite, %1").arg(Quoted(text)); });
    };
    connect(write_, &QPushButton::clicked, this, write);
    connect(journalLine_, &QLineEdit::returnPressed, this, write);
    connect(roll_, &QPushButton::clicked, this, [this] { RollAttack(); });

    // The action has to be added to the window, not just created with it as parent, for its keys
    // to work. The window context makes them work whichever control of the window has the focus.
    const auto shortcut = [this](QList<QKeySequence> keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { host_.PlayUndo(false); });
    shortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
             [this] { host_.PlayUndo(true); });
    // The sheet's own keys do not reach this window: the one for saving is had here too, so
    // that the evening is saved from where it is played.
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { host_.PlaySave(); });
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] {
        // The key does not pass through the button, so the button's state is tested here. It also
        // covers a hero who cannot be played, since a disabled play_ disables its children.
        if (roll_->isEnabled()) RollAttack();
    });
    shortcut({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)},
             [this] { close(); });
    // A number's field has no undo worth keeping: Ctrl+Z there takes back the hero's step. A
    // line being typed keeps its own while it has one.
    for (QWidget* w : {static_cast<QWidget*>(hitPoints_), static_cast<QWidget*>(purse_),
                       static_cast<QWidget*>(experience_), static_cast<QWidget*>(gearLine_),
                       static_cast<QWidget*>(journalLine_)}) {
        w->installEventFilter(this);
    }
    resize(kRoomySize);
    Refresh();
}

// Qt first offers a shortcut key to the focused control as a ShortcutOverride; a control that
// accepts it gets the key as typing, and the shortcut does not fire. Returning true with the event
// ignored keeps the control from claiming undo or redo, while other keys take the usual path.
bool PlayWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Y is tested by itself because the platform's standard Redo does not include it
        // everywhere, whereas this window's shortcut does.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
            // Null for the three number boxes, which hold the focus themselves rather than their
            // inner field, so undo and redo there go to the hero. For a gear or journal line they
            // do so once the field has no typing left to undo.
            auto* line = qobject_cast<QLineEdit*>(watched);
            if (!line || !line->isUndoAvailable()) {
                // Left unaccepted, the key goes to the window's shortcut.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Sets the controls from the session and changes nothing in it, so it can be called again at no
// risk to the hero. It runs after a refused change too, which is how a box gets its former value
// back.
void PlayWindow::Refresh() {
    const std::string why = session_.WhyNoPlay();
    if (session_.Sheet()) {
        const hero::SheetContent page =
            hero::SheetContentOf(session_.Summary(), session_.Name(), {}, {});
        hero_->setText(
            QStringLiteral("%1 — %2 — Attaque\u00a0: %3")
                .arg(ToQString(page.title), ToQString(page.race), ToQString(page.attack)));
    }
    why_->setText(
        why.empty()
            ? QString()
            : QStringLiteral("Ce héros ne peut pas être joué\u00a0: %1.").arg(ToQString(why)));
    why_->setVisible(!why.empty());
    play_->setEnabled(why.empty());

    const hero::PlayPart& play = session_.Play();
    // The hit points are asked for only when there is a sheet; without one, the box is held at 0
    // of 0.
    const int maximum = session_.Sheet() ? session_.MaxHitPoints() : 0;
    const int current = session_.Sheet() ? session_.HitPoints() : 0;
    // Setting the range can change the value and emit valueChanged. Going from a hero at 18 to one
    // whose maximum is 12, setRange would clamp the box to 12 and, unblocked, write 12 to the new
    // hero before his own count is shown.
    for (QSpinBox* box : {hitPoints_, purse_, experience_}) box->blockSignals(true);
    // The range goes before the value: with the old maximum of 12 still set, a count of 18 would
    // be cut to 12.
    hitPoints_->setRange(0, maximum);
    hitPoints_->setValue(current);
    purse_->setValue(play.purse);
    experience_->setValue(play.experience);
    for (QSpinBox* box : {hitPoints_, purse_, experience_}) box->blockSignals(false);
    ofHitPoints_->setText(QStringLiteral("sur %1").arg(maximum));
    Enable(*lose_, current > 0, *hitPoints_);
    Enable(*gain_, current < maximum, *hitPoints_);

    // Read before the list is rebuilt, since clear() loses the current row.
    const int row = gear_->currentRow();
    gear_->blockSignals(true);
    // The list is rebuilt only when the number of lines differs. After an edit or a move, the
    // items stay and just the texts that changed are replaced, which leaves the current row where
    // it is.
    if (gear_->count() != static_cast<int>(play.gear.size())) {
        gear_->clear();
        for (const std::string& line : play.gear) gear_->addItem(ToQString(line));
    } else {
        for (int i = 0; i < gear_->count(); ++i) {
            const QString text = ToQString(play.gear[static_cast<std::size_t>(i)]);
            if (gear_->item(i)->text() != text) gear_->item(i)->setText(text);
        }
    }
    // The same row stays chosen, now holding the line that followed a removed one. Removing the
    // last of four lines gives min(3, 2), the new last line; an emptied list gives −1, no choice.
    gear_->setCurrentRow(std::min(row, gear_->count() - 1));
    gear_->blockSignals(false);
    const int selected = SelectedGear();
    // The field follows the line chosen when the list moves under it, as it does the player's
    // choice: a line removed, put back by an undo, another hero. A line moved, or changed to
    // what the field holds, is still the one chosen, and what the field holds stays.
    const std::optional<QString> chosen =
        selected >= 0 ? std::optional(gear_->item(selected)->text()) : std::nullopt;
    // With no line chosen before or after, both sides are nullopt, so a new line being typed
    // survives a Refresh caused by, say, a change of the purse.
    if (chosen != chosenGear_) {
        chosenGear_ = chosen;
        gearLine_->setText(chosen.value_or(QString()));
    }
    editGear_->setEnabled(selected >= 0);
    Enable(*removeGear_, selected >= 0, *gear_);
    Enable(*gearUp_, selected > 0, *gear_);
    // Of three lines, the first can only go down and the last only up. When a move reaches an end
    // and greys its button, the focus goes to the list, where the moved line is the current one.
    Enable(*gearDown_, selected >= 0 && selected + 1 < gear_->count(), *gear_);
    Enable(*addGear_, play.gear.size() < hero::kMaxGearLines, *gearLine_);

    // Newest first: the journal is read back from the last evening. Drawn again only when it
    // changed, so that the place read in a long journal stays; another hero opened may hold
    // as many entries as the one it replaced, so the entries themselves are compared.
    if (play.journal != shownJournal_) {
        journal_->clear();
        for (auto entry = play.journal.rbegin(); entry != play.journal.rend(); ++entry) {
            journal_->addItem(JournalText(*entry));
        }
        // A copy of the entries, to compare with the session's at the next Refresh.
        shownJournal_ = play.journal;
    }
    const bool attack = session_.Sheet() && session_.Summary().attack.has_value();
    roll_->setEnabled(attack);
    roll_->setToolTip(attack ? QStringLiteral("Lance les dés de l'attaque et écrit le jet au "
                                              "journal (Ctrl+R)")
                             : QStringLiteral("Le héros n'a pas d'attaque"));
}

void PlayWindow::Tell(const QString& what) { status_->Tell(what); }

// Changes the size, not the position. The window takes its roomy size, cut to the area less an
// allowance for the frame, but the minimum its controls need is applied last and wins over a
// smaller area. An empty area leaves the size as it is.
void PlayWindow::FitInto(const QRect& area) {
    if (area.isEmpty()) return;
    resize(kRoomySize.boundedTo(area.size() - kFrameAllowance).expandedTo(minimumSizeHint()));
}

// The common end of a change already asked of the session, whose answer is `reason`, empty when
// the change was made. A refusal redraws and tells why, without notifying the host. `said` is
// called after Refresh, so it can read the new state, and before Done returns, so callers may
// capture their locals by reference.
void PlayWindow::Done(const std::string& reason, const std::function<QString()>& said) {
    if (!reason.empty()) {
        Refresh();
        Tell(QStringLiteral("Refusé\u00a0: %1").arg(ToQString(reason)));
        return;
    }
    host_.PlayChanged();
    Refresh();
    Tell(said());
}

// The chosen row, or −1 if there is none; callers test for it before using the row as an index.
int PlayWindow::SelectedGear() const {
    const int row = gear_->currentRow();
    return row >= 0 && row < gear_->count() ? row : -1;
}

// Moves the chosen line by `by` ranks, −1 for up and 1 for down; past either end it does nothing.
void PlayWindow::MoveGear(int by) {
    const int row = SelectedGear();
    if (row < 0 || row + by < 0 || row + by >= gear_->count()) return;
    const QString line = gear_->item(row)->text();
    const std::string reason =
        session_.MoveGear(static_cast<std::size_t>(row), static_cast<std::size_t>(row + by));
    if (reason.empty()) {
        // The choice follows the line before Done refreshes. With B chosen in A, B, C and moved
        // up, row 0 becomes current, then Refresh rewrites the rows as B, A, C and still finds B
        // chosen, so the field is left alone. The signal is blocked because row 0 still shows A at
        // this point, and A would be copied into the field.
        gear_->blockSignals(true);
        gear_->setCurrentRow(row + by);
        gear_->blockSignals(false);
    }
    Done(reason, [&] {
        return QStringLiteral("Équipement\u00a0: %1 au rang %2")
            .arg(Quoted(line))
            .arg(row + by + 1);
    });
}

// Reached from the button and from Ctrl+R. The host makes the roll; if it gives none, nothing is
// written or said. Otherwise the roll goes into the journal under today's date like a typed entry,
// and a refusal by the session is told in the same way.
void PlayWindow::RollAttack() {
    const std::optional<hero::AttackRoll> roll = host_.PlayRoll();
    if (!roll) return;
    const std::string text = "Jet d'attaque " + hero::RollText(*roll);
    Done(session_.AddToJournal(hero::Today(), text),
         [&] { return QStringLiteral("Journal\u00a0: %1").arg(ToQString(text)); });
}

}  // namespace ui
