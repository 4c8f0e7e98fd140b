// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "hero/HeroSnapshot.h"
#include "hero/SheetActions.h"
#include "ui/BackgroundWriter.h"
#include "ui/HeroTrash.h"

class QTimer;

namespace ui {

// A kept hero as the lists show it.
struct RecentHero {
    QString path;
    QString label;  // as the menu shows it (List() alone fills it): the hero's name, or its
                    // race and values, and when
    QString name;   // the hero's own, as the file gives it; empty when it has none
    QString race;
    QString code;    // the hero's code, when it has one
    QString values;  // its six attributes in the sheet's order: "4-4-6-20-4-36"
    bool finished = false;
    QDateTime when;  // the file's last write
};

// What makes two kept heroes one: their name, notes and actions, each compared whole.
struct KeptContent {
    std::string name;
    std::string notes;
    std::vector<const hero::SheetAction*>
        actions;  // the program's own table: one pointer an action
    auto operator<=>(const KeptContent&) const = default;
};

// The heroes kept in the user's data folder, one file each, so that none is ever lost: the hero
// in progress is written again after every change, and the heroes of earlier sessions, or the
// ones a new hero replaced, stay there to be opened again. Every write replaces its file whole,
// off the user-interface thread; whatever reads the folder waits for the writes asked first.
//
// A kept hero is a file that the program wrote for that purpose: a name of its own pattern in
// the folder, and a mark inside (kKeptField). The lists see only those, and only when they
// open as heroes; anything else in the folder, a file the player saved there, a link, a file
// of a newer version, is never listed and never touched. Nothing kept is deleted: a kept hero
// that is an exact copy of a newer one goes to the desktop's trash.
//
// While a hero is kept in a file, the program holds a lock beside it (QLockFile, stale once
// the program is gone), so that another program that opens the same hero goes on in a copy.
class RecentHeroes {
public:
    static constexpr int kShown = 20;
    // The top-level field that marks a kept hero's file; a saved file never holds it.
    static constexpr std::string_view kKeptField = "keptHero";
    // The top-level field of a kept hero's file that names the file the hero was last saved to
    // or opened from, so that it comes back bound to it; never longer than this.
    static constexpr std::string_view kHeroFileField = "heroFile";
    static constexpr std::size_t kMaxHeroFileBytes = 4096;
    // The file that a kept hero's bytes name, when they name one that may be: an absolute
    // path of at most kMaxHeroFileBytes, without NUL; empty otherwise.
    static QString RememberedFile(std::string_view keptBytes);

    explicit RecentHeroes(QString folder);
    ~RecentHeroes();
    RecentHeroes(const RecentHeroes&) = delete;
    RecentHeroes& operator=(const RecentHeroes&) = delete;
    // The user's data folder for the program, and in it the folder of the recent heroes.
    static QString DefaultFolder();
    const QString& Folder() const { return folder_; }

    // Writes `text`, a hero file, as the hero in progress: into its own file, which it gets at
    // its first write, with the kept mark and `heroFile`, the hero's own file, if it has one.
    // Returns why this write, or one asked before, could not be done, in French; empty when
    // nothing failed so far.
    QString Keep(std::string_view text, const QString& heroFile = {});
    // The same with the hero taken as it stands: its text is made on the writer's thread, so
    // that a click on a long hero returns at once. Only the newest of the writes not yet begun
    // is made.
    QString Keep(hero::HeroSnapshot hero, const QString& heroFile = {});
    // Returns once every write asked is done.
    void Flush() { writer_.Flush(); }
    // Why a write failed since the last call, or since Keep returned; empty if none did.
    QString TakeKeepError() { return writer_.TakeError(); }
    // Whether the hero in progress, as it was last asked to be kept, is not in its file: the
    // file could not be made, or its newest write failed. Waits for the writes asked first.
    bool InProgressUnkept();
    // Called on the writer's thread as soon as a write of the hero in progress fails.
    void OnKeepFailure(std::function<void()> call) { writer_.OnFailure(std::move(call)); }
    // The hero in progress is replaced: its file stays among the kept heroes, and the next
    // hero gets a file of its own.
    void StartNext();
    // The hero opened from that kept file goes on in it. False when another program holds it:
    // the hero then goes on in a file of its own, a copy, at its first change.
    bool ContinueIn(const QString& path);
    // The file of the hero in progress; empty before its first write.
    const QString& Current() const { return current_; }

    // Reads the folder in the background, so that the menu's first opening finds it read: the
    // index of the kept heroes (KeptIndex.h) first, then every file that it does not hold as
    // it is now, and the index is written again when anything changed. The reading begins
    // once the windows have had kReadAheadDelayMs to show themselves, so that the start does
    // not share its processor or its memory with it; a list asked before reads at once.
    void ReadAhead();
    static constexpr int kReadAheadDelayMs = 500;
    // Every kept hero of the folder but the one in progress, newest first. A kept hero that is
    // an exact copy of a newer one goes to the trash on the way. The folder as the last reading
    // found it, with the files that this program wrote since read again; the folder is then
    // read again in the background for the next call. The first call waits for the first
    // reading.
    std::vector<RecentHero> All();
    // The kShown newest of them.
    std::vector<RecentHero> List();
    // Whether the file is one of this folder's kept heroes: a regular file there, not a link,
    // under a kept hero's name, that bears the mark (or is of format 1, kept before the mark).
    bool IsKeptFile(const QString& path) const;
    // Moves a kept hero to the desktop's trash, named there after the hero (HeroTrash.h); no
    // value, and nothing moves, when it is not one, when another program holds it, or when the
    // desktop has no trash.
    std::optional<Trashed> MoveToTrash(const QString& path);
    // Every hero moved to the trash since the last call, by the player or as a copy of a newer
    // one, oldest first.
    std::vector<Trashed> TakeTrashed();
    // A kept hero put back from the trash at `path`: the next list reads it again at once.
    void PutBackHere(const QString& path) { touched_.insert(QFileInfo(path).absoluteFilePath()); }
    // The writer's temporary files that a killed program left in the folder are removed.
    void RemoveStaleTemporaries() const;

    // What the files of the folder gave when they were last read.
    struct Read;

private:
    struct Entry {
        RecentHero hero;
        std::uint64_t fingerprint = 0;  // of its content
        qint64 written = 0;             // the file's last write, in milliseconds
    };
    using Listed = std::vector<Entry>;
    // Reads the folder: the folder's kept heroes, newest first, each with its content's
    // fingerprint, become the latest reading.
    void Scan();
    // The latest reading, after waiting for the first one.
    Listed Latest();
    // The files this program wrote since are read again into `listed`.
    void Touched(Listed& listed);
    // The folder is read again in the background, unless a reading is under way.
    void ReadAgain();
    void Hold(const QString& path);
    // Gives the hero in progress its file at its first write; why not, in French.
    QString Place();
    // The kept hero at `path` as the lists show it.
    RecentHero HeroOf(const QString& path);

    QString folder_;
    QString current_;
    bool unplaced_ = false;            // the hero in progress was to be kept, and got no file
    std::unique_ptr<QLockFile> lock_;  // on current_, while it is ours
    int issued_ = 0;                   // the files given to heroes so far
    std::mutex scanning_;
    std::unique_ptr<Read> read_;  // under scanning_
    std::mutex latest_;
    std::optional<Listed> listed_;       // under latest_: the latest reading, once there is one
    std::set<QString> touched_;          // the files this program wrote or went on in
    std::unique_ptr<Read> touchedRead_;  // what they gave when last read again
    std::atomic<bool> reading_ = false;
    std::atomic<bool> stopping_ = false;
    std::unique_ptr<QTimer> aheadTimer_;  // while the reading ahead waits for its turn
    std::thread ahead_;
    std::vector<Trashed> trashed_;
    mutable BackgroundWriter writer_;
};

// The menu's text for a hero, in French: its name, or else its race with its code or its six
// values, and the time. Control characters are shown as spaces, and a long name is cut with
// "…".
QString RecentLabel(const RecentHero& hero);

}  // namespace ui
