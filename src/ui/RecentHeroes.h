// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <string_view>
#include <vector>

#include "ui/BackgroundWriter.h"

namespace ui {

struct RecentHero {
    QString path;
    QString label;  // as the menu shows it: the hero's name, or its race, and when
};

// The heroes kept in the user's data folder, one file each, so that none is ever lost: the hero
// in progress is written again after every change, and the heroes of earlier sessions, or the
// ones a new hero replaced, stay there to be opened again. Every write replaces its file whole,
// off the user-interface thread; whatever reads the folder waits for the writes asked first.
class RecentHeroes {
public:
    static constexpr int kShown = 20;

    explicit RecentHeroes(QString folder);
    // The user's data folder for the program, and in it the folder of the recent heroes.
    static QString DefaultFolder();
    const QString& Folder() const { return folder_; }

    // Writes `text`, a hero file, as the hero in progress: into its own file, which it gets at
    // its first write. Returns why this write, or one asked before, could not be done, in
    // French; empty when nothing failed so far.
    QString Keep(std::string_view text);
    // Returns once every write asked is done.
    void Flush() { writer_.Flush(); }
    // The hero in progress has nothing worth keeping (no action): its file goes.
    void Drop();
    // The hero in progress is replaced: its file stays among the recent heroes, and the next
    // hero gets a file of its own.
    void StartNext();
    // The hero opened from that file of the folder goes on in it.
    void ContinueIn(const QString& path);
    // The file of the hero in progress; empty before its first write.
    const QString& Current() const { return current_; }

    // The other heroes of the folder, newest first, at most kShown; a file that holds no hero
    // is passed over.
    std::vector<RecentHero> List() const;
    // Removes the files older than the last hero that the list shows, other than the hero in
    // progress: the menu would never show them.
    void Prune() const;

private:
    QString folder_;
    QString current_;
    int issued_ = 0;  // the files given to heroes so far
    mutable BackgroundWriter writer_;
};

// The menu's text for a hero file's contents written at `when`: its name, or its race, and the
// time, in French. Empty when the text is no hero file.
QString RecentLabel(std::string_view fileText, const QDateTime& when);

}  // namespace ui
