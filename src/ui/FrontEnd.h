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
#include "ui/FormWindow.h"
#include "ui/PlayWindow.h"
#include "ui/HeroFiles.h"
#include "ui/HeroPage.h"
#include "ui/PlayerQuestions.h"
#include "ui/RecentHeroes.h"
#include "ui/SheetCommandTable.h"
#include "ui/SheetMenu.h"
#include "ui/SheetScreen.h"
#include "ui/SheetStatus.h"

namespace ui {

// The Qt front end of the program: a window for each model that the program shows, every user
// action handed to the program by the delivery rule, and every window drawn again after it.
// The sheet's menus run through the commands' table; the hero's files and its page are parts
// of their own, which this wires to the windows.
class FrontEnd final : public rules::shell::Host,
                       private WindowActions,
                       private SheetScreen,
                       private PlayHost {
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
    // Opens "En jeu" for the hero on the sheet, as "Jouer…" does, or says why it cannot.
    void AskToPlay();

    rules::shell::Program& Program() { return program_; }
    hero::HeroSession& Session() { return session_; }
    RecentHeroes& Recent() { return files_.Recent(); }
    // The window that shows that model now, or null.
    FormWindow* Window(model::WindowId window);
    // The sheet's menus, once the sheet is shown.
    SheetMenu* Menu() { return menu_; }
    // The window of every kept hero, while it is open.
    AllHeroesWindow* AllHeroes() { return allHeroes_; }
    // "En jeu", once opened and while the sheet lives.
    PlayWindow* Play() { return play_; }
    // The sheet's status bar, once the sheet is shown.
    SheetStatus* Status() { return status_; }
    // Says in the sheet's status bar what the last action did, in French ("Fiche copiée"); a
    // screen reader hears it. Nothing when the sheet is not shown.
    void Tell(const QString& what) override;
    // The file the hero was last saved to or opened from; empty for a hero that has none.
    const QString& HeroPath() const { return files_.Path(); }
    void SetQuestions(std::unique_ptr<PlayerQuestions> chooser) { answers_ = std::move(chooser); }

    // Opens the hero file at `path` on the sheet, or shows why not and changes nothing.
    bool OpenFile(const QString& path) { return files_.Open(path, false); }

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

    // SheetScreen
    FormWindow* SheetWindow() override { return Window(model::WindowId::Form2); }
    QWidget* KeptHeroesParent() override;
    PlayerQuestions& Questions() override { return *answers_; }
    bool HasStatusBar() const override { return !status_.isNull(); }
    void RedrawRebuiltSheet(const std::string& said) override;
    void BarsFollow() override;
    void ShowAllHeroes() override;
    void ShowPlay() override;

    // PlayHost
    void PlayChanged() override;
    void PlayUndo(bool redo) override;
    void PlaySave() override;
    std::optional<hero::AttackRoll> PlayRoll() override { return commands_.RollForPlay(); }

    FormWindow* WindowOf(const model::FormModel& model);
    // Draws every window again; the one `acted` on moves its focus to `focus`, if given, and
    // tells `said`.
    void RedrawAll(FormWindow* acted = nullptr, std::optional<model::ControlId> focus = {},
                   const std::string& said = {});
    // Hides the window at once; Qt deletes it once the running event is done with it.
    void Discard(FormWindow& window);

    rules::shell::Program program_{*this};
    hero::HeroSession session_{program_};
    HeroPage page_{session_, *this};
    HeroFiles files_;
    std::unique_ptr<PlayerQuestions> answers_;
    SheetCommandTable commands_{program_, session_, files_, page_, *this};
    std::vector<QPointer<FormWindow>> windows_;
    QPointer<SheetMenu> menu_;
    QPointer<AllHeroesWindow> allHeroes_;
    QPointer<SheetStatus> status_;
    QPointer<PlayWindow> play_;
    // While "En jeu" asks for an undo or a redo, it is told there.
    bool tellInPlay_ = false;
};

}  // namespace ui
