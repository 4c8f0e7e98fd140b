// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "hero/HeroFile.h"
#include "hero/HeroSession.h"
#include "hero/ReplaySheet.h"
#include "session/HeroSheet.h"
#include "ui/BackgroundWriter.h"
#include "ui/RecentHeroes.h"

namespace ui_test {
namespace {

std::string Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(none)";
    return file.readAll().toStdString();
}

// A writer whose first write is held on the writer's thread, its text not yet made, until the
// test lets it go: what is asked meanwhile waits behind it.
class HeldWriter : public ::testing::Test {
protected:
    void HoldFirst(const QString& path, std::string bytes) {
        writer_.WriteMade(path, [this, bytes = std::move(bytes)] {
            started_.set_value();
            release_.get_future().wait();
            return bytes;
        });
        startedFuture_.wait();
    }
    void Release() {
        if (!released_) release_.set_value();
        released_ = true;
    }
    // A test that stops early must not leave the writer's thread waiting forever.
    void TearDown() override { Release(); }

    QTemporaryDir dir_;
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    std::promise<void> started_;
    std::future<void> startedFuture_ = started_.get_future();
    std::promise<void> release_;
    bool released_ = false;
    ui::BackgroundWriter writer_;
};

// While a write is under way, the writes asked for the same file replace one another: one
// waits, the last asked, and the texts of the others are never made.
TEST_F(HeldWriter, OneWriteWaitsAndTheLastWins) {
    const QString path = Path("hero");
    HoldFirst(path, "first");
    std::vector<int> made;
    std::mutex madeMutex;
    for (int n = 2; n <= 5; ++n) {
        writer_.WriteMade(path, [n, &made, &madeMutex] {
            const std::lock_guard lock(madeMutex);
            made.push_back(n);
            return "text " + std::to_string(n);
        });
    }
    Release();
    writer_.Flush();
    EXPECT_EQ(made, std::vector<int>{5});
    EXPECT_EQ(Contents(path), "text 5");
    EXPECT_TRUE(writer_.TakeError().isEmpty());
}

// The file is replaced whole: while the new text is being made and written, the file holds
// the old one complete, and no temporary file stays beside it afterwards.
TEST_F(HeldWriter, TheOldFileStandsWholeUntilTheNewReplacesIt) {
    const QString path = Path("hero");
    writer_.Write(path, "old text");
    writer_.Flush();
    HoldFirst(path, std::string(1 << 20, 'n'));
    EXPECT_EQ(Contents(path), "old text");
    Release();
    writer_.Flush();
    EXPECT_EQ(Contents(path), std::string(1 << 20, 'n'));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("hero")});
}

// Writes of different files are all made, in the order asked; a failed one is told once.
TEST_F(HeldWriter, OtherFilesKeepTheirTurnAndAFailureIsTold) {
    HoldFirst(Path("a"), "a");
    writer_.Write(Path("b"), "b");
    writer_.Write(Path("missing/c"), "c");
    writer_.Write(Path("d"), "d");
    Release();
    writer_.Flush();
    EXPECT_EQ(Contents(Path("a")) + Contents(Path("b")) + Contents(Path("d")), "abd");
    EXPECT_FALSE(writer_.TakeError().isEmpty());
    EXPECT_TRUE(writer_.TakeError().isEmpty());
}

// A hero kept from its snapshot is the same file as its text made at once, with the mark; the
// session goes on meanwhile without changing what was taken.
TEST(KeptSnapshot, IsTheHeroAsItStoodWhenTaken) {
    QTemporaryDir dir;
    ui::RecentHeroes recent(dir.path());
    session::HeroSheet hero(session::Recording::Off);
    session::RecordRandomActions(hero, 7, 300, [] {});
    const std::string text = hero.session.FileText("Aelis");
    ASSERT_TRUE(recent.Keep(hero.session.Snapshot("Aelis")).isEmpty());
    session::RecordRandomActions(hero, 8, 50, [] {});
    recent.Flush();
    std::string kept = Contents(recent.Current());
    const std::string mark = "{\n  \"" + std::string(ui::RecentHeroes::kKeptField) + "\": true,";
    ASSERT_TRUE(kept.starts_with(mark));
    EXPECT_EQ("{" + kept.substr(mark.size()), text);
    hero::ReplaySheet replay;
    hero::HeroRead read;
    EXPECT_EQ(hero::ReadHeroFile(kept, replay, read), "");
    EXPECT_EQ(read.actions.size(), 300u);
}

}  // namespace
}  // namespace ui_test
