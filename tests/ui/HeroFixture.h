// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QStringList>
#include <QTest>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WindowsFixture.h"
#include "hero/SheetActions.h"
#include "session/Sheet.h"
#include "ui/PlayerQuestions.h"
#include "ui/SheetMenu.h"

namespace ui_test {

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Answers the dialogs in place of the player, from lists of answers given beforehand; an
// empty list is the player giving up.
class ScriptedAnswers final : public ui::PlayerQuestions {
public:
    QString SavePath(QWidget*, const QString& suggested) override {
        ++saveAsked;
        this->suggested << suggested;
        return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    }
    QString OpenPath(QWidget*) override {
        ++openAsked;
        return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    }
    // The code is given as the dialog would hand it on before its check: the front end checks
    // it again.
    QString CodeToLoad(QWidget*, const ui::CodeCheck&) override {
        return codes.isEmpty() ? QString() : codes.takeFirst();
    }
    bool TrollToConfirm(QWidget*) override {
        ++trollAsked;
        return trollConfirmed;
    }
    std::optional<ui::ExportTarget> ExportTo(QWidget*, const QString& suggested) override {
        this->suggested << suggested;
        if (exports.empty()) return std::nullopt;
        const ui::ExportTarget target = exports.front();
        exports.erase(exports.begin());
        return target;
    }
    ui::UnkeptHeroAnswer UnkeptHeroToLeave(QWidget* parent, ui::HeroLeaving leaving) override {
        leavings.push_back(leaving);
        if (programsBox) return PlayerQuestions::UnkeptHeroToLeave(parent, leaving);
        if (unkept.empty()) return ui::UnkeptHeroAnswer::Stay;
        const ui::UnkeptHeroAnswer answer = unkept.front();
        unkept.erase(unkept.begin());
        return answer;
    }
    std::optional<std::string> NameToGive(QWidget*, const QString&) override { return Next(names); }
    std::optional<std::string> NotesToGive(QWidget*, const QString&) override {
        return Next(notes);
    }

    QStringList savePaths;
    QStringList openPaths;
    QStringList codes;
    // What the export dialog gives; none left: the player gives up.
    std::vector<ui::ExportTarget> exports;
    // What the name and notes dialogs give, as the hero keeps it; nothing: the player gives up.
    std::vector<std::optional<std::string>> names;
    std::vector<std::optional<std::string>> notes;
    // What the player answers when the hero would be lost; none left: the player stays. With
    // `programsBox`, the program's own box asks instead.
    std::vector<ui::UnkeptHeroAnswer> unkept;
    std::vector<ui::HeroLeaving> leavings;  // each time it was asked, what for
    bool programsBox = false;
    QStringList suggested;
    int saveAsked = 0;
    int openAsked = 0;
    // What the game master answers when asked to confirm the Troll.
    bool trollConfirmed = true;
    int trollAsked = 0;

private:
    static std::optional<std::string> Next(std::vector<std::optional<std::string>>& answers) {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// The sheet open, in front and active, so that its shortcuts reach it, with the file dialogs
// answered by the test.
class HeroTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        AnswerDialogs();
    }

    void AnswerDialogs() {
        auto chooser = std::make_unique<ScriptedAnswers>();
        answers_ = chooser.get();
        front_->SetQuestions(std::move(chooser));
    }

    void OpenActiveSheet() {
        OpenSheet();
        Form2()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2()));
    }

    // One step of a scripted session: an action's word ("race Elfe", "plus Force") or a
    // control's name is a mouse click on its control; "undo", "redo", "new", "save" (into
    // hero.veldranox in the test's folder) run the menu's entries.
    void Do(std::string_view step) {
        if (step == "undo") return Run(ui::SheetCommand::Undo);
        if (step == "redo") return Run(ui::SheetCommand::Redo);
        if (step == "new") return Run(ui::SheetCommand::NewHero);
        if (step == "save") {
            answers_->savePaths << Path("hero.veldranox");
            return Run(ui::SheetCommand::Save);
        }
        if (const hero::SheetAction* action = hero::ActionNamed(step)) {
            return MouseClick(action->control);
        }
        MouseClick(step);
    }
    void DoAll(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) Do(step);
    }
    // An Elfe with her race confirmed, two steps of Force and a first level of Blanc.
    void BuildElfe() {
        DoAll({"race Elfe", "valider-race", "plus Force", "plus Force", "magie Blanc 1"});
    }

    void Run(ui::SheetCommand command) { Menu().Action(command).trigger(); }
    ui::SheetMenu& Menu() { return *front_->Menu(); }
    // Keys as the player types them on the sheet, to the control that has the focus.
    void Type(const QKeySequence& keys) {
        QWidget* target = Form2()->focusWidget() ? Form2()->focusWidget() : Form2();
        QTest::keySequence(target, keys);
    }

    std::vector<session::ControlSnapshot> Records() { return session::SnapshotOf(Sheet()); }
    std::vector<std::string> DoneNames() {
        std::vector<std::string> names;
        for (const hero::SheetAction* a : front_->Session().Done()) names.push_back(a->name);
        return names;
    }
    QString Path(const QString& name) const { return scratch_.filePath(name); }
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    ScriptedAnswers* answers_ = nullptr;
};

}  // namespace ui_test
