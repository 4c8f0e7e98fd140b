// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/HeroSession.h"
#include "model/Platform.h"
#include "rules/shell/Program.h"
#include "ui/AllHeroesWindow.h"
#include "ui/PlayerQuestions.h"
#include "hero/AttackRoll.h"
#include "ui/FormWindow.h"
#include "ui/RecentHeroes.h"
#include "ui/SheetMenu.h"
#include "ui/SheetStatus.h"

namespace ui {

// The Qt front end of the program: a window for each model that the program shows, every user
// action handed to the program by the delivery rule, and every window drawn again after it.
// On the sheet it keeps the hero: its history, its file, and a copy of the hero in progress
// among the recent heroes after every change.
class FrontEnd final : public rules::shell::Host,
                       private WindowActions,
                       private SheetCommands,
                       private KeptHeroActions {
public:
    // The recent heroes live in `heroFolder`.
    explicit FrontEnd(QString heroFolder = RecentHeroes::DefaultFolder());
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Shows the start-up dialog.
    void Start();
    // Opens the sheet at once with the hero of that file; a file that holds none is refused
    // with its reason, and the start-up dialog comes as usual.
    void StartWith(const QString& heroFile);
    // The same with the hero of a code.
    void StartWithCode(const QString& code);
    // Opens a fresh sheet at once, without the start-up dialog.
    void StartFresh();
    // Asks for a hero file to open on the sheet, as "Ouvrir…" does.
    void AskToOpen();

    rules::shell::Program& Program() { return program_; }
    hero::HeroSession& Session() { return session_; }
    RecentHeroes& Recent() { return recent_; }
    // The window that shows that model now, or null.
    FormWindow* Window(model::WindowId window);
    // The sheet's menus, once the sheet is shown.
    SheetMenu* Menu() { return menu_; }
    // The window of every kept hero, while it is open.
    AllHeroesWindow* AllHeroes() { return allHeroes_; }
    // The sheet's status bar, once the sheet is shown.
    SheetStatus* Status() { return status_; }
    // Says in the sheet's status bar what the last action did, in French ("Fiche copiée"); a
    // screen reader hears it. Nothing when the sheet is not shown.
    void Tell(const QString& what);
    // The file the hero was last saved to or opened from; empty for a hero that has none.
    const QString& HeroPath() const { return heroPath_; }
    void SetQuestions(std::unique_ptr<PlayerQuestions> chooser) { answers_ = std::move(chooser); }

    // Opens the hero file at `path` on the sheet, or shows why not and changes nothing.
    bool OpenFile(const QString& path);

    // rules::shell::Host
    void WindowShown(model::FormModel& window) override;
    void WindowUnloaded(model::FormModel& window) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void ProgramEnded() override;

private:
    // WindowActions
    void Activate(FormWindow& window, model::ControlId id) override;
    void CloseRequested(FormWindow& window) override;
    void MenuRequested(FormWindow& window, std::optional<QPoint> at) override;

    // SheetCommands
    bool CanRun(SheetCommand command) override;
    void Run(SheetCommand command) override;
    std::vector<RecentHero> RecentList() override;
    void OpenRecent(const QString& path) override;

    // KeptHeroActions
    std::vector<RecentHero> KeptHeroes() override;
    void OpenKept(const QString& path) override;
    void ExportKept(const QString& path) override;
    void PrintPartyKept(const QStringList& paths) override;
    QStringList TrashKept(const QStringList& paths) override;

    FormWindow* WindowOf(const model::FormModel& model);
    FormWindow* SheetWindow();
    // Draws every window again; the one `acted` on moves its focus to `focus`, if given, and
    // tells `said`.
    void RedrawAll(FormWindow* acted = nullptr, std::optional<model::ControlId> focus = {},
                   const std::string& said = {});
    // The menus' entries and the status bar's view of the hero follow the hero.
    void BarsFollow();
    // Draws the sheet again after its records were all put back, keeping the focus in the play,
    // and tells `said` there.
    void RedrawRebuiltSheet(const std::string& said);
    // What the player is told of a hero that took the sheet from a file or a code.
    std::string SaidOfLoadedHero();
    // The hero changed: the windows show it and tell `said`, the menu's entries follow, and the
    // hero in progress is kept.
    void HeroChanged(const std::string& said);
    // Undo or redo took a step back or again: `verb` and the step's words `what` are told, and
    // `said` on the focused control when the step was one of the sheet's actions.
    void StepTold(std::string_view verb, std::string_view what, const std::string& said);
    // The hero in progress is kept, put into words behind the windows, or as `text` when the
    // caller has its text already.
    void KeepHero(const std::string* text = nullptr);
    void Save(bool askPath);
    void GiveName();
    void GiveNotes();
    void RollAttack();
    void ShowHelpWindow(SheetCommand command);
    bool OpenHero(const QString& path, bool fromRecent);
    bool LoadCode(const QString& code);
    // The hero of that code is on the sheet: it is shown and kept.
    void CodeLoaded(const QString& code);
    // The hero on the sheet took the place of another, from a code or a file that is not one
    // of the recent heroes: it gets a file of its own among them at its first change.
    void HeroReplaced();
    void ShowProblem(const QString& title, const QString& text);
    // Hides the window at once; Qt deletes it once the running event is done with it.
    void Discard(FormWindow& window);

    rules::shell::Program program_{*this};
    hero::HeroSession session_{program_};
    // The rolls of the session: nothing of the hero, never kept.
    hero::DiceRoller roller_;
    hero::RollLog rolls_;
    RecentHeroes recent_;
    std::unique_ptr<PlayerQuestions> answers_;
    std::vector<QPointer<FormWindow>> windows_;
    QPointer<SheetMenu> menu_;
    QPointer<AllHeroesWindow> allHeroes_;
    QPointer<SheetStatus> status_;
    QString heroPath_;
    bool keepFailed_ = false;
};

}  // namespace ui
