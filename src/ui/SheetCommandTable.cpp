// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SheetCommandTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "hero/ChangeSaid.h"
#include "hero/HeroCode.h"
#include "ui/FormWindow.h"
#include "ui/HeroExportAction.h"
#include "ui/HelpWindows.h"
#include "ui/PlayerQuestions.h"
#include "ui/RollsDialog.h"
#include "ui/Text.h"

namespace ui {

// `can` null: the command can run whenever the sheet is shown.
struct SheetCommandTable::Row {
    SheetCommand command;
    bool (*can)(SheetCommandTable&);
    // The rows hold plain function pointers, so the lambdas in Rows() capture nothing and get the
    // table they act on as their argument. That lets one static array serve whichever
    // SheetCommandTable asks.
    void (*run)(SheetCommandTable&);
};

// Undo and redo are one walk through the history, in opposite directions: the step moves one
// of the sheet's actions, or the player's own words, from one side to the other.
struct SheetCommandTable::StepWay {
    using Actions = std::span<const hero::SheetAction* const>;
    const char* verb;
    // Returns false when no step was taken; TakeStep then stops before it reads the words or
    // redraws.
    bool (hero::HeroSession::*take)();
    // The side the step moves an action to, and the action it moved there.
    Actions (hero::HeroSession::*to)() const;
    // Picks the end of the list where the step puts its action. With A, B, C done, undoing C then
    // B leaves B, C undone, so the latest is at the front; redoing B makes the done list A, B, so
    // the latest is at the back.
    const hero::SheetAction& (*moved)(Actions);
    // The step's words, which the step's way back now takes.
    std::string_view (hero::HeroSession::*words)() const;
    // Makes the sentence for the focused control from the form as it stands after the step; an
    // empty one makes TakeStep fall back on the status bar's words.
    std::string (*said)(const model::FormModel&, const hero::SheetAction&);
};

std::span<const SheetCommandTable::Row> SheetCommandTable::Rows() {
    using T = SheetCommandTable;
    // The words come from RedoSaid, not UndoSaid, because they are read once the step is taken and
    // by then belong to the redo side. kRedo mirrors this.
    static constexpr StepWay kUndo{
        "Annulé",
        &hero::HeroSession::Undo,
        &hero::HeroSession::Undone,
        [](StepWay::Actions undone) -> const hero::SheetAction& { return *undone.front(); },
        &hero::HeroSession::RedoSaid,
        &hero::SaidAfterUndo};
    static constexpr StepWay kRedo{
        "Rétabli",
        &hero::HeroSession::Redo,
        &hero::HeroSession::Done,
        [](StepWay::Actions done) -> const hero::SheetAction& { return *done.back(); },
        &hero::HeroSession::UndoSaid,
        &hero::SaidAfterRedo};
    // RowOf searches by command, so the order of the rows changes nothing. A null `can` still
    // leaves CanRun's own test of the program and the sheet in force.
    static const Row kRows[] = {
        {SheetCommand::Undo, [](T& t) { return t.session_.CanUndo(); },
         [](T& t) {
             // Tested first because this undo restores a whole hero: BringBack also tells the
             // files, which TakeStep does not.
             if (t.session_.BringsBackReplaced()) {
                 t.BringBack();
             } else {
                 t.TakeStep(kUndo);
             }
         }},
        {SheetCommand::Redo, [](T& t) { return t.session_.CanRedo(); },
         [](T& t) { t.TakeStep(kRedo); }},
        {SheetCommand::NewHero,
         // Not on a fresh sheet, even one that Undo would take back to the hero replaced.
         [](T& t) {
             // Right after "Nouveau héros", CanUndo and BringsBackReplaced both hold, so the first
             // test fails; with nothing to redo, no name and no notes, the entry is greyed. A name
             // alone is enough to enable it on a sheet without a step.
             return (t.session_.CanUndo() && !t.session_.BringsBackReplaced()) ||
                    t.session_.CanRedo() || !t.session_.Name().empty() ||
                    !t.session_.Notes().empty();
         },
         [](T& t) { t.NewHero(); }},
        {SheetCommand::Open, nullptr, [](T& t) { t.files_.AskToOpen(); }},
        {SheetCommand::AllHeroes, nullptr, [](T& t) { t.screen_.ShowAllHeroes(); }},
        {SheetCommand::Save, [](T& t) { return t.session_.Unsaved() || t.files_.Path().isEmpty(); },
         [](T& t) { t.files_.Save(false); }},
        {SheetCommand::SaveAs, nullptr, [](T& t) { t.files_.Save(true); }},
        {SheetCommand::Print, nullptr, [](T& t) { t.page_.Preview(); }},
        {SheetCommand::ExportPdf, nullptr, [](T& t) { t.page_.ExportPdf(); }},
        {SheetCommand::Export, nullptr,
         [](T& t) {
             t.screen_.Tell(ExportHeroWithDialog(t.screen_.SheetWindow(), t.screen_.Questions(),
                                                 ExportedOf(t.session_)));
         }},
        {SheetCommand::CopySheet, nullptr, [](T& t) { t.page_.CopySheet(); }},
        {SheetCommand::CopyForChat, nullptr,
         [](T& t) { t.screen_.Tell(CopyForChat(ExportedOf(t.session_))); }},
        {SheetCommand::CopyCode,
         [](T& t) { return hero::EncodeCode(t.session_.Summary()).has_value(); },
         [](T& t) { t.CopyCode(); }},
        {SheetCommand::LoadCode, nullptr, [](T& t) { t.files_.AskForCode(); }},
        // What "QUITTER" does, at once, whatever the sheet is waiting for.
        {SheetCommand::Quit, [](T& t) { return t.program_.Front() == t.session_.Sheet(); },
         [](T& t) {
             // While a handler runs, the short circuit skips MayLetGo and the program closes at
             // once. Otherwise MayLetGo is asked, and its refusal leaves everything open.
             if (t.session_.Sheet()->HandlerRunning() || t.files_.MayLetGo(HeroLeaving::Quit)) {
                 t.program_.CloseFront();
             }
         }},
        {SheetCommand::Guide, nullptr, [](T& t) { ShowGuide(t.screen_.SheetWindow()); }},
        {SheetCommand::Shortcuts, nullptr, [](T& t) { ShowShortcuts(t.screen_.SheetWindow()); }},
        {SheetCommand::About, nullptr, [](T& t) { ShowAbout(t.screen_.SheetWindow()); }},
        {SheetCommand::Name, nullptr, [](T& t) { t.GiveName(); }},
        {SheetCommand::Notes, nullptr, [](T& t) { t.GiveNotes(); }},
        {SheetCommand::RollAttack, [](T& t) { return t.session_.Summary().attack.has_value(); },
         [](T& t) { t.RollAttack(); }},
        {SheetCommand::Rolls, nullptr, [](T& t) { ShowRolls(t.screen_.SheetWindow(), t.rolls_); }},
        {SheetCommand::Play, [](T& t) { return t.session_.WhyNoPlay().empty(); },
         [](T& t) { t.screen_.ShowPlay(); }},
        {SheetCommand::ConfirmTroll,
         [](T& t) { return hero::Offered(*t.session_.Sheet(), hero::TrollConfirmedAction()); },
         [](T& t) { t.ConfirmTroll(); }},
    };
    return kRows;
}

// The pointer stays valid for the rest of the program, since it points into the static array of
// Rows(); null means that the command has no row.
const SheetCommandTable::Row* SheetCommandTable::RowOf(SheetCommand command) {
    const std::span<const Row> rows = Rows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [command](const Row& r) { return r.command == command; });
    return row == rows.end() ? nullptr : &*row;
}

bool SheetCommandTable::Carries(SheetCommand command) { return RowOf(command) != nullptr; }

bool SheetCommandTable::CanRun(SheetCommand command) {
    // This comes before the row's own test because some tests dereference the sheet, as
    // ConfirmTroll's does.
    if (program_.Ended() || !session_.Sheet()) return false;
    const Row* row = RowOf(command);
    return row && (!row->can || row->can(*this));
}

QString SheetCommandTable::WhyNot(SheetCommand command) {
    // WhyNoPlay serves both as the test of the Play row, where empty means it can run, and as the
    // reason shown here, so the greying and its tip agree.
    if (command != SheetCommand::Play || program_.Ended()) return {};
    return ToQString(session_.WhyNoPlay());
}

void SheetCommandTable::Run(SheetCommand command) {
    // CanRun is not asked again here: the caller asks first, as SheetMenu does when an action is
    // triggered. A command without a row does nothing.
    if (const Row* row = RowOf(command)) row->run(*this);
}

// The status bar says the step by its words; the focused control says what now stands of a
// sheet's action, or the same words for the player's own words on the hero.
void SheetCommandTable::TakeStep(const StepWay& way) {
    // The size tells the two kinds of step apart. Undoing an action takes the undone list from 0
    // to 1, so `said` describes that action; undoing a change of name leaves it at 0, and `told`
    // is used for both messages.
    const std::size_t before = (session_.*way.to)().size();
    if (!(session_.*way.take)()) return;
    // Asked for again, since the step may have changed the list; of the earlier span only the size
    // was kept.
    const StepWay::Actions to = (session_.*way.to)();
    const std::string told = std::string(way.verb) + " : " + std::string((session_.*way.words)());
    const std::string said = to.size() > before ? way.said(*session_.Sheet(), way.moved(to))
                                                : std::string();
    HeroChanged(said.empty() ? told : said);
    screen_.Tell(ToQString(told));
}

// Commands that change the hero end here. The bars come last, so that their entries are judged on
// the state left by the redraw and the keeping.
void SheetCommandTable::HeroChanged(const std::string& said) {
    screen_.RedrawRebuiltSheet(said);
    files_.Keep();
    screen_.BarsFollow();
}

void SheetCommandTable::NewHero() {
    // Asked before anything is touched, so a refusal leaves the hero, its history and its files as
    // they were.
    if (!files_.MayLetGo(HeroLeaving::Replace)) return;
    // Ctrl+Z brings the hero replaced back, bound to its files, until the new one takes a step.
    files_.RememberReplaced();
    // The replaced hero is remembered before this call, while the session still holds it, and the
    // files start on the next one only if the session did.
    if (!session_.New()) return;
    files_.StartNext();
    HeroChanged(hero::SaidAfterNew(*session_.Sheet()));
    screen_.Tell(QStringLiteral("Nouveau héros : la fiche est vierge"));
}

void SheetCommandTable::BringBack() {
    // The session goes back first and the files follow only if it did, the reverse of NewHero. The
    // words are fixed here because this undo takes back no single action.
    if (!session_.Undo()) return;
    files_.BroughtBack();
    const std::string told = "Annulé : nouveau héros";
    HeroChanged(told);
    screen_.Tell(ToQString(told));
}

void SheetCommandTable::GiveName() {
    const auto name =
        screen_.Questions().NameToGive(screen_.SheetWindow(), ToQString(session_.Name()));
    // No value means that no name was given, while an empty one removes the name. Giving the
    // current name again counts as unchanged: nothing is set, kept or redrawn.
    if (!name || *name == session_.Name()) {
        screen_.Tell(QStringLiteral("Nom du héros inchangé"));
        return;
    }
    session_.SetName(*name);
    const QString said = name->empty() ? QStringLiteral("Le héros n'a plus de nom")
                                       : QStringLiteral("Nom du héros : %1").arg(ToQString(*name));
    HeroChanged(said.toStdString());
    screen_.Tell(said);
}

void SheetCommandTable::GiveNotes() {
    const auto notes =
        screen_.Questions().NotesToGive(screen_.SheetWindow(), ToQString(session_.Notes()));
    // As for the name, no value leaves the notes alone and an empty text erases them.
    if (!notes || *notes == session_.Notes()) {
        screen_.Tell(QStringLiteral("Notes du héros inchangées"));
        return;
    }
    session_.SetNotes(*notes);
    const QString said = notes->empty() ? QStringLiteral("Notes du héros effacées")
                                        : QStringLiteral("Notes du héros changées");
    HeroChanged(said.toStdString());
    screen_.Tell(said);
}

void SheetCommandTable::CopyCode() {
    // A hero that cannot be encoded leaves the clipboard as it was and says nothing.
    if (const auto code = hero::EncodeCode(session_.Summary())) {
        QGuiApplication::clipboard()->setText(ToQString(*code));
        screen_.Tell(QStringLiteral("Code copié : %1").arg(ToQString(*code)));
    }
}

std::optional<hero::AttackRoll> SheetCommandTable::RollForPlay() {
    const auto dice = session_.Summary().attack;
    if (!dice) return std::nullopt;
    hero::AttackRoll roll = roller_.Roll(*dice);
    // The log gets a copy, because the roll itself is returned to the caller. Unlike RollAttack,
    // nothing is told on the status bar here.
    rolls_.Add(roll, hero::RollLog::Clock::now());
    return roll;
}

// The game master's step, asked first: the question says what it is for.
void SheetCommandTable::ConfirmTroll() {
    const hero::SheetAction& step = hero::TrollConfirmedAction();
    // The step is tried only after a yes. A no and a step that the session refuses end in the same
    // message, with the hero unchanged.
    if (!screen_.Questions().TrollToConfirm(screen_.SheetWindow()) || !session_.TakeStep(step)) {
        screen_.Tell(QStringLiteral("Troll non validé"));
        return;
    }
    HeroChanged(hero::SaidAfterStep(*session_.Sheet(), step));
    screen_.Tell(QStringLiteral("Troll validé par le maître du jeu"));
}

// A roll changes nothing of the hero: no step of its history, nothing kept, nothing redrawn.
void SheetCommandTable::RollAttack() {
    const auto dice = session_.Summary().attack;
    if (!dice) return;
    hero::AttackRoll roll = roller_.Roll(*dice);
    // The text is made before the roll is moved into the log; afterwards `roll` could no longer be
    // relied on.
    const QString said = ToQString(hero::RollText(roll));
    rolls_.Add(std::move(roll), hero::RollLog::Clock::now());
    screen_.Tell(said);
}

}  // namespace ui
